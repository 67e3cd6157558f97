#include "platform/native_http.h"
#include "platform/native_services.h"
#include "platform/window.h"
#include "scene/stage.h"
#include "shell/root.h"

#include <QGuiApplication>
#include <QIcon>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

int main(int /*argc*/, char** argv)
{
    using namespace corvane;

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Fontconfig reads its settings and caches, which takes as long as an empty window takes to show,
    // while Qt connects to the display.
    std::thread fontconfig(FcInit);
#endif
    // The program has no command line, not even Qt's.
    int argumentCount = 1;
    const QGuiApplication application(argumentCount, argv);
    QGuiApplication::setApplicationDisplayName("Corvane catalogue");
    QGuiApplication::setDesktopFileName("corvane");
    QGuiApplication::setWindowIcon(QIcon(":/corvane/art/svg/brand/app_icon.svg"));
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    fontconfig.join();
#endif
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
