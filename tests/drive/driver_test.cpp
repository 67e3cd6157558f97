/*
 * Drives the app through the text commands of Driver::run and checks the JSON answers. A new
 * Driver starts on the preloader, frame 1, and most set-up commands are asserted to succeed before
 * a result is read, so that a failed step is not mistaken for a wrong result. The tests cover the
 * reports, the jump out of the preloader, refused commands, the root's frames and the completion
 * of a request.
 */
#include "testing.h"

#include "catalogue/hosts.h"
#include "drive/driver.h"

#include <QJsonArray>
#include <QStringEncoder>

#include <ranges>

namespace corvane {
namespace {

TEST(Driver, ReportsStateAndNodes)
{
    Driver driver;
    EXPECT_EQ(driver.run("state")["frame"], 1);
    for (const char* command : {"tick 1", "tap bt_ptz", "tap btn_glossary", "tap clip_selection/btn_1e"})
        ASSERT_EQ(driver.run(command)["ok"], true) << command;

    // Each tap leaves its mark: bt_ptz sets fct7, btn_glossary adds the opened address, and the
    // last one leads to frame 18.
    const QJsonObject expected{
        {"ok", true},
        {"frame", 18},
        {"label", "cam16uk"},
        {"langue", 7},
        {"clip_lock", 0},
        {"flags", QJsonArray{"fct7"}},
        {"opened", QJsonArray{QString("https://%1/tools/glossary.html").arg(hosts::documentServer)}}};
    EXPECT_EQ(driver.run("state"), expected);
    EXPECT_EQ(driver.run("state")["opened"], QJsonArray());

    const QJsonObject tile = driver.run("nodes clp_voni")["nodes"].toArray().first().toObject();
    EXPECT_EQ(tile["glow"], true);
    // The box is x, y, width and height on the stage.
    EXPECT_EQ(tile["box"], QJsonArray({16, 172, 109, 94}));
}

TEST(Driver, AJumpFromThePreloaderGivesAWorkingApp)
{
    Driver driver;
    // No tick comes first, so the jump itself has to pass through the start-up; the home button
    // and the filter press then show that it did.
    for (const char* command : {"goto cam2_fr", "tap btn_home_fr", "tap bt_ptz"})
        ASSERT_EQ(driver.run(command)["ok"], true) << command;
    EXPECT_EQ(driver.run("state")["flags"], QJsonArray{"fct7"});
}

TEST(Driver, TellsTheSizeAndLinesOfAText)
{
    Driver driver;
    for (const char* command : {"tick 1", "goto cam5_fr", "tick 5"})
        ASSERT_EQ(driver.run(command)["ok"], true) << command;
    const auto textOf = [&](const char* name) {
        return driver.run(QString("nodes ") + name)["nodes"].toArray().first().toObject();
    };
    // The title steps down from 26 to fit its box.
    const QJsonObject title = textOf("txt_title");
    EXPECT_EQ(title["size"], 23);
    EXPECT_EQ(title["lines"], QJsonArray{"Dôme IP d’intérieur haute sensibilité"});
    const QJsonObject body = textOf("txt_clp_famille_body");
    EXPECT_EQ(body["size"], 14);
    EXPECT_EQ(body["lines"], QJsonArray({"Network cameras with video analytics, from micro domes to ",
                                         "stainless steel and explosion-proof housings, with fixed, ",
                                         "motorized, fisheye and panoramic optics."}));
}

TEST(Driver, RefusesBadCommandsAndLeavesTheAppAsItWas)
{
    // Some cases sit right at a limit: 315 is one past the last frame, "PH=I" has its padding in
    // the middle, and "os" lacks the name that it needs.
    const std::vector<QStringList> refused{
        {"", "fly", "tick -1", "tick x", "tick 99999999999", "os"},
        {"tap", "tap nothing", "tap btn_1p", "drag btn_1e far"},
        {"move 1", "move 1 nan", "move x 1", "swipe round"},
        {"shot a.png 0", "shot /nowhere/a.png", "survey /nowhere/view"},
        {"replybytes PH=I", "replybytes a*b"},
        {"goto cam20uk", "goto 0", "goto -3", "goto 315", "goto 3x", "goto 99999999999"},
    };
    // On the preloader, on the intro and on a page's second tab.
    for (const QStringList& start :
         {QStringList(), QStringList{"tick 1"}, QStringList{"goto cam5_fr", "tap bt2_5_french"}}) {
        SCOPED_TRACE(start.join(", ").toStdString());
        Driver driver;
        for (const QString& command : start)
            ASSERT_EQ(driver.run(command)["ok"], true) << command.toStdString();
        // The report is compared once, after all the refusals, so a failure tells that one of them
        // changed a node but not which.
        const QJsonObject before = driver.run("nodes");
        for (const QString& command : refused | std::views::join)
            EXPECT_EQ(driver.run(command)["ok"], false) << command.toStdString();
        EXPECT_EQ(driver.run("nodes"), before);
    }
    Driver driver;
    driver.run("tick 1");
    // The refusal must also name btn_1e, not just say that clp_voni cannot be tapped.
    EXPECT_TRUE(driver.run("tap clp_voni")["error"].toString().contains("btn_1e"));
}

TEST(Driver, GoesToEachFrameOfTheRootByNumberAndByLabel)
{
    Driver driver;
    std::map<int, QString> labels;
    // The first pass goes by number and collects the labels; the second goes by label and must
    // land on the same frame. Two frames that shared a label would therefore fail.
    for (int frame = 1; frame <= 314; ++frame) {
        ASSERT_EQ(driver.run(QString("goto %1").arg(frame))["ok"], true) << frame;
        const QJsonObject state = driver.run("state");
        ASSERT_EQ(state["frame"], frame);
        labels[frame] = state["label"].toString();
    }
    EXPECT_EQ(labels[1], "");
    EXPECT_EQ(labels[314], "rec12_es");
    for (const auto& [frame, label] : labels) {
        if (label.isEmpty())
            continue;
        ASSERT_EQ(driver.run("goto " + label)["ok"], true) << label.toStdString();
        EXPECT_EQ(driver.run("state")["frame"], frame) << label.toStdString();
    }
    // The preloader once more, and from it the start-up again.
    ASSERT_EQ(driver.run("goto 1")["ok"], true);
    driver.run("tick 60");
    EXPECT_EQ(driver.run("state")["label"], "intro_uk");
}

TEST(Driver, CompletesARequestWithRawBytes)
{
    Driver driver;
    // The encoded body holds a byte order mark, zero bytes and line breaks. The "reply" command
    // would send its text as UTF-8, so the bytes travel as base64.
    QStringEncoder utf16("UTF-16LE", QStringConverter::Flag::WriteBom);
    const QByteArray body =
        utf16.encode(u"<r>\r\n<ver_current>12</ver_current>\r\n<ver_new_en>Été</ver_new_en></r>");
    const QString reply = "replybytes " + body.toBase64();
    // The reply has to follow the tick, by which time a request is pending.
    for (const QString& command : {QString("os Windows"), QString("tick 1"), reply, QString("tap btn_about")})
        ASSERT_EQ(driver.run(command)["ok"], true) << command.toStdString();
    const QJsonObject news = driver.run("nodes txt_nouveau")["nodes"].toArray().first().toObject();
    EXPECT_EQ(news["text"], "Été");
    // A request can be completed only once, so the same reply is now refused.
    EXPECT_EQ(driver.run(reply)["error"], "no request is pending");
}

TEST(Driver, DropsABodyPastTheFetchersCapAsADeviceDoes)
{
    const QByteArray head = "<r><ver_current>12</ver_current><ver_new_en>";
    const QByteArray tail = "</ver_new_en></r>";
    // 32,768 bytes is the largest body that is taken, and one byte more is dropped.
    for (const auto& [size, isOffered] : {std::pair{32'768, true}, std::pair{32'769, false}}) {
        SCOPED_TRACE(size);
        Driver driver;
        // The head has 44 bytes and the tail 17, so 32,707 filler bytes make 32,768.
        const QByteArray body = head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
        for (const QString& command :
             {QString("os Windows"), QString("tick 1"), QString("replybytes " + body.toBase64())})
            ASSERT_EQ(driver.run(command)["ok"], true) << command.toStdString();
        // Either way, the request is over.
        EXPECT_EQ(driver.run("reply x")["error"], "no request is pending");
        ASSERT_EQ(driver.run("tap btn_about")["ok"], true);
        const QJsonObject about = driver.run("nodes clip_about_en_250")["nodes"].toArray().first().toObject();
        // The pop-up stands on frame 11 when the new version is offered and on frame 10 when it is
        // not.
        EXPECT_EQ(about["frame"].toInt(), isOffered ? 11 : 10);
    }
}

} // namespace
} // namespace corvane
