#include "platform/native_http.h"
#include "platform/native_services.h"
#include "platform/window.h"
#include "scene/stage.h"
#include "shell/root.h"

#include <QGuiApplication>
#include <QIcon>

int main(int /*argc*/, char** argv)
{
    using namespace corvane;

    // The program has no command line, not even Qt's.
    int argumentCount = 1;
    const QGuiApplication application(argumentCount, argv);
    QGuiApplication::setApplicationDisplayName("Corvane catalogue");
    QGuiApplication::setDesktopFileName("corvane");
    QGuiApplication::setWindowIcon(QIcon(":/corvane/art/svg/brand/app_icon.svg"));
    loadFonts();

    NativeBrowser browser;
    NativeHttp http;
    NativeSystem system;
    EmbeddedPackage package;
    Stage stage(std::make_unique<Root>(Services{browser, http, system, package}));

    Window window(stage);
    window.setTitle(QGuiApplication::applicationDisplayName());
#ifdef Q_OS_ANDROID
    window.showFullScreen();
#else
    window.open();
#endif
    return QGuiApplication::exec();
}
