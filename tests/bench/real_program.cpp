#include "bench/bench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cstdio>

namespace corvane {

namespace {

// A program on the bare X display, from its launch to its first picture and until this object goes.
class Running {
public:
    explicit Running(const QString& program)
    {
        waitFor(false);
        QElapsedTimer timer;
        timer.start();
        m_process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
        waitFor(true);
        m_launchMilliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }

    ~Running()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    double launchMilliseconds() const { return m_launchMilliseconds; }

    // PSS leaves out the share of Qt that this process maps too; RSS counts all of it.
    void reportMemory(const char* when) const
    {
        const QByteArrayList words = read("smaps_rollup").simplified().split(' ');
        const auto megabytes = [&](const char* field) {
            return words.at(words.indexOf(field) + 1).toDouble() / 1024;
        };
        std::printf("Memory %s: PSS %.1f MB, RSS %.1f MB\n", when, megabytes("Pss:"), megabytes("Rss:"));
    }

    // User and system time, which the kernel counts in hundredths of a second.
    double cpuSeconds() const
    {
        const QByteArrayList fields = read("stat").split(' ');
        return (fields.at(13).toDouble() + fields.at(14).toDouble()) / 100;
    }

private:
    // The display is black, and so is the preloader, nearly; the intro is light at its lower edge.
    static void waitFor(bool light)
    {
        const QDeadlineTimer deadline(20'000);
        QScreen* screen = QGuiApplication::primaryScreen();
        while ((qGray(screen->grabWindow(0, 640, 794, 1, 1).toImage().pixel(0, 0)) > 200) != light) {
            if (deadline.hasExpired())
                qFatal("The window did not come or go.");
            QThread::usleep(500);
        }
    }

    QByteArray read(const QString& name) const
    {
        QFile file(QString("/proc/%1/%2").arg(m_process.processId()).arg(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QProcess m_process;
    double m_launchMilliseconds = 0;
};

// Writes down what is done to a harness, to do the same to the real window.
class Recording {
public:
    explicit Recording(Harness& app)
    {
        app.afterTap = [this](QPointF point) {
            moveTo(point);
            // The picker, in the top bar, takes its time to open.
            m_script += point.y() < 56 ? "click 1\nsleep 0.5\n" : "click --delay 0 1\nsleep 0.04\n";
        };
    }

    void sweep(QPointF knob)
    {
        moveTo(knob);
        m_script += "mousedown 1\n";
        for (double dx = 0; dx < 400; dx += 6) {
            moveTo(knob + QPointF(dx, 0));
            m_script += "sleep 0.04\n";
        }
        m_script += "mouseup 1\n";
    }

    void play() const
    {
        QProcess xdotool;
        xdotool.start("xdotool", {"-"});
        xdotool.write(m_script.toUtf8());
        xdotool.closeWriteChannel();
        if (!xdotool.waitForFinished(-1) || xdotool.exitCode() != 0)
            qFatal("xdotool failed.");
    }

private:
    void moveTo(QPointF point)
    {
        m_script += QString("mousemove %1 %2\n").arg(qRound(point.x())).arg(qRound(point.y()));
    }

    QString m_script;
};

} // namespace

void measureLaunch()
{
    std::vector<double> empty;
    std::vector<double> catalogue;
    for (int round = 0; round < 21; ++round) {
        empty.push_back(Running("corvane-empty-window").launchMilliseconds());
        catalogue.push_back(Running("corvane").launchMilliseconds());
    }
    std::printf("Launch to the painted intro: %.0f ms, against %.0f ms for an empty Qt window: %.2f times\n",
                percentile(catalogue, 50), percentile(empty, 50),
                percentile(catalogue, 50) / percentile(empty, 50));
    std::printf("The program with all it embeds: %.1f MB\n",
                static_cast<double>(QFile(QCoreApplication::applicationDirPath() + "/corvane").size()) / 1e6);
}

void measureRestAndMemory()
{
    const Running program("corvane");
    QThread::sleep(2);
    program.reportMemory("on the intro");

    Harness app;
    app.tick();
    Recording tour(app);
    tourPages(app, [&] {
        if (app.state().block() == Block::English && app.isShown("slider360_list_286"))
            tour.sweep(app.node("slider360_list_286/sliderKnob").stageBox().center());
    });
    for (const char* round : {"after every page and spin", "after a second round", "after a third"}) {
        tour.play();
        program.reportMemory(round);
    }

    Recording toRest(app);
    app.openPage("cam2");
    app.tap("btn_skus_on");
    app.tap("btn_fov_on");
    toRest.play();
    constexpr int seconds = 20;
    QThread::sleep(1);
    const double before = program.cpuSeconds();
    QThread::sleep(seconds);
    std::printf("At rest on a page with a spin, both tool panels open: %.2f %% of a core\n",
                (program.cpuSeconds() - before) / seconds * 100);
}

} // namespace corvane
