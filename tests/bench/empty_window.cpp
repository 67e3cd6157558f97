#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

// The least that a Qt program can do to show a picture: the yardstick for the catalogue's launch.
class EmptyWindow final : public QRasterWindow {
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter(this).fillRect(QRect({0, 0}, size()), Qt::white);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    EmptyWindow window;
    window.resize(1280, 800);
    window.show();
    return QGuiApplication::exec();
}
