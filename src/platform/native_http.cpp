#include "platform/native_http.h"

#include <QNetworkReply>

namespace corvane {

void NativeHttp::get(const QUrl& address, Completion completion)
{
    QNetworkRequest request(address);
    request.setTransferTimeout();
    QNetworkReply* reply = m_network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, completion = std::move(completion)] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            completion(reply->readAll());
    });
}

} // namespace corvane
