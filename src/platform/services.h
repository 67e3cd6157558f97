#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace corvane {

class Browser {
public:
    virtual ~Browser() = default;
    // Failures are silent: the screen never depends on the outcome.
    virtual void open(const QUrl& address) = 0;
};

class Http {
public:
    using Completion = std::function<void(const QByteArray& body)>;

    virtual ~Http() = default;
    // Returns at once. The completion runs later on the caller's thread, and only on success.
    virtual void get(const QUrl& address, Completion completion) = 0;
};

class System {
public:
    virtual ~System() = default;
    virtual QString name() const = 0;
};

// The pictures, words and fonts that are embedded in the program.
class Package {
public:
    virtual ~Package() = default;
    virtual qint64 bytesLoaded() const = 0;
    virtual qint64 bytesTotal() const = 0;
};

// All that the app asks of the machine it runs on.
struct Services {
    Browser& browser;
    Http& http;
    System& system;
    Package& package;
};

} // namespace corvane
