#include "platform/native_services.h"

#include <QDesktopServices>
#include <QDirIterator>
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
{
    QDirIterator files(":/corvane", QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        m_bytes += files.nextFileInfo().size();
}

} // namespace corvane
