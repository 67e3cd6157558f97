#include "platform/native_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace corvane {

namespace {

bool hasSucceeded(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status / 100 == 2;
}

} // namespace

class NativeHttp::Worker final : public QObject {
public:
    void fetch(const QUrl& address, const HttpLimits& limits, const Completion& deliver)
    {
        if (!m_network)
            m_network = new QNetworkAccessManager(this);
        QNetworkReply* reply = m_network->get(QNetworkRequest(address));
        QTimer::singleShot(limits.timeout, reply, &QNetworkReply::abort);

        // Counted as it is read: a compressed body is larger than its header says.
        const auto body = std::make_shared<QByteArray>();
        const qsizetype largest = limits.largestBody;
        connect(reply, &QNetworkReply::readyRead, reply, [reply, body, largest] {
            *body += reply->read(largest + 1 - body->size());
            if (body->size() > largest)
                QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        });
        connect(reply, &QNetworkReply::finished, reply, [reply, body, largest, deliver] {
            reply->deleteLater();
            if (hasSucceeded(*reply) && body->size() <= largest)
                deliver(*body);
        });
    }

private:
    QNetworkAccessManager* m_network = nullptr;
};

NativeHttp::NativeHttp(const HttpLimits& limits)
    : m_limits(limits)
    , m_worker(std::make_unique<Worker>())
{
    m_worker->moveToThread(&m_thread);
    m_start.setSingleShot(true);
    m_start.callOnTimeout([this] { m_thread.start(); });
}

NativeHttp::~NativeHttp()
{
    // A thread frees the objects that await deletion as it ends.
    if (m_thread.isRunning())
        m_worker.release()->deleteLater();
    m_thread.quit();
    m_thread.wait();
}

void NativeHttp::get(const QUrl& address, Completion completion)
{
    if (!m_thread.isRunning() && !m_start.isActive())
        m_start.start(m_limits.startDelay);

    // The timer stands for the caller's thread: what is posted to it runs there, or goes with it.
    const Completion deliver = [home = &m_start, completion = std::move(completion)](const QByteArray& body) {
        QMetaObject::invokeMethod(
            home, [completion, body] { completion(body); }, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(
        m_worker.get(),
        [worker = m_worker.get(), address, limits = m_limits, deliver] {
            worker->fetch(address, limits, deliver);
        },
        Qt::QueuedConnection);
}

} // namespace corvane
