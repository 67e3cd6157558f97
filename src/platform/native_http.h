#pragma once

#include "platform/services.h"

#include <QNetworkAccessManager>

namespace corvane {

class NativeHttp final : public Http {
public:
    void get(const QUrl& address, Completion completion) override;

private:
    QNetworkAccessManager m_network;
};

} // namespace corvane
