#pragma once

#include "platform/services.h"

namespace corvane {

class NativeBrowser final : public Browser {
public:
    void open(const QUrl& address) override;
};

class NativeSystem final : public System {
public:
    QString name() const override;
};

// The package is the program's own file, all of which the system has mapped before main() runs.
class EmbeddedPackage final : public Package {
public:
    EmbeddedPackage();
    qint64 bytesLoaded() const override { return m_bytes; }
    qint64 bytesTotal() const override { return m_bytes; }

private:
    qint64 m_bytes = 0;
};

} // namespace corvane
