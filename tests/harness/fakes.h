#pragma once

#include "platform/services.h"

#include <QStringList>

#include <vector>

namespace corvane {

struct FakeBrowser final : Browser {
    void open(const QUrl& address) override { opened.append(address.toString(QUrl::FullyEncoded)); }

    QStringList opened;
};

struct FakeHttp final : Http {
    struct Request {
        QUrl address;
        Completion completion;
    };

    void get(const QUrl& address, Completion completion) override
    {
        pending.push_back({address, std::move(completion)});
    }

    std::vector<Request> pending;
};

struct FakeSystem final : System {
    QString name() const override { return systemName; }

    QString systemName = "Linux";
};

struct FakePackage final : Package {
    qint64 bytesLoaded() const override { return loaded; }
    qint64 bytesTotal() const override { return total; }

    qint64 loaded = 1000;
    qint64 total = 1000;
};

} // namespace corvane
