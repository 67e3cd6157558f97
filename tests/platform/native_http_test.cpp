#include "platform/native_http.h"
#include "platform/tls_server.h"
#include "testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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
    return holds();
}

auto sending(const QByteArray& status, const QByteArray& rest)
{
    return [bytes = "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + rest](QTcpSocket& socket) {
        socket.write(bytes);
        socket.disconnectFromHost();
    };
}

class NativeHttpTest : public testing::Test {
protected:
    NativeHttpTest()
    {
        server.trust();
        server.answer = sending("200 OK", "Content-Length: 4\r\n\r\n<v/>");
    }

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
        const int before = from.hangUps;
        get(from.address());
        EXPECT_TRUE(waitUntil([&] { return from.hangUps > before; }));
        EXPECT_FALSE(waitUntil([this] { return !bodies.isEmpty(); }, 50ms));
    }

    TlsServer server;
    QByteArrayList bodies;
    std::optional<NativeHttp> http{HttpLimits{.startDelay = 0ms, .timeout = 60s, .largestBody = 1000}};
};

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

TEST_F(NativeHttpTest, ABadReplyNeverCompletes)
{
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

TEST_F(NativeHttpTest, SendsNothingToAServerWithoutTheRightCertificate)
{
    const TlsServer untrusted;
    expectFailure(untrusted);
    EXPECT_THAT(untrusted.requests, IsEmpty());

    const TlsServer misnamed("DNS:elsewhere.example");
    misnamed.trust();
    expectFailure(misnamed);
    EXPECT_THAT(misnamed.requests, IsEmpty());
}

TEST_F(NativeHttpTest, HangsUpOnABodyWithoutEnd)
{
    server.answer = [](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\n\r\n" + QByteArray(100'000, 'x'));
    };
    expectFailure(server);
}

TEST_F(NativeHttpTest, HangsUpOnSilence)
{
    http.emplace(HttpLimits{.startDelay = 0ms, .timeout = 1s});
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
        socket.flush();
        // Long enough for the fetcher's thread to read the answer and post the body to this one.
        QThread::msleep(300);
        clock.start();
        http.reset();
    };
    get(server.address());
    ASSERT_TRUE(waitUntil([this] { return !server.requests.isEmpty(); }));
    get(server.address());
    ASSERT_TRUE(waitUntil([this] { return !http; }));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(waitUntil([this] { return !bodies.isEmpty(); }, 500ms));

    clock.restart();
    http.emplace();
    get(server.address());
    http.reset();
    EXPECT_LT(clock.elapsed(), 2000);
}

} // namespace
} // namespace corvane
