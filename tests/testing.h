#pragma once

// What every test file includes.

#include "harness/harness.h"

#include <QRectF>

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRectF& box, std::ostream* out)
{
    *out << '[' << box.x() << ", " << box.y() << ", " << box.width() << ", " << box.height() << ']';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace corvane {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The whole app, started and standing on the US English intro.
class AppTest : public testing::Test {
protected:
    AppTest() { app.tick(); }

    Harness app;
};

} // namespace corvane
