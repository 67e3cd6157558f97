/*
 * Starts an HTTPS server on loopback for tests, with a key and self-signed certificate that the
 * openssl command writes while the object is built. Connections past their handshake go to
 * accept(), which waits for a request's head, appends it to requests and hands the socket to
 * answer. This all runs in signal handlers, so a test needs a running event loop to be served.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <stdexcept>

namespace corvane {

// An HTTPS server on loopback, with a certificate of its own making that nobody trusts unless told to.
class TlsServer {
public:
    explicit TlsServer(const QString& certifiedName = "IP:127.0.0.1")
    {
        // The folder is deleted with its files when the constructor returns, so the key and
        // certificate must be loaded into the configuration before then.
        const QTemporaryDir folder;
        QFile key(folder.filePath("key.pem"));
        QFile certificate(folder.filePath("certificate.pem"));
        QProcess openssl;
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-days", "1", "-subj", "/CN=Loopback", "-addext", "subjectAltName=" + certifiedName,
                       "-keyout", key.fileName(), "-out", certificate.fileName()});
        // waitForFinished() also returns true when the command exits with an error; opening the
        // two files is what catches that.
        if (!openssl.waitForFinished() || !key.open(QIODevice::ReadOnly)
            || !certificate.open(QIODevice::ReadOnly))
            throw std::runtime_error("the openssl command made no certificate");

        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(&certificate));
        configuration.setPrivateKey(QSslKey(&key, QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(configuration);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, [this] { accept(); });
        // A failed handshake yields no pending connection, so it is counted here and not in
        // accept().
        QObject::connect(&m_server, &QSslServer::errorOccurred, [this] { ++hangUps; });
        m_server.listen(QHostAddress::LocalHost);
    }

    // In PEM, to be trusted as an authority.
    QByteArray certificate() const { return m_server.sslConfiguration().localCertificate().toPem(); }

    QUrl address() const { return {QString("https://127.0.0.1:%1/version.xml").arg(m_server.serverPort())}; }

    std::function<void(QTcpSocket&)> answer = [](QTcpSocket&) {};
    QByteArrayList requests;
    int hangUps = 0;

private:
    void accept()
    {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::disconnected, &m_server, [this] { ++hangUps; });
        QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] {
            // peek() leaves an incomplete head in the buffer, so one that arrives in pieces is
            // taken whole once its blank line is in.
            if (socket->peek(socket->bytesAvailable()).endsWith("\r\n\r\n")) {
                requests << socket->readAll();
                answer(*socket);
            }
        });
    }

    QSslServer m_server;
};

} // namespace corvane
