/*
 * Runs NativeHttp against servers on loopback and checks what it delivers, when it hangs up and
 * how fast it quits. The servers live on the test's own thread, so they answer only while
 * waitUntil turns the event loop. A test sets server.answer, calls get and waits for a body or for
 * a hang-up, since a failed request reports nothing. The last tests swap in a libcurl with faults
 * and a name server that stays silent.
 */
#include "platform/fake_curl.h"
#include "platform/native_http.h"
#include "platform/tls_server.h"
#include "testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QUdpSocket>

#include <curl/curl.h>

namespace corvane {
namespace {

using namespace std::chrono_literals;

// Runs the event loop until the condition holds, and says whether it came to that.
bool waitUntil(const std::function<bool()>& holds, std::chrono::milliseconds patience = 10s)
{
    const QDeadlineTimer deadline(patience);
    while (!holds() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    // Asked once more, so that a condition met by the last round of events still counts. Where a
    // test expects false, the whole patience is spent.
    return holds();
}

// A reply whose body never ends, in chunks if the headers say so, within bounds of its own: it stops at 64
// MB.
auto streaming(const QByteArray& status, const QByteArray& headers)
{
    // The chunk size is hexadecimal: 10000 is the 65536 bytes that follow.
    return [head = "HTTP/1.1 " + status + "\r\n" + headers + "\r\n",
            piece = headers.contains("chunked") ? "10000\r\n" + QByteArray(65536, 'x') + "\r\n"
                                                : QByteArray(65536, 'x')](QTcpSocket& socket) {
        socket.write(head);
        // The count is shared because the connection keeps a copy of this lambda, and both copies
        // must add to one total. A piece is written only while less than one piece is waiting, so
        // a reader that stops also stops the flow. The bound is 64 * 1048576 bytes, reached after
        // 1024 pieces. The socket is left open then, so a hang-up has to come from the other side.
        const auto more = [&socket, piece, sent = std::make_shared<qint64>(0)] {
            if (socket.bytesToWrite() < piece.size() && *sent < 64 << 20) {
                socket.write(piece);
                *sent += piece.size();
            }
        };
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
        more();
    };
}

// Listens on loopback, takes each connection and says nothing: no TLS, no HTTP.
class SilentServer {
public:
    SilentServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            ++connections;
            QObject::connect(socket, &QTcpSocket::readyRead,
                             [this, socket] { received += socket->readAll(); });
            QObject::connect(socket, &QTcpSocket::disconnected, [this] { ++hangUps; });
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl address(const char* scheme) const
    {
        return {QString("%1://127.0.0.1:%2/version.xml").arg(scheme).arg(m_server.serverPort())};
    }

    int connections = 0;
    int hangUps = 0;
    QByteArray received;

private:
    // Declared after the counters and so destroyed before them: its sockets are its children and
    // may still report a disconnection while they go.
    QTcpServer m_server;
};

// The rest must bring the blank line that ends the headers. A body without Content-Length ends
// where the connection does, which is why the reply closes it; disconnectFromHost first sends what
// is still waiting.
auto sending(const QByteArray& status, const QByteArray& rest)
{
    return [bytes = "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + rest](QTcpSocket& socket) {
        socket.write(bytes);
        socket.disconnectFromHost();
    };
}

class NativeHttpTest : public testing::Test {
protected:
    NativeHttpTest() { server.answer = sending("200 OK", "Content-Length: 4\r\n\r\n<v/>"); }

    void get(const QUrl& address)
    {
        http->get(address, [this](const QByteArray& body) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            bodies << body;
        });
    }

    // A failure is silent, so it shows as a connection that ends and a completion that does not follow.
    void expectFailure(const TlsServer& from)
    {
        // Counted before the request, as one server serves several failures in a row. The bodies
        // must be empty on entry, or the second check fails at once.
        const int before = from.hangUps;
        get(from.address());
        EXPECT_TRUE(waitUntil([&] { return from.hangUps > before; }));
        EXPECT_FALSE(waitUntil([this] { return !bodies.isEmpty(); }, 50ms));
    }

    TlsServer server;
    QByteArrayList bodies;
    // Replaces the fetcher, ending the one before, with one that accepts only the certificate of
    // the given server.
    void trustOnly(const TlsServer& trusted, std::chrono::milliseconds timeout = 60s)
    {
        http.emplace(HttpLimits{.startDelay = 0ms, .timeout = timeout, .largestBody = 1000},
                     trusted.certificate());
    }

    // Declared after the server, whose certificate it needs, and after the bodies, so that it is
    // destroyed before the list its completions write to.
    std::optional<NativeHttp> http{std::in_place,
                                   HttpLimits{.startDelay = 0ms, .timeout = 60s, .largestBody = 1000},
                                   server.certificate()};
};

// Exactly one body arrives for two requests: the refused one delivers nothing and does not keep
// the fetcher from serving the next.
TEST_F(NativeHttpTest, DeliversTheBodyOnTheCallersThreadEvenAfterARefusedConnection)
{
    QUrl closedPort = server.address();
    closedPort.setPort(1);
    get(closedPort);
    get(server.address());
    ASSERT_TRUE(waitUntil([this] { return !bodies.isEmpty(); }));
    EXPECT_THAT(bodies, ElementsAre("<v/>"));
    EXPECT_TRUE(server.requests.first().startsWith("GET /version.xml "));
}

TEST_F(NativeHttpTest, DeliversABodyAtTheCapWhetherOrNotItsLengthIsSent)
{
    const QByteArray body(1000, 'x');
    for (const QByteArray& head : {QByteArray("Content-Length: 1000\r\n"), QByteArray()}) {
        SCOPED_TRACE(head.toStdString());
        // Without this, the body of the first round would end the second wait at once.
        bodies.clear();
        server.answer = sending("200 OK", head + "\r\n" + body);
        get(server.address());
        ASSERT_TRUE(waitUntil([this] { return !bodies.isEmpty(); }));
        EXPECT_EQ(bodies.first(), body);
    }
}

TEST_F(NativeHttpTest, ABadReplyNeverCompletes)
{
    // qCompress puts four bytes of length before the zlib stream, and the deflate encoding wants
    // the stream alone. Packed, the 100,000 bytes come to far less than the cap of 1000, so only
    // the unpacked size can exceed it.
    const QByteArray deflated = qCompress(QByteArray(100'000, 'x')).mid(4);
    for (const auto& [status, rest] : std::vector<std::pair<QByteArray, QByteArray>>{
             {"404 Not Found", "Content-Length: 4\r\n\r\n<v/>"},
             {"300 Multiple Choices", "Content-Length: 4\r\n\r\n<v/>"},
             {"200 Cut Short", "Content-Length: 400\r\n\r\n<v/>"},
             {"200 Too Large", "\r\n" + QByteArray(1001, 'x')},
             {"200 Too Large Unpacked", "Content-Encoding: deflate\r\n\r\n" + deflated},
         }) {
        SCOPED_TRACE(status.toStdString());
        server.answer = sending(status, rest);
        expectFailure(server);
    }
}

// The fetcher's timeout is 60 s and expectFailure waits 10 s, so a timeout cannot account for the
// hang-up. The redirects point back at the same server, which streams again if it is asked again.
TEST_F(NativeHttpTest, HangsUpOnABodyWithoutEndWhateverTheStatus)
{
    for (const auto& [status, headers] : std::vector<std::pair<QByteArray, QByteArray>>{
             {"200 OK", ""},
             {"401 Unauthorized", "WWW-Authenticate: Basic realm=\"files\"\r\n"},
             {"407 Proxy Authentication Required", "Proxy-Authenticate: Basic realm=\"proxy\"\r\n"},
             {"302 Found", "Location: " + server.address().toEncoded() + "\r\n"},
             {"200 OK", "Transfer-Encoding: chunked\r\n"},
             {"302 Found",
              "Location: " + server.address().toEncoded() + "\r\nTransfer-Encoding: chunked\r\n"},
         }) {
        SCOPED_TRACE(status.toStdString());
        server.answer = streaming(status, headers);
        expectFailure(server);
    }
}

TEST_F(NativeHttpTest, FollowsARedirectOnlyToHttps)
{
    const SilentServer plain;
    server.answer = sending("302 Found", "Location: " + plain.address("http").toEncoded() + "\r\n\r\n");
    expectFailure(server);
    EXPECT_EQ(plain.connections, 0);

    QUrl elsewhere = server.address();
    elsewhere.setPath("/moved.xml");
    server.answer = [&](QTcpSocket& socket) {
        // The answer depends on the latest request: the first path is redirected to /moved.xml,
        // and that one gets the body.
        const bool moved = server.requests.last().startsWith("GET /moved.xml ");
        sending(moved ? "200 OK" : "301 Moved Permanently",
                moved ? "Content-Length: 4\r\n\r\n<v/>"
                      : "Location: " + elsewhere.toEncoded() + "\r\n\r\n")(socket);
    };
    get(server.address());
    ASSERT_TRUE(waitUntil([this] { return !bodies.isEmpty(); }));
    EXPECT_THAT(bodies, ElementsAre("<v/>"));
}

TEST_F(NativeHttpTest, HangsUpOnAServerThatNeverStartsTlsAndStillReachesOthers)
{
    trustOnly(server, 1s);
    const SilentServer silent;
    for (int check = 0; check < 8; ++check)
        get(silent.address("https"));
    // One after another, eight timeouts of 1 s would take 8 s and miss the 5 s allowed, so the
    // stuck requests have to run side by side.
    EXPECT_TRUE(waitUntil([&] { return silent.hangUps == 8; }, 5s));
    get(server.address());
    EXPECT_TRUE(waitUntil([this] { return !bodies.isEmpty(); }));
}

TEST_F(NativeHttpTest, SendsNothingToAServerWithoutTheRightCertificate)
{
    const TlsServer untrusted;
    expectFailure(untrusted);
    EXPECT_THAT(untrusted.requests, IsEmpty());

    // This certificate is the trusted one but names another host, so the name alone must make the
    // fetcher refuse.
    const TlsServer misnamed("DNS:elsewhere.example");
    trustOnly(misnamed);
    expectFailure(misnamed);
    EXPECT_THAT(misnamed.requests, IsEmpty());
}

// Unlike SilentServer, this server reads the request over TLS and then withholds the reply, so the
// 1 s timeout has to cover the wait for an answer too.
TEST_F(NativeHttpTest, HangsUpOnSilence)
{
    trustOnly(server, 1s);
    server.answer = [](QTcpSocket&) {};
    expectFailure(server);
}

TEST_F(NativeHttpTest, QuitsAtOnceAndDeliversNothingAfterwards)
{
    // The first request is never answered. The second is, and the fetcher goes while its body is on the way.
    QElapsedTimer clock;
    server.answer = [&](QTcpSocket& socket) {
        if (server.requests.size() == 1)
            return;
        sending("200 OK", "Content-Length: 4\r\n\r\n<v/>")(socket);
        // The event loop stands still during the sleep, so the bytes must be pushed out now. For
        // the same reason a body posted meanwhile stays undelivered until the fetcher is gone.
        socket.flush();
        // Long enough for the fetcher's thread to read the answer and post the body to this one.
        QThread::msleep(300);
        clock.start();
        http.reset();
    };
    get(server.address());
    // The first request must have arrived before the second is made, since the answer tells them
    // apart by the number of requests.
    ASSERT_TRUE(waitUntil([this] { return !server.requests.isEmpty(); }));
    get(server.address());
    ASSERT_TRUE(waitUntil([this] { return !http; }));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(waitUntil([this] { return !bodies.isEmpty(); }, 500ms));

    // Here the fetcher goes straight after the request, without a turn of the event loop in
    // between.
    clock.restart();
    http.emplace(HttpLimits{.startDelay = 0ms}, server.certificate());
    get(server.address());
    http.reset();
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST_F(NativeHttpTest, FetchesNothingWhereLibcurlCannotGuardTheRequests)
{
    QLibrary library(CORVANE_FAKE_CURL);
    // The fetcher is given the same library, so this is the object its calls consult. The faults
    // are plain fields and must be set before the fetcher starts; the counters are atomic, as they
    // are read while it runs.
    FakeCurl& fake = *reinterpret_cast<FakeCurl*>(library.resolve("fake_curl"));
    const auto withFakeCurl = [&](const FakeCurl::Faults& faults) {
        fake.faults = faults;
        fake.faultsShown = 0;
        http.emplace(HttpLimits{.startDelay = 0ms, .timeout = 60s, .largestBody = 1000}, server.certificate(),
                     CORVANE_FAKE_CURL);
    };
    struct Case {
        FakeCurl::Faults faults;
        int faultsShown;
        std::string said;
    };
    const std::string refuses = "libcurl refuses CURLOPT_";
    // Each case makes two requests. A refused option is expected to show for both, hence 2; the
    // other faults are expected once per fetcher, hence 1. The version 0x075600 reads as 7.86.0,
    // since hexadecimal 56 is 86, and so falls just short of 7.87.
    for (const auto& [faults, faultsShown, said] : std::vector<Case>{
             {{.refusedOption = CURLOPT_PROTOCOLS_STR}, 2, refuses + "PROTOCOLS_STR"},
             {{.refusedOption = CURLOPT_SSL_VERIFYPEER}, 2, refuses + "SSL_VERIFYPEER"},
             {{.refusedOption = CURLOPT_SSL_VERIFYHOST}, 2, refuses + "SSL_VERIFYHOST"},
             {{.refusedOption = CURLOPT_TIMEOUT_MS}, 2, refuses + "TIMEOUT_MS"},
             {{.refusedOption = CURLOPT_MAXFILESIZE_LARGE}, 2, refuses + "MAXFILESIZE_LARGE"},
             {{.refusedOption = CURLOPT_WRITEFUNCTION}, 2, refuses + "WRITEFUNCTION"},
             {{.refusedOption = CURLOPT_CAINFO_BLOB}, 2, refuses + "CAINFO_BLOB"},
             {{.refusedOption = CURLOPT_CAPATH}, 2, refuses + "CAPATH"},
             {{.refusedOption = CURLOPT_QUICK_EXIT}, 2, refuses + "QUICK_EXIT"},
             {{.hasNoMulti = true}, 1, "libcurl cannot wait on transfers"},
             {{.olderVersion = 0x075600}, 1, "libcurl fake is older than 7.87"},
             {{.looksUpInLine = true}, 1, "libcurl fake looks names up on the thread that asks"},
         }) {
        SCOPED_TRACE(said);
        const SilentServer silent;
        testing::internal::CaptureStderr();
        withFakeCurl(faults);
        get(silent.address("https"));
        get(silent.address("https"));
        EXPECT_TRUE(waitUntil([&] { return fake.faultsShown == faultsShown; }));
        EXPECT_FALSE(waitUntil([&] { return silent.connections > 0; }, 200ms));
        // The fetcher goes before the text is read. The text must match as a whole, so a complaint
        // repeated for the second request would fail.
        http.reset();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Nothing is fetched over HTTPS: " + said + ".\n");
        EXPECT_EQ(fake.callsWithoutMulti, 0);
    }

    withFakeCurl({});
    get(server.address());
    ASSERT_TRUE(waitUntil([this] { return !bodies.isEmpty(); }));
    EXPECT_THAT(bodies, ElementsAre("<v/>"));
}

// tests/platform/silent_name_server.sh runs this where names are looked up on a loopback name server that
// never answers, so that the lookup would take half a minute.
TEST_F(NativeHttpTest, QuitsAtOnceWhileANameServerNeverAnswers)
{
    if (qEnvironmentVariableIsEmpty("CORVANE_SILENT_NAME_SERVER"))
        GTEST_SKIP() << "needs the silent name server of tests/platform/silent_name_server.sh";
    QUdpSocket nameServer;
    ASSERT_TRUE(nameServer.bind(QHostAddress::LocalHost, 53));
    get(QUrl("https://documents.corvane.example/version.xml"));
    // A waiting datagram shows that the lookup has begun. It is never read or answered, so the
    // fetcher is destroyed in the middle of the lookup.
    ASSERT_TRUE(waitUntil([&] { return nameServer.hasPendingDatagrams(); }));

    QElapsedTimer clock;
    clock.start();
    http.reset();
    EXPECT_LT(clock.elapsed(), 2000);
}

} // namespace
} // namespace corvane
