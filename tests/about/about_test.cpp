/*
 * Runs the app against prepared replies to its version request and checks when an update is
 * offered, what the about and update pages show and which links they open. The usual path is
 * restartOn for a fresh app on a named system, app.reply for the body, and expectOffer for the
 * outcome. Bodies are put together by versionFile, news and declaring. Since expectOffer leaves
 * the page open, a loop that uses it either restarts the app or closes the page before its next
 * round.
 */
#include "catalogue/hosts.h"
#include "testing.h"

#include "harness/audit.h"
#include "harness/screen.h"
#include "scene/text.h"
#include "scene/tree.h"

#include <QStringEncoder>

namespace corvane {
namespace {

// UK and US English share this clip; in the tests below each other language has one of its own.
constexpr auto english = "clip_about_en_250";

QString https(const char* host, const QString& path)
{
    return QString("https://") + host + path;
}

// The extra markup goes in front of the version, so an element left open there also encloses the
// version and the end of the root.
QByteArray versionFile(const QByteArray& version, const QByteArray& more = {})
{
    return "<release>" + more + "<ver_current>" + version + "</ver_current></release>";
}

class AboutTest : public AppTest {
protected:
    // The name begins with "Windows", as does each name on which these tests expect an offer.
    AboutTest() { restartOn("Windows 11 Version 22H2"); }

    // The name is set before the restart, so that the new app starts up with it.
    void restartOn(const QString& systemName)
    {
        app.system.systemName = systemName;
        app.restart();
        app.tick();
    }

    // Checks the badge first, then opens the page: frame 11 is the update page and frame 10 the
    // plain about page. The caller can go on to read the texts of the page that this leaves open.
    void expectOffer(bool isOffered)
    {
        EXPECT_EQ(app.isShown("clp_update"), isOffered);
        app.tap("btn_about");
        EXPECT_EQ(app.frame(english), isOffered ? 11 : 10);
    }
};

TEST_F(AboutTest, EachLanguageHasItsOwnPagesAndLinks)
{
    struct Variant {
        Langue langue;
        QString clip;
        // Completes the names of the four link buttons. It does not follow the language: the
        // French and Spanish clips also use "_en", and the Italian one has no suffix.
        QString buttonSuffix;
        QString privacy;
        QString regional;
        QString news;
    };
    for (const Variant& variant : std::vector<Variant>{
             {Langue::French, "clip_about_fr_627", "_en", "/ps-french", "/fr", "Neuf"},
             {Langue::UkEnglish, english, "_en", "", "/uk", QString("New")},
             {Langue::Dutch, "clip_about_nl2_739", "_nl", "/ps-dutch", "/nl", "Nieuw"},
             {Langue::Italian, "clip_about_it_839", "", "/ps-italian", "/it", "Nuovo"},
             {Langue::Spanish, "clip_about_es_937", "_en", "/ps-spanish", "/es", ""},
             {Langue::UsEnglish, english, "_en", "", "/", QString("New")},
         }) {
        SCOPED_TRACE(variant.regional);
        app.chooseLanguage(variant.langue);
        app.settle();
        // The newest request must ask for the same file in each language; the languages differ
        // only in the news element that they read from it.
        EXPECT_EQ(app.http.pending.back().address.toString(),
                  https(hosts::documentServer, "/multimedia/cameras_nvrs/cameras_nvrs_version.xml"));
        // There is no Spanish news in this file, so the Spanish page is expected to show an empty
        // text and not to fall back on another language.
        app.reply(versionFile("12.0", "<ver_new_en>New</ver_new_en><ver_new_fr>Neuf</ver_new_fr>"
                                      "<ver_new_nl>Nieuw</ver_new_nl><ver_new_it>Nuovo</ver_new_it>"));
        EXPECT_THAT(app.audit(), IsEmpty());

        app.tap(variant.clip + "/btn_about");
        EXPECT_EQ(app.text("txt_current"), "12.0");
        EXPECT_EQ(app.text("txt_nouveau"), variant.news);
        EXPECT_THAT(app.audit(), IsEmpty());

        app.tap("btn_download_new");
        for (const char* link : {"btn_terms", "btn_privacy", "btn_corvane", "btn_web"})
            app.tap(link + variant.buttonSuffix);
        // The addresses must come in the order of the taps: the download first, then the four
        // links of the loop.
        EXPECT_THAT(app.takeOpened(),
                    ElementsAre(https(hosts::documentServer, "/multimedia/cameras_nvrs/cameras_nvrs_exe.zip"),
                                https(hosts::makerSite, "/terms-conditions"),
                                https(hosts::makerSite, "/privacy-statement" + variant.privacy),
                                https(hosts::makerSite, "/"), https(hosts::regionalSite, variant.regional)));
        EXPECT_EQ(app.text("txt_instal"), "11");
        // Only the English clip serves two regions, so only there must the visible address tell
        // them apart.
        if (variant.clip == english) {
            EXPECT_EQ(app.text("txt_url_web").endsWith("/uk"), variant.langue == Langue::UkEnglish);
        }
        EXPECT_THAT(app.audit(), IsEmpty());
    }
}

TEST_F(AboutTest, TheOpenPageFollowsTheChoiceOfUkOrUsEnglish)
{
    // The page is opened once, before the loop, so each choice of language has to change a page
    // that is already on screen.
    app.tap("btn_about");
    struct Case {
        Langue langue;
        const char* path;
        const char* shown;
    };
    // The link and the text differ for US English: the button opens the site's root "/", while the
    // page shows the bare host name.
    for (const auto& [langue, path, shown] :
         {Case{Langue::UkEnglish, "/uk", "/uk"}, {Langue::UsEnglish, "/", ""}}) {
        app.chooseLanguage(langue);
        EXPECT_EQ(app.text("txt_url_web"), hosts::regionalSite + QString(shown));
        app.tap("btn_web_en");
        EXPECT_THAT(app.takeOpened(), ElementsAre(https(hosts::regionalSite, path)));
    }
}

TEST_F(AboutTest, TheUpdatePageClosesToTheAboutPageAndThatRestartsTheCheck)
{
    // Each round needs a reply of its own, because closing the about page starts a new check and
    // drops the old offer. The first tap leads from the update page to the about page, where the
    // logo stays hidden; the second, on a different button each round, closes that page and brings
    // the logo back.
    for (const char* close : {"btn_about_close", "btn_about_close2", "btn_about_close3"}) {
        app.reply(versionFile("12"));
        expectOffer(true);
        app.tap("btn_about_close");
        EXPECT_EQ(app.frame(english), 10);
        EXPECT_FALSE(app.isShown("logo_cvn"));
        app.tap(close);
        EXPECT_TRUE(app.isShown("logo_cvn"));
    }
    // Nothing has answered the check that the last close started, so the earlier offer must be
    // gone.
    expectOffer(false);
}

TEST_F(AboutTest, BothPagesHaveTheSameTopBarAndEachControlInItAnswers)
{
    static constexpr QRect topBar{0, 0, 1280, 56};
    constexpr QPointF corner{1208, 28};
    // Lists the controls in the bar that are shown and can be hit but have no listener for a tap.
    // A node belongs to the bar if its centre lies in it, so one that merely reaches into the bar
    // from below is left out.
    const auto deadControls = [this] {
        QStringList dead;
        forEachNode(app.root(), [&](const Node& node) {
            const bool inBar = topBar.contains(node.stageBox().center().toPoint());
            if (inBar && node.isTarget() && node.isShown() && !node.listensTo(Event::Tap))
                dead << pathOf(node);
        });
        return dead;
    };
    app.reply(versionFile("12"));
    app.tap("btn_about");
    EXPECT_EQ(app.frame(english), 11);
    // Kept for a comparison, pixel by pixel, with the bar of the about page once the update page
    // has closed.
    const QImage updateBar = Screen::shot(app.stage(), 1).copy(topBar);
    EXPECT_THAT(deadControls(), IsEmpty());

    // The topmost node in the corner must be the close button itself; anything lying over it would
    // take the tap.
    EXPECT_EQ(app.stage().nodeAt(corner)->name(), "btn_about_close2");
    app.tap("btn_about_close2");
    EXPECT_EQ(app.frame(english), 10);
    EXPECT_TRUE(Screen::shot(app.stage(), 1).copy(topBar) == updateBar);
    EXPECT_THAT(deadControls(), IsEmpty());
}

TEST_F(AboutTest, TheUpdatePageIsAsTallAsItsNewsAndHidesTheIntroBelowIt)
{
    // The pane ends at 68 + 612 = 680, which is why no case may end lower than that.
    constexpr QRectF pane{492, 68, 772, 612};
    constexpr QRgb ground = 0xffeef1f5;
    struct Case {
        QByteArray news;
        bool isWhole;
        // Where the page may end.
        double lowest;
        double highest;
    };
    // The repeated sentence has 18 characters. One word of news leaves a short page, 30 copies
    // (540 characters) a taller one that still shows all its text, and 1,800 copies (32,400
    // characters) more than the pane can hold, so there the page must end within 30 units of the
    // pane's bottom.
    for (const auto& [news, isWhole, lowest, highest] :
         {Case{"News", true, 68, 460}, Case{QByteArray("A new calculator. ").repeated(30), true, 460, 680},
          Case{QByteArray("A new calculator. ").repeated(1'800), false, 650, 680}}) {
        SCOPED_TRACE(news.size());
        restartOn("Windows");
        app.reply(versionFile("12", "<ver_new_en>" + news + "</ver_new_en>"));
        app.tap("btn_about");
        const auto& text = dynamic_cast<const Text&>(app.node("txt_nouveau"));
        const QRectF page = text.parent()->stageBox();
        const QRectF download = app.node("btn_download_new").stageBox();
        EXPECT_EQ(page.top(), pane.top());
        EXPECT_GT(page.bottom(), lowest);
        EXPECT_LE(page.bottom(), highest);
        // The button has to follow the text closely, so a short page cannot be a tall one with a
        // gap in the middle.
        EXPECT_LT(download.top() - text.stageBox().bottom(), 60);
        // The text is measured again at its own width and style: it fits its box in the first two
        // cases and is taller than the box in the third.
        EXPECT_EQ(Text::measure(text.text(), text.style(), text.width()).height() <= text.height(), isWhole);
        EXPECT_THAT(app.audit(), IsEmpty());

        // At scale 1 a stage unit is one pixel, so stage boxes can serve as pixel positions.
        const QImage screen = Screen::shot(app.stage(), 1);
        // Samples every seventh pixel both ways from just below the page to the pane's end. One
        // pixel of another colour means that something still shows under the page, and ASSERT
        // stops at the first instead of reporting hundreds.
        for (int y = static_cast<int>(page.bottom()) + 1; y < static_cast<int>(pane.bottom()); y += 7) {
            for (int x = static_cast<int>(pane.left()); x < static_cast<int>(pane.right()); x += 7)
                ASSERT_EQ(screen.pixel(x, y), ground) << x << ", " << y;
        }
    }
}

TEST_F(AboutTest, AnUpdateWithoutNewsShowsNoNewsBox)
{
    struct Case {
        Langue langue;
        QString clip;
        QByteArray news;
        QString heading;
        bool hasNews;
    };
    // A missing element, an empty one, one with only white space and a self-closing one all count
    // as no news. News in another language does not stand in either: English news leaves the
    // Spanish page without a box, and Spanish news does the same to the Dutch page.
    for (const auto& [langue, clip, news, heading, hasNews] : {
             Case{Langue::UkEnglish, english, "", "WHAT’S NEW", false},
             Case{Langue::UkEnglish, english, "<ver_new_en></ver_new_en>", "WHAT’S NEW", false},
             Case{Langue::UsEnglish, english, "<ver_new_en> \n\t</ver_new_en>", "WHAT’S NEW", false},
             Case{Langue::UsEnglish, english, "<ver_new_en>New</ver_new_en>", "WHAT’S NEW", true},
             Case{Langue::Spanish, "clip_about_es_937", "<ver_new_en>New</ver_new_en><ver_new_es/>",
                  "NOVEDADES", false},
             Case{Langue::Spanish, "clip_about_es_937", "<ver_new_es>Nuevo</ver_new_es>", "NOVEDADES", true},
             Case{Langue::Dutch, "clip_about_nl2_739",
                  "<ver_new_nl></ver_new_nl><ver_new_es>Nuevo</ver_new_es>", "WAT IS ER NIEUW", false},
             Case{Langue::Dutch, "clip_about_nl2_739", "<ver_new_nl>Nieuw</ver_new_nl>", "WAT IS ER NIEUW",
                  true},
         }) {
        SCOPED_TRACE(news.toStdString());
        app.chooseLanguage(langue);
        app.settle();
        app.reply(versionFile("12", news));
        app.tap("btn_about");
        const QRectF versions = app.node("txt_current").parent()->stageBox();
        const QRectF download = app.node("btn_download_new").stageBox();
        EXPECT_EQ(app.texts(clip).contains(heading), hasNews);
        // Without the box the button moves up to less than 40 units below the versions; with it
        // the gap must be at least 40.
        EXPECT_EQ(download.top() - versions.bottom() < 40, !hasNews);
        EXPECT_THAT(app.audit(), IsEmpty());
        // The first tap goes back to the about page and the second closes it, so the next language
        // starts from a closed page.
        app.tap("btn_about_close");
        app.tap("btn_about_close");
    }
}

TEST_F(AboutTest, OnlyWindowsIsOfferedAnUpdate)
{
    // The match depends on case and on position: neither "windows" nor a name that only contains
    // "Windows" further on may get an offer.
    for (const char* name : {"Linux", "windows", "Not Windows"}) {
        restartOn(name);
        app.reply(versionFile("12"));
        expectOffer(false);
    }
}

// Twelve entities, each of ten references to the one before: the last stands for a trillion. Parameter
// entities are expanded as the declarations are read; in an entity's text, a character reference stands for
// the sign that starts their references.
QByteArray laughs(bool isParameter)
{
    const QByteArray kind = isParameter ? "% " : "";
    const QByteArray reference = isParameter ? "&#37;e" : "&e";
    // The document type is left open: the caller adds what else belongs in it, such as the
    // reference to the last parameter entity, and then "]>". As e0 is empty, full expansion would
    // yield no text at all, so a limit on the length of the result alone would not notice it.
    QByteArray declarations = "<!DOCTYPE release [<!ENTITY " + kind + "e0 ''>";
    for (int level = 1; level < 12; ++level)
        declarations += "<!ENTITY " + kind + 'e' + QByteArray::number(level) + " '"
                        + (reference + QByteArray::number(level - 1) + ';').repeated(10) + "'>";
    return declarations;
}

// Only writes the label and converts nothing, so the caller must supply bytes that suit the
// encoding named, or deliberately do not.
QByteArray declaring(const QByteArray& encoding)
{
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>";
}

TEST_F(AboutTest, OnlyASoundFileWithANewerNumberOffersAnUpdate)
{
    // Every empty element takes each default of the list.
    QByteArray defaults = "<!DOCTYPE release [<!ATTLIST e";
    // With the 4,000 empty elements added below, these 1,000 defaults stand for four million
    // attributes, although the body stays under 32,768 bytes.
    for (int attribute = 0; attribute < 1000; ++attribute)
        defaults += " a" + QByteArray::number(attribute) + " CDATA ''";
    defaults += ">]>";
    // The reader compares each attribute of a tag with all the others.
    QByteArray crowded = "<release";
    // For 3,500 attributes that makes about six million pairs on a single tag.
    for (int attribute = 0; attribute < 3500; ++attribute)
        crowded += " a" + QByteArray::number(attribute) + "=''";

    // The installed version is 11, so 11.5 is newer and 11 is not. White space around the number
    // is ignored and CDATA is read, but "12 beta" and "inf" are no numbers. The version counts
    // only directly under the root: a 3 inside another element does not displace the 12, and a 12
    // inside "old" offers nothing. A file cut off in its last tag, or with a second root after it,
    // is refused although its version was complete by then.
    for (const auto& [body, isOffered] : std::vector<std::pair<QByteArray, bool>>{
             {versionFile("\n 11.5 "), true},
             {versionFile("<![CDATA[12]]>", "<other><ver_current>3</ver_current></other>"), true},
             {versionFile("11"), false},
             {versionFile(""), false},
             {versionFile("12 beta"), false},
             {versionFile("inf"), false},
             {"<release><old><ver_current>12</ver_current></old></release>", false},
             {"", false},
             {versionFile("12").chopped(4), false},
             {versionFile("12") + "<more/>", false},
             {versionFile("12", QByteArray("<a>").repeated(10'000)), false},
             {laughs(false) + "]>" + versionFile("12", "<ver_new_en>&e11;</ver_new_en>"), false},
             {laughs(true) + "%e11;]>" + versionFile("12"), false},
             {declaring("UTF-7") + laughs(false).replace("<!", "+ADwAIQ-") + "]>"
                  + versionFile("12", "<ver_new_en>&e11;</ver_new_en>"),
              false},
             {defaults + versionFile("12", QByteArray("<e/>").repeated(4000)), false},
             {"<!DOCTYPE release>" + versionFile("12"), false},
             {"<release xmlns='urn:corvane' a='1'><ver_current>12</ver_current><b c='=='/></release>", true},
             {crowded + "><ver_current>12</ver_current></release>", false},
         }) {
        SCOPED_TRACE(body.left(80).toStdString());
        // A body that the device reads, so that it is the file's guards that refuse it, not the fetcher.
        ASSERT_LE(body.size(), 32'768);
        // A fresh app for each body, so that an offer from the one before cannot pass for a result
        // of this one.
        restartOn("Windows");
        app.reply(body);
        expectOffer(isOffered);
    }
}

TEST_F(AboutTest, AFileIsReadInTheEncodingsThatItMayBeWrittenIn)
{
    struct Case {
        const char* encoding;
        bool hasMark;
        bool isDeclared;
    };
    // A byte order mark, a declaration or, for the UTF-16LE case with neither, the pattern of the
    // bytes alone must be enough to find the encoding.
    for (const auto& [encoding, hasMark, isDeclared] : {
             Case{"UTF-8", true, false},
             {"UTF-8", false, true},
             {"UTF-16LE", true, false},
             {"UTF-16LE", false, false},
             {"UTF-16BE", false, true},
             {"UTF-32LE", true, false},
             {"UTF-32BE", false, true},
             {"ISO-8859-1", false, true},
         }) {
        SCOPED_TRACE(encoding + std::to_string(hasMark) + std::to_string(isDeclared));
        // The declaration is part of the string that is encoded, so in the wide encodings it too
        // is written in wide characters and cannot be read as plain ASCII.
        QStringEncoder encoder(encoding,
                               hasMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        const QString file = (isDeclared ? declaring(encoding) : QByteArray())
                             + versionFile("12", "<ver_new_en>Été</ver_new_en>");
        restartOn("Windows");
        app.reply(encoder.encode(file));
        expectOffer(true);
        // The accented letters show that the right encoding was used; the version, being plain
        // digits, would look the same in several of them.
        EXPECT_EQ(app.text("txt_nouveau"), "Été");
    }
}

QByteArray news(const QByteArray& text)
{
    return "<ver_new_en>" + text + "</ver_new_en>";
}

// Files as makers publish them offer the update and show their news as written; a file that does not decode
// cleanly, or that is written in an encoding no maker uses, counts as no reply.
TEST_F(AboutTest, AFileIsReadAsItsMakerWroteItOrNotAtAll)
{
    // This holds more equals signs than the 64 attributes that a tag may have. Signs in comments,
    // text, CDATA and processing instructions must not count towards that bound.
    const QByteArray banner = "<!-- " + QByteArray(72, '=') + " -->";
    QByteArray links;
    // There are 22 links with three equals signs each, 66 in all, and their escaped ampersands
    // must come out as plain ones.
    for (const char* part : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
                             "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v"})
        links += "https://d.example/n?r=12&amp;p=" + QByteArray(part) + "&amp;l=en ";
    // A tag of this many attributes, whose values hold signs.
    const auto described = [](int attributes) {
        // The equals sign and the ">" inside the quotes must neither count as another attribute
        // nor end the tag: 64 attributes written this way hold 128 equals signs and still read.
        QByteArray tag = "<release";
        for (int attribute = 0; attribute < attributes; ++attribute)
            tag += " a" + QByteArray::number(attribute) + "='x=1>y'";
        return tag + "><ver_current>12</ver_current>" + news("New") + "</release>";
    };
    // The root and elements nested in it, this many deep in all.
    const auto nested = [](int depth) {
        // The root is the first level, so a depth of 256 takes 255 inner elements.
        return versionFile("12",
                           QByteArray("<a>").repeated(depth - 1) + QByteArray("</a>").repeated(depth - 1));
    };
    // The declaration names no byte order; the mark that the encoder writes in front supplies it.
    const QString crlf = QString::fromUtf8(declaring("UTF-16") + "\r\n" + banner + "\r\n<release>\r\n"
                                           + "  <ver_current>12</ver_current>\r\n  " + news("Été caméra")
                                           + "\r\n</release>\r\n");
    QStringEncoder marked("UTF-16LE", QStringConverter::Flag::WriteBom);
    // These two write no mark, so their output can be joined around bytes written by hand without
    // a mark in the middle of the file.
    QStringEncoder utf16("UTF-16LE");
    QStringEncoder utf32("UTF-32BE");
    QStringEncoder utf7("UTF-7");
    // Writes the code as four big-endian bytes, since the encoder would not pass on a value that
    // is no character: 0xDC00 becomes 00 00 DC 00. The callers use half of a surrogate pair and
    // the first value past Unicode's last, 0x10FFFF.
    const auto utf32With = [&](char32_t code) {
        return QByteArray(utf32.encode(u"<release><ver_current>12</ver_current><ver_new_en>"))
               + QByteArray::fromHex(QByteArray::number(code, 16).rightJustified(8, '0'))
               + utf32.encode(u"</ver_new_en></release>");
    };

    struct Case {
        QByteArray body;
        // No value means that the file counts as no reply; an empty string means an offer whose
        // news is empty, as for the nested elements.
        std::optional<QString> news;
    };
    // Files labelled Latin-1 are read as windows-1252, which gives the curly quotes, the dash and
    // the euro sign. The euro's literal is split because a hex escape takes in every hex digit
    // that follows, so the 99 would become part of it. Among the refused bodies, the one ending in
    // E2 82 breaks off inside a three-byte UTF-8 character after the root has closed, so bytes
    // behind the last tag matter too. The UTF-16 one holds half a surrogate pair, whose length is
    // given because its first byte is zero.
    for (const auto& [body, shown] : std::vector<Case>{
             {declaring("ISO-8859-1")
                  + versionFile("12", news("\x93PTZ\x94 cameras \x96 \x80"
                                           "99")),
              QString("“PTZ” cameras – €99")},
             {declaring("LATIN1") + versionFile("12", news("\x92s")), QString("’s")},
             {banner + versionFile("12", news("Été caméra")), QString("Été caméra")},
             {QByteArray(marked.encode(crlf)), QString("Été caméra")},
             {versionFile("12", news(QByteArray(70, '='))), QString(70, u'=')},
             {versionFile("12", news("<![CDATA[" + QByteArray(70, '=') + "]]>")), QString(70, u'=')},
             {versionFile("12", "<?note " + QByteArray(70, '=') + "?>" + news("New")), QString("New")},
             {versionFile("12", news(links)), QString(links).replace("&amp;", "&")},
             // Far past what a maker writes, the bounds of attributes and of nesting still read.
             {described(64), QString("New")},
             {nested(256), QString()},

             {declaring("US-ASCII") + versionFile("12", news("Nouvelle caméra")), std::nullopt},
             {declaring("ISO-8859-1") + versionFile("12", news("\x81")), std::nullopt},
             {declaring("windows-1252") + versionFile("12", news("\x9D")), std::nullopt},
             {versionFile("12", news("New")) + "\xE2\x82", std::nullopt},
             {QByteArray(utf16.encode(u"<release><ver_current>12</ver_current><ver_new_en>"))
                  + QByteArray("\x00\xD8", 2) + utf16.encode(u"</ver_new_en></release>"),
              std::nullopt},
             {utf32With(0x110000), std::nullopt},
             {utf32With(0xDC00), std::nullopt},
             {QByteArray(utf7.encode(QString(declaring("UTF-7") + versionFile("12", news("Été"))))),
              std::nullopt},
             {declaring("UTF-7")
                  + versionFile("12", "+ADw-ver+AF8-new+AF8-en+AD4-Injected+ADw-/ver+AF8-new+AF8-en+AD4-"),
              std::nullopt},
             {declaring("SCSU") + versionFile("12", news("New")), std::nullopt},
             {declaring("HZ-GB-2312") + versionFile("12", news("New")), std::nullopt},
             {declaring("ISO-2022-JP") + versionFile("12", news("New")), std::nullopt},
             {declaring("IMAP-mailbox-name") + versionFile("12", news("New")), std::nullopt},
             {declaring("Shift_JIS") + versionFile("12", news("New")), std::nullopt},
             {declaring("GB18030") + versionFile("12", news("New")), std::nullopt},
             // One past each bound.
             {described(65), std::nullopt},
             {nested(257), std::nullopt},
         }) {
        SCOPED_TRACE(body.left(100).toStdString());
        restartOn("Windows");
        app.reply(body);
        expectOffer(shown.has_value());
        // A failed check in expectOffer does not end the test, so the frame is looked at again
        // before reading a text that belongs to the update page.
        if (shown && app.frame(english) == 11) {
            EXPECT_EQ(app.text("txt_nouveau"), *shown);
        }
    }
}

TEST_F(AboutTest, EachByteThatWindows1252AddsToLatin1ReadsAsItsOwnCharacter)
{
    // 0 where windows-1252 leaves the byte undefined, and a file that holds it counts as no reply. The bytes
    // on either side of the range are Latin-1's own.
    static constexpr std::array<std::pair<char, char16_t>, 34> characters{{
        {'\x7F', 0x007F}, {'\x80', 0x20AC}, {'\x81', 0},      {'\x82', 0x201A}, {'\x83', 0x0192},
        {'\x84', 0x201E}, {'\x85', 0x2026}, {'\x86', 0x2020}, {'\x87', 0x2021}, {'\x88', 0x02C6},
        {'\x89', 0x2030}, {'\x8A', 0x0160}, {'\x8B', 0x2039}, {'\x8C', 0x0152}, {'\x8D', 0},
        {'\x8E', 0x017D}, {'\x8F', 0},      {'\x90', 0},      {'\x91', 0x2018}, {'\x92', 0x2019},
        {'\x93', 0x201C}, {'\x94', 0x201D}, {'\x95', 0x2022}, {'\x96', 0x2013}, {'\x97', 0x2014},
        {'\x98', 0x02DC}, {'\x99', 0x2122}, {'\x9A', 0x0161}, {'\x9B', 0x203A}, {'\x9C', 0x0153},
        {'\x9D', 0},      {'\x9E', 0x017E}, {'\x9F', 0x0178}, {'\xA0', 0x00A0},
    }};
    // The 34 entries run without a gap from 0x7F to 0xA0, and the 0 of an undefined byte doubles
    // as the sign that no offer is expected.
    for (const auto& [byte, character] : characters) {
        SCOPED_TRACE(QByteArray(1, byte).toHex().toStdString());
        restartOn("Windows");
        // The digits after the byte show that it was read alone: 0x80 must give the euro sign and
        // then 99, with nothing swallowed.
        app.reply(declaring("windows-1252") + versionFile("12", news(QByteArray(1, byte) + "99")));
        expectOffer(character != 0);
        if (character != 0 && app.frame(english) == 11) {
            EXPECT_EQ(app.text("txt_nouveau"), QChar(character) + QString("99"));
        }
    }
}

TEST_F(AboutTest, AFileThatDeclaresADocumentTypeCountsAsNoReplyInAnyEncoding)
{
    // Were the declaration obeyed, the news would read "Injected"; the version by itself would be
    // enough for an offer, so a missing offer shows that the whole file was refused.
    const QByteArray rest =
        " release [<!ENTITY news 'Injected'>]>" + versionFile("12", "<ver_new_en>&news;</ver_new_en>");
    QStringEncoder wide("UTF-32BE");
    // None of these bodies contains the plain bytes "<!DOCTYPE", so a search of the undecoded file
    // would not find the declaration. Several names for UTF-7 are tried, because refusing one
    // spelling does not cover the others.
    for (const QByteArray& body : {
             declaring("UTF-7") + "+ADwAIQ-DOCTYPE" + rest,
             declaring("UTF-7") + "+ADwAIQBEAE8AQwBUAFkAUABF-" + rest,
             declaring("UTF-7") + "+ADw-+ACE-DOCTYPE" + rest,
             declaring("utf7") + "+ADw-!DOCTYPE" + rest,
             declaring("unicode-2-0-utf-7") + "+ADw-+ACE-DOCTYPE" + rest,
             declaring("windows-65000") + "+ADwAIQ-DOCTYPE" + rest,
             // Each character is quoted from the window that starts at 0.
             declaring("SCSU") + "\x01<\x01!DOCTYPE" + rest,
             QByteArray(wide.encode(QString(declaring("UTF-32BE") + "<!DOCTYPE" + rest))),
         }) {
        SCOPED_TRACE(body.toStdString());
        restartOn("Windows");
        app.reply(body);
        expectOffer(false);
    }
}

TEST_F(AboutTest, OnlyTheLatestRequestCounts)
{
    app.tap("btn_about");
    app.tap("btn_about_close");
    // The front of the queue is the request from before the page was closed. Closing it sent a
    // newer one, so this answer comes too late and must be ignored, although it names a newer
    // version.
    app.http.pending.front().completion(versionFile("12"));
    expectOffer(false);

    app.reply(versionFile("12"));
    EXPECT_TRUE(app.isShown("clp_update")) << "the badge comes up over an open page too";
}

TEST_F(AboutTest, AReplyToAClipThatHasGoneChangesNothing)
{
    // Opening a product page and going home replaces the clip that sent the first request. Its
    // answer must neither reach the old clip nor raise the badge on the new one.
    app.openPage("cam2");
    app.goHome();
    app.http.pending.front().completion(versionFile("12"));
    expectOffer(false);
}

TEST_F(AboutTest, AVersionOnALineOfItsOwnIsStillDrawn)
{
    // Restarts the app for each version, so that the second size is measured on a new text and not
    // on one that the first has already shrunk.
    const auto drawnSize = [this](const QByteArray& version) {
        app.restart();
        app.tick(1);
        app.reply(versionFile(version, "<ver_new_en>\n</ver_new_en>"));
        app.tap("btn_about");
        EXPECT_THAT(app.audit(), IsEmpty());
        return dynamic_cast<Text&>(app.node("txt_current")).textSize();
    };
    // If the line breaks around the number stayed in the text, it would need three lines and be
    // drawn smaller to fit its box.
    EXPECT_EQ(drawnSize("\n    12.5\n"), drawnSize("12.5"));
}

TEST_F(AboutTest, LongTextsStayPlainAndInsideThePage)
{
    // A version of 200 nines is still a number above 11, so the update page opens and has to fit
    // it in. The escaped "<b>" is part of the news and must appear as characters, not turn the
    // text bold.
    app.reply(versionFile(QByteArray("9").repeated(200),
                          "<ver_new_en>&lt;b>Bold" + QByteArray("word ").repeated(6000) + "</ver_new_en>"));
    app.tap("btn_about");
    EXPECT_TRUE(app.text("txt_nouveau").startsWith("<b>Bold"));
    EXPECT_THAT(app.audit(), IsEmpty());
}

} // namespace
} // namespace corvane
