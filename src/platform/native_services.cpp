#include "platform/native_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QSysInfo>

namespace corvane {

void NativeBrowser::open(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

QString NativeSystem::name() const
{
    // "Windows 11 Version 22H2", where productType() would say "windows".
    return QSysInfo::prettyProductName();
}

EmbeddedPackage::EmbeddedPackage()
    : m_bytes(QFileInfo(QCoreApplication::applicationFilePath()).size())
{
}

} // namespace corvane
