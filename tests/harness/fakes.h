#pragma once

#include "platform/native_http.h"
#include "platform/services.h"

#include <QStringList>

#include <vector>

namespace corvane {

struct FakeBrowser final : Browser {
    void open(const QUrl& address) override { opened.append(address.toString(QUrl::FullyEncoded)); }

    QStringList opened;
};

// Completing a request hands the body on as the device's fetcher does: past its cap, the body is dropped and
// the request never completes.
struct FakeHttp final : Http {
    struct Request {
        QUrl address;
        Completion completion;
    };

    void get(const QUrl& address, Completion completion) override
    {
        pending.push_back({address, [completion = std::move(completion)](const QByteArray& body) {
                               if (HttpLimits().keeps(body.size()))
                                   completion(body);
                           }});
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
