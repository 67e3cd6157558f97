#pragma once

#include "platform/services.h"

#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

namespace corvane {

struct HttpLimits {
    // The first request waits this long, so that starting the TLS library does not compete with the launch.
    std::chrono::milliseconds startDelay{500};
    // For the whole exchange, from the name's lookup on, however steadily the server drips.
    std::chrono::milliseconds timeout{20'000};
    // Counted as it is unpacked. Many times what a version file needs, and small enough that the XML reader,
    // which slows with the square of some markup, parses any body at once.
    qsizetype largestBody = qsizetype{32} * 1024;

    // Whether a body of this many bytes is delivered; past the largest, the request never completes.
    bool keeps(qsizetype bodySize) const { return bodySize <= largestBody; }
};

// Fetches small documents over HTTPS on a thread of its own; a redirect is followed only to HTTPS.
// Certificates are verified against the system's store, or only against the given authorities (PEM) where
// there are any. Where libcurl cannot be loaded or refuses one of these guards, every request fails, and
// standard error says why, once. Requests that are still under way when it is destroyed are dropped, and
// never complete; a lookup of a name that is under way is left to end by itself.
class NativeHttp final : public Http {
public:
    // The library is named as QLibrary takes it, with the version 4.
    explicit NativeHttp(const HttpLimits& limits = {}, QByteArray authorities = {}, QString library = "curl");
    ~NativeHttp() override;

    void get(const QUrl& address, Completion completion) override;

private:
    class Transfers;
    struct Request {
        QUrl address;
        Completion completion;
    };

    void begin(Request request);

    HttpLimits m_limits;
    QByteArray m_authorities;
    QString m_library;
    // Stands for the caller's thread: what is posted to it runs there, or goes with it.
    QTimer m_start;
    std::vector<Request> m_waiting;
    std::unique_ptr<Transfers> m_transfers;
};

} // namespace corvane
