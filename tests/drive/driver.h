#pragma once

#include "harness/harness.h"

#include <QJsonObject>

namespace corvane {

// Runs the commands of corvane-drive (see README.md beside this file), one line at a time.
class Driver {
public:
    QJsonObject run(const QString& line);

private:
    QJsonObject act(const QString& command, const QString& rest);
    void swipe(const QString& direction);
    void goTo(const QString& frame);
    void shot(const QStringList& arguments);
    void survey(const QString& prefix);
    QJsonObject state();
    QJsonObject nodes(const QString& path) const;

    Harness m_app;
};

} // namespace corvane
