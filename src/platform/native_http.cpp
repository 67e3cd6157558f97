/*
 * Fetches bodies over HTTPS in the background. get() keeps early requests in m_waiting until the
 * m_start timer fires and makes Transfers; later ones go straight through begin() to add(), which
 * queues them under a lock and wakes the worker. There run() drives libcurl, follows redirects and
 * hands over each successful body, which begin() posts back to the thread of m_start. A request
 * that fails does not report it: its completion is dropped without being called.
 */
#include "platform/native_http.h"

#include <QLibrary>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

// The test in run() passes with 0 to 4 redirects behind it and fails at 5, so a sixth redirect
// ends the request, after six transfers at most.
constexpr int mostRedirects = 5;

// The functions of libcurl, which is loaded with the first request: the launch waits neither for it nor for
// the score of libraries that it needs.
struct Curl {
    // Empty if the library serves, or else why not.
    QString load(const QString& name)
    {
        // The 4 is the library's major version, which is part of its file name on Unix. The
        // QLibrary object ends with this function, but the library stays loaded as nothing calls
        // unload(), so the pointers remain good.
        QLibrary library(name, 4);
        // Casts to whatever type the member has, so a member paired with the wrong symbol would
        // still compile.
        const auto bind = [&library](auto& function, const char* symbol) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(symbol));
            return function != nullptr;
        };
        if (!library.load() || !bind(version_info, "curl_version_info")
            || !bind(global_init, "curl_global_init") || !bind(global_cleanup, "curl_global_cleanup")
            || !bind(multi_init, "curl_multi_init") || !bind(multi_cleanup, "curl_multi_cleanup")
            || !bind(multi_wakeup, "curl_multi_wakeup") || !bind(multi_perform, "curl_multi_perform")
            || !bind(multi_info_read, "curl_multi_info_read") || !bind(multi_poll, "curl_multi_poll")
            || !bind(multi_add_handle, "curl_multi_add_handle")
            || !bind(multi_remove_handle, "curl_multi_remove_handle") || !bind(easy_init, "curl_easy_init")
            || !bind(easy_cleanup, "curl_easy_cleanup") || !bind(easy_setopt, "curl_easy_setopt")
            || !bind(easy_getinfo, "curl_easy_getinfo"))
            return library.errorString();
        // A write callback's refusal and the quick exit came with 7.87. A lookup that is not on a thread of
        // its own would hold a request past its deadline, and the fetcher's end with it.
        const curl_version_info_data& info = *version_info(CURLVERSION_NOW);
        // The version has a byte each for major, minor and patch: 0x07, 0x57, which is 87, and
        // 0x00.
        if (info.version_num < 0x075700)
            return QString("libcurl %1 is older than 7.87").arg(info.version);
        if ((info.features & CURL_VERSION_ASYNCHDNS) == 0)
            return QString("libcurl %1 looks names up on the thread that asks").arg(info.version);
        return {};
    }

    // decltype takes the signatures from curl's header without using the functions, so these
    // declarations need nothing from libcurl at link time.
    decltype(&curl_version_info) version_info = nullptr;
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
};

// One request, through the redirects that it meets: each of them is a transfer of its own.
struct Transfer {
    const Curl* curl = nullptr;
    CURL* easy = nullptr;
    // Set once, as the worker takes the request up, and kept through the redirects, so that the
    // whole chain shares one timeout.
    Clock::time_point deadline;
    int redirects = 0;
    const HttpLimits* limits = nullptr;
    QByteArray body;
    Http::Completion deliver;
};

// Gives 0 while there has been no response, so a failed connection counts as neither a success nor
// a redirect.
long statusOf(const Transfer& transfer)
{
    long status = 0;
    transfer.curl->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

// Only the body of a success is read: any other ends the transfer with its first bytes.
size_t keepBody(const char* data, size_t size, size_t count, void* transfer)
{
    auto& into = *static_cast<Transfer*>(transfer);
    const auto bytes = static_cast<qsizetype>(size) * static_cast<qsizetype>(count);
    // The size is tested before the bytes are added, so the body stays within the limit even if
    // the server announced no length. A refusal ends the transfer with CURLE_WRITE_ERROR, which
    // run() has to accept for a redirect, since the body of a 302 is refused here too.
    if (statusOf(into) / 100 != 2 || !into.limits->keeps(into.body.size() + bytes))
        return CURL_WRITEFUNC_ERROR;
    into.body.append(data, bytes);
    return size * count;
}

} // namespace

// The transfers run on a thread of their own, which waits on their sockets and on new requests. Without
// libcurl, or where it cannot guard a request as the fetcher asks, nothing is fetched and every request
// fails.
class NativeHttp::Transfers {
public:
    Transfers(const HttpLimits& limits, const QByteArray& authorities, const QString& library)
        : m_limits(limits)
        , m_authorities(authorities)
    {
        if (const QString fault = m_curl.load(library); !fault.isEmpty()) {
            sayWhyNot(fault.toLocal8Bit());
            return;
        }
        if (m_curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            sayWhyNot("libcurl does not start");
            return;
        }
        m_multi = m_curl.multi_init();
        if (!m_multi) {
            sayWhyNot("libcurl cannot wait on transfers");
            m_curl.global_cleanup();
            return;
        }
        // Comes last, when all that run() uses is ready. Each return above leaves m_multi null,
        // which tells add() and the destructor that there is no worker.
        m_thread = std::thread([this] { run(); });
    }

    // The order matters: the flag has to be set before the wake-up that makes the worker look at
    // it, and the worker must have ended before the handle that it uses is cleaned up.
    ~Transfers()
    {
        if (!m_multi)
            return;
        {
            const std::scoped_lock lock(m_mutex);
            m_quitting = true;
        }
        m_curl.multi_wakeup(m_multi);
        m_thread.join();
        m_curl.multi_cleanup(m_multi);
        m_curl.global_cleanup();
    }

    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    void add(const QUrl& address, Completion deliver)
    {
        if (!m_multi)
            return;
        {
            const std::scoped_lock lock(m_mutex);
            m_added.push_back({address.toEncoded(), std::move(deliver)});
        }
        // libcurl allows this call from another thread while the worker uses the handle. If the
        // worker is not waiting just then, its next multi_poll returns at once, so the request is
        // not left lying.
        m_curl.multi_wakeup(m_multi);
    }

private:
    struct Added {
        QByteArray address;
        Completion deliver;
    };

    void run()
    {
        // Held by pointer because libcurl is given each Transfer's address for keepBody(), and the
        // vector moves its elements when it grows or loses one.
        std::vector<std::unique_ptr<Transfer>> running;
        for (;;) {
            std::vector<Added> added;
            {
                const std::scoped_lock lock(m_mutex);
                if (m_quitting)
                    break;
                // Takes the whole queue in one step, so that add() does not wait for the lock
                // while libcurl works.
                added.swap(m_added);
            }
            for (Added& request : added) {
                auto transfer = std::make_unique<Transfer>();
                transfer->curl = &m_curl;
                transfer->deadline = Clock::now() + m_limits.timeout;
                transfer->limits = &m_limits;
                transfer->deliver = std::move(request.deliver);
                if (start(*transfer, request.address.constData()))
                    running.push_back(std::move(transfer));
            }

            int active = 0;
            m_curl.multi_perform(m_multi, &active);
            int left = 0;
            while (const CURLMsg* message = m_curl.multi_info_read(m_multi, &left)) {
                if (message->msg != CURLMSG_DONE)
                    continue;
                const auto done = std::find_if(running.begin(), running.end(), [&](const auto& transfer) {
                    return transfer->easy == message->easy_handle;
                });
                Transfer& transfer = **done;
                // All that is needed is read before finish(): the message is not valid once its
                // handle is removed, and the redirect's text belongs to the handle, hence the copy
                // in next.
                const CURLcode result = message->data.result;
                const long status = statusOf(transfer);
                char* redirect = nullptr;
                m_curl.easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &redirect);
                const QByteArray next(redirect);
                finish(transfer);
                if (result == CURLE_OK && status / 100 == 2) {
                    transfer.deliver(transfer.body);
                } else if ((result == CURLE_OK || result == CURLE_WRITE_ERROR) && status / 100 == 3
                           && !next.isEmpty() && transfer.redirects++ < mostRedirects
                           && start(transfer, next.constData())) {
                    // The same Transfer stays in the list with a new handle. Its body is still
                    // empty, as keepBody() takes nothing from a redirect.
                    continue;
                }
                running.erase(done);
            }
            // Returns early on socket activity or a wake-up; a second is just the longest wait.
            m_curl.multi_poll(m_multi, nullptr, 0, 1000, nullptr);
        }
        // Requests still running at the end are not delivered, but their handles have to leave
        // m_multi before the destructor cleans it up.
        for (const auto& transfer : running)
            finish(*transfer);
    }

    // Only HTTPS is spoken, so a redirect to anything else fails as it starts. False, with nothing sent,
    // where libcurl refuses any of the options.
    bool start(Transfer& transfer, const char* address)
    {
        // With a timeout of 10 seconds of which redirects have used 4, this gives 6000. To libcurl
        // 0 means no timeout at all, so the option below gets at least 1.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - Clock::now());
        CURL* easy = transfer.easy = m_curl.easy_init();
        if (!easy) {
            sayWhyNot("libcurl cannot make a transfer");
            return false;
        }
        bool isSet = true;
        // easy_setopt is variadic and converts nothing, so each value must already have the type
        // that its option expects, such as 1L for a long. After the first refusal the remaining
        // options are skipped.
        const auto set = [&](CURLoption option, const char* name, auto value) {
            if (isSet && m_curl.easy_setopt(easy, option, value) != CURLE_OK) {
                sayWhyNot(QByteArray("libcurl refuses ") + name);
                isSet = false;
            }
        };
        set(CURLOPT_URL, "CURLOPT_URL", address);
        set(CURLOPT_PROTOCOLS_STR, "CURLOPT_PROTOCOLS_STR", "https");
        // libcurl verifies the certificate and the host's name by default; set, a refusal of either shows.
        set(CURLOPT_SSL_VERIFYPEER, "CURLOPT_SSL_VERIFYPEER", 1L);
        set(CURLOPT_SSL_VERIFYHOST, "CURLOPT_SSL_VERIFYHOST", 2L);
        set(CURLOPT_TIMEOUT_MS, "CURLOPT_TIMEOUT_MS", std::max(1L, static_cast<long>(left.count())));
        set(CURLOPT_MAXFILESIZE_LARGE, "CURLOPT_MAXFILESIZE_LARGE",
            static_cast<curl_off_t>(m_limits.largestBody));
        set(CURLOPT_ACCEPT_ENCODING, "CURLOPT_ACCEPT_ENCODING", "");
        set(CURLOPT_NOSIGNAL, "CURLOPT_NOSIGNAL", 1L);
        // A lookup that never ends is left to its thread when the transfer goes, rather than waited for.
        set(CURLOPT_QUICK_EXIT, "CURLOPT_QUICK_EXIT", 1L);
        set(CURLOPT_WRITEFUNCTION, "CURLOPT_WRITEFUNCTION", keepBody);
        set(CURLOPT_WRITEDATA, "CURLOPT_WRITEDATA", &transfer);
        if (!m_authorities.isEmpty()) {
            // libcurl makes its own copy, so this local may go. Clearing the directory keeps a
            // default one from adding further authorities to those given.
            curl_blob authorities{const_cast<char*>(m_authorities.constData()),
                                  static_cast<size_t>(m_authorities.size()), CURL_BLOB_COPY};
            set(CURLOPT_CAINFO_BLOB, "CURLOPT_CAINFO_BLOB", &authorities);
            set(CURLOPT_CAPATH, "CURLOPT_CAPATH", nullptr);
        }
        if (isSet && m_curl.multi_add_handle(m_multi, easy) == CURLM_OK)
            return true;
        // The caller does not call finish() after a false, so the handle has to be freed here.
        m_curl.easy_cleanup(easy);
        return false;
    }

    void finish(Transfer& transfer)
    {
        // A handle must be removed from the multi handle before it is cleaned up.
        m_curl.multi_remove_handle(m_multi, transfer.easy);
        m_curl.easy_cleanup(transfer.easy);
    }

    // Once: the same library gives the same answer to every request.
    void sayWhyNot(const QByteArray& fault)
    {
        // Needs no lock: the constructor reports only when it starts no thread, and after that
        // only the worker comes here.
        if (std::exchange(m_hasSaidWhyNot, true))
            return;
        std::fprintf(stderr, "Nothing is fetched over HTTPS: %s.\n", fault.constData());
    }

    const HttpLimits m_limits;
    const QByteArray m_authorities;
    Curl m_curl;
    CURLM* m_multi = nullptr;
    std::mutex m_mutex;
    std::vector<Added> m_added;
    bool m_quitting = false;
    bool m_hasSaidWhyNot = false;
    std::thread m_thread;
};

NativeHttp::NativeHttp(const HttpLimits& limits, QByteArray authorities, QString library)
    : m_limits(limits)
    , m_authorities(std::move(authorities))
    , m_library(std::move(library))
{
    m_start.setSingleShot(true);
    m_start.callOnTimeout([this] {
        m_transfers = std::make_unique<Transfers>(m_limits, m_authorities, m_library);
        for (Request& request : std::exchange(m_waiting, {}))
            begin(std::move(request));
    });
}

// Defined here, where Transfers is complete, as the unique_ptr needs in order to delete it.
NativeHttp::~NativeHttp() = default;

// Call it on the thread of m_start, since m_waiting and m_transfers have no lock. Later requests
// do not restart a running timer, so they cannot put off the first.
void NativeHttp::get(const QUrl& address, Completion completion)
{
    if (m_transfers) {
        begin({address, std::move(completion)});
        return;
    }
    m_waiting.push_back({address, std::move(completion)});
    if (!m_start.isActive())
        m_start.start(m_limits.startDelay);
}

void NativeHttp::begin(Request request)
{
    // deliver runs on the worker, so the completion is queued to the thread of m_start. That timer
    // must therefore outlive the worker; calls still queued when it goes are discarded by Qt.
    m_transfers->add(request.address,
                     [home = &m_start, completion = std::move(request.completion)](const QByteArray& body) {
                         QMetaObject::invokeMethod(
                             home, [completion, body] { completion(body); }, Qt::QueuedConnection);
                     });
}

} // namespace corvane
