#pragma once

#include "platform/services.h"

#include <QThread>
#include <QTimer>

#include <chrono>
#include <memory>

namespace corvane {

struct HttpLimits {
    // The first request waits this long, so that loading the TLS library does not compete with the launch.
    std::chrono::milliseconds startDelay{500};
    // For the whole exchange, however steadily the server drips.
    std::chrono::milliseconds timeout{20'000};
    qsizetype largestBody = qsizetype{256} * 1024;
};

// Fetches small documents on a thread of its own. Certificates are verified against the system's store.
// Requests that are still under way when it is destroyed are dropped, and never complete.
class NativeHttp final : public Http {
public:
    explicit NativeHttp(const HttpLimits& limits = {});
    ~NativeHttp() override;

    void get(const QUrl& address, Completion completion) override;

private:
    class Worker;

    HttpLimits m_limits;
    QThread m_thread;
    QTimer m_start;
    // Lives on m_thread, and is freed there.
    std::unique_ptr<Worker> m_worker;
};

} // namespace corvane
