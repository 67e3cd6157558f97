/*
 * Opens recorder pages in their languages and holds them against tables of expected values:
 * captions, class names, fading pictures, ordering notes, part numbers, pagers and diagrams. The
 * language is chosen before the page, then tabs and buttons are tapped by name, and texts, frames,
 * boxes and the clip_lock are read back. The two tests that go by a page's record build the names
 * of its buttons from the shared table of pages, so a wrong key or number there fails in both.
 * Others spell out the names they tap. For pop-ups, frame 2 means open and frame 1 closed; for
 * pagers the frame is the page.
 */
#include "catalogue/hosts.h"
#include "look/table.h"
#include "scene/text.h"
#include "scene/tree.h"
#include "testing.h"

namespace corvane {
namespace {

// What differs between the recorders in the names on their pages. The tests put button and field
// names together from these parts instead of listing each name.
struct Page {
    // The key that openPage takes, and the column by which rowOf finds the record.
    const char* entry;
    // Goes into the names of the picture and of two buttons: nxl_pe gives mc_nxl_pe,
    // bt_qr_mc_nxl_pe and bt_ref_nxl_pe.
    const char* key;
    // Not a count of tabs but the number that ends the names of the tab buttons: the third tab of
    // rec1 is bt3_26. Recorders may share a number, as rec5 and rec6 share 30.
    int tabs;
    // Of the caption fields on the translated pages; the English ones end in "00".
    const char* captions;
    // The datasheet button ends in "_fr" on the French, Dutch and Spanish pages.
    bool frenchButton;
};
// clang-format off
const Page pages[]{
    {"rec1", "nxl_pe", 26, "01", true},  {"rec2", "nxl_se", 27, "01", true},
    {"rec3", "nxl_xe", 28, "01", true},  {"rec4", "nxl_sw", 29, "01", true},
    {"rec5", "qunos0", 30, "01", false}, {"rec6", "zok", 30, "01", false},
    {"rec7", "ziwic6", 31, "01", false}, {"rec8", "vcdtt8", 32, "01", false},
    {"rec9", "qoso9", 33, "01", false},  {"rec10", "zejq5", 34, "01", false},
    {"rec11", "qzav9", 34, "00", false}, {"rec12", "kkvo5", 34, "00", false},
    {"rec13", "otxg", 34, "00", false},  {"rec14", "otx", 34, "00", false},
    {"rec15", "otxe", 34, "00", false},
};
// clang-format on

class RecorderPageTest : public AppTest {
protected:
    // openPage is given no language, so the one chosen just before decides in which edition the
    // page comes up.
    void open(Langue langue, const QString& key)
    {
        app.chooseLanguage(langue);
        app.openPage(key);
    }

    // The least room between the lines of a table's cell and the rules of its row, over the tab.
    double roomAroundCellLines() const
    {
        // With no shown cell the largest double comes back unchanged, so the figure has a meaning
        // only on a tab with a table.
        double least = std::numeric_limits<double>::max();
        forEachNode(app.page(), [&](const Node& node) {
            const auto* cell = dynamic_cast<const Text*>(&node);
            // A cell is a text that sits directly in a table. The height that its lines leave free
            // is taken as half above and half below: lines of 30 in a row of 44 leave 7 on each
            // side.
            if (cell && node.isShown() && dynamic_cast<const Table*>(node.parent()))
                least = std::min(least, (node.stageBox().height() - cell->textSize().height()) / 2);
        });
        return least;
    }

    // The path has to bring its own leading slash, as none is put in after the server.
    static QString address(const QString& scheme, const QString& path)
    {
        return scheme + "://" + hosts::documentServer + path;
    }
};

// Checks in five languages that the captions, the datasheet button and the five tab buttons carry
// the names that follow from the record. Recorders whose key begins with "otx" are opened in UK
// English only.
TEST_F(RecorderPageTest, EachPageNamesItsButtonsAndCaptionsItsTabsAsItsRecordSays)
{
    // clang-format off
    const std::pair<Langue, QStringList> captionsIn[]{
        {Langue::UkEnglish, {"Description", "Features", "Ordering info", "Dimensions", "Diagram"}},
        {Langue::French, {"Description", "Fonctions", "Commande", "Dimensions", "Schémas"}},
        {Langue::Dutch, {"Omschrijving", "Kenmerken", "Bestellen", "Afmetingen", "Diagram"}},
        {Langue::Italian, {"Descrizione", "Caratteristiche", "Ordinazione", "Dimensioni", "Schema"}},
        {Langue::Spanish, {"Descripción", "Características", "Pedidos", "Dimensiones", "Diagramas"}},
    };
    // clang-format on
    const QStringList vigilonCaptions{"Description", "Features", "Ordering info", "Diagram", "Comparison"};
    for (const auto& [langue, captions] : captionsIn) {
        const bool isEnglish = langue == Langue::UkEnglish;
        for (const Page& page : pages) {
            // True for otxg, otx and otxe. These pages have captions of their own and a list of
            // supported cameras.
            const bool isVigilon = QString(page.key).startsWith("otx");
            if (isVigilon && !isEnglish)
                continue;
            open(langue, page.entry);
            // In French the first caption of rec1 is in txt_menu1_01, in English in txt_menu1_00.
            // rec11 has "00" in its record and so keeps that ending in each language.
            const QString suffix = isEnglish ? "00" : page.captions;
            QStringList shown;
            // The fields skip a number: the caption of the fifth tab is in the field numbered 6.
            for (const char* field : {"1", "2", "3", "4", "6"})
                shown << app.text(QString("txt_menu%1_%2").arg(field, suffix));
            // The Vigilon pages have no "Dimensions"; their fourth tab is the diagram and the
            // fifth a comparison.
            EXPECT_EQ(shown, isVigilon ? vigilonCaptions : captions) << page.entry << ' ' << suffix;
            if (isVigilon) {
                EXPECT_EQ(app.text("txt_vigilon_list"), "VIGILON Supported IP Cameras") << page.entry;
            }
            // Both the record and the language decide. rec1 has bt_qr_mc_nxl_pe_fr in French,
            // Dutch and Spanish but bt_qr_mc_nxl_pe in Italian and English, and rec5 goes without
            // the ending everywhere.
            const bool endsInFr = page.frenchButton && langue != Langue::Italian && !isEnglish;
            EXPECT_TRUE(app.isShown(QString("bt_qr_mc_") + page.key + (endsInFr ? "_fr" : ""))) << page.entry;
            // Goes down from 5, so that each tap has to change the frame. Going up, the tap on tab
            // 1 would prove nothing on a page that already stands on frame 1.
            for (int tab = 5; tab >= 1; --tab) {
                app.tap(QString("bt%1_%2").arg(tab).arg(page.tabs));
                EXPECT_EQ(app.page().currentFrame(), tab) << page.entry;
            }
        }
    }
}

// Unlike the test above, this one has a row for each pair of recorder and language, because class
// names and opacities cannot be worked out from the record. rec10, for one, is
// copiezejq5_16_content_es_1028 in Spanish but zejq5_16_content_fr_732 in French.
TEST_F(RecorderPageTest, EachPageHasItsClassFadesItsPictureAndOffersItsReferenceAsItsRecordSays)
{
    using enum Langue;
    struct Row {
        const char* entry;
        Langue langue;
        const char* className;
        // Of the picture on tabs 1 to 5, in that order. They can differ by language: on the second
        // tab of rec5 it is at 1 in UK English and Dutch, and at 0.1 in the other three.
        std::vector<double> opacities;
        // Whether the third tab offers the button to the reference sheet.
        bool reference;
    };
    // clang-format off
    const Row rows[]{
        {"rec1", UkEnglish, "nexalorpe_content_uk_567", {0.1, 0.1, 1, 0, 0}, true},
        {"rec1", French, "nexalorpe_content_fr_711", {0.1, 0.1, 1, 0, 0}, true},
        {"rec1", Spanish, "nexalorpe_content_es_1010", {0.1, 0.1, 1, 0, 0}, true},
        {"rec1", Italian, "nexalorpe_content_it_912", {0.1, 0.1, 1, 0, 0}, true},
        {"rec1", Dutch, "nexalorpe_content_nl_814", {0.1, 0.1, 1, 0, 0}, true},
        {"rec2", UkEnglish, "nexalorse_content_uk_574", {0.1, 0.1, 1, 0, 0}, true},
        {"rec2", French, "nexalorse_content_fr_712", {0.1, 0.1, 1, 0, 0}, true},
        {"rec2", Spanish, "nexalorse_content_es_1011", {0.1, 0.1, 1, 0, 0}, true},
        {"rec2", Italian, "nexalorse_content_it_913", {0.1, 0.1, 1, 0, 0}, true},
        {"rec2", Dutch, "nexalorse_content_nl_815", {0.1, 0.1, 1, 0, 0}, true},
        {"rec3", UkEnglish, "nexalorxe_content_uk_577", {0.1, 0.1, 1, 0, 0}, true},
        {"rec3", French, "nexalorxe_content_fr_714", {0.1, 0.1, 1, 0, 0}, true},
        {"rec3", Spanish, "nexalorxe_content_es_1012", {0.1, 0.1, 1, 0, 0}, true},
        {"rec3", Italian, "nexalorxe_content_it_914", {0.1, 0.1, 1, 0, 0}, true},
        {"rec3", Dutch, "nexalorxe_content_nl_816", {0.1, 0.1, 1, 0, 0}, true},
        {"rec4", UkEnglish, "nexalorsw_content_uk_580", {0.1, 0.1, 1, 1, 0}, false},
        {"rec4", French, "nexalorsw_content_fr_716", {0.1, 0.1, 1, 1, 0}, false},
        {"rec4", Spanish, "nexalorsw_content_es_1013", {0.1, 0.1, 1, 1, 0}, false},
        {"rec4", Italian, "nexalorsw_content_it_915", {0.1, 0.1, 1, 1, 0}, false},
        {"rec4", Dutch, "nexalorsw_content_nl_817", {0.1, 0.1, 1, 1, 0}, false},
        {"rec5", UkEnglish, "qunos0_content_uk_583", {1, 1, 1, 0, 0}, true},
        {"rec5", French, "qunos0_content_fr_718", {1, 0.1, 1, 0, 0}, true},
        {"rec5", Spanish, "qunos0_content_es_1015", {1, 0.1, 1, 0, 0}, true},
        {"rec5", Italian, "qunos0_content_it_917", {1, 0.1, 1, 0, 0}, true},
        {"rec5", Dutch, "qunos0_content_nl_819", {1, 1, 1, 0, 0}, true},
        {"rec6", UkEnglish, "zok_content_uk_587", {1, 1, 1, 0, 0}, true},
        {"rec6", French, "zok_content_fr_720", {1, 0.1, 1, 0, 0}, true},
        {"rec6", Spanish, "zok_content_es_1017", {1, 0.1, 1, 0, 0}, true},
        {"rec6", Italian, "zok_content_it_919", {1, 0.1, 1, 0, 0}, true},
        {"rec6", Dutch, "zok_content_nl_821", {1, 1, 1, 0, 0}, true},
        {"rec7", UkEnglish, "ziwic6_content_uk_596", {1, 1, 1, 0, 0}, true},
        {"rec7", French, "ziwic6_content_fr_726", {1, 0.1, 1, 0, 0}, true},
        {"rec7", Spanish, "ziwic6_content_es_1022", {1, 0.1, 1, 0, 0}, true},
        {"rec7", Italian, "ziwic6_content_it_924", {1, 0.1, 1, 0, 0}, true},
        {"rec7", Dutch, "ziwic6_content_nl_826", {1, 1, 1, 0, 0}, true},
        {"rec8", UkEnglish, "vcdtt8_content_uk_600", {1, 1, 1, 0, 0}, true},
        {"rec8", French, "vcdtt8_content_fr_728", {1, 0.1, 1, 0, 0}, true},
        {"rec8", Spanish, "vcdtt8_content_es_1024", {1, 0.1, 1, 0, 0}, true},
        {"rec8", Italian, "vcdtt8_content_it_926", {1, 0.1, 1, 0, 0}, true},
        {"rec8", Dutch, "vcdtt8_content_nl_828", {1, 1, 1, 0, 0}, true},
        {"rec9", UkEnglish, "qoso9_content_uk_604", {0.1, 0.1, 1, 0, 0}, false},
        {"rec9", French, "qoso9_content_fr_730", {1, 0.1, 1, 0, 0}, false},
        {"rec9", Dutch, "qoso9_content_nl_830", {1, 0.1, 1, 0, 0}, false},
        {"rec9", Italian, "qoso9_content_it_928", {1, 0.1, 1, 0, 0}, false},
        {"rec9", Spanish, "qoso9_content_es_1026", {0.1, 0.1, 1, 0, 0}, false},
        {"rec10", UkEnglish, "zejq5_16_content_uk_607", {0.1, 0.1, 1, 0, 0}, false},
        {"rec10", French, "zejq5_16_content_fr_732", {1, 0.1, 1, 0, 0}, false},
        {"rec10", Dutch, "zejq5_16_content_nl_832", {1, 0.1, 1, 0, 0}, false},
        {"rec10", Italian, "zejq5_16_content_it_930", {1, 0.1, 1, 0, 0}, false},
        {"rec10", Spanish, "copiezejq5_16_content_es_1028", {1, 0.1, 1, 0, 0}, false},
        {"rec11", UkEnglish, "qzav9_content_uk_610", {0.1, 0.1, 1, 0, 0}, false},
        {"rec11", French, "qzav9_content_fr_734", {0.1, 0.1, 1, 0, 0}, false},
        {"rec11", Dutch, "qzav9_content_nl_834", {1, 0.1, 1, 0, 0}, false},
        {"rec11", Italian, "qzav9_content_it_932", {0.1, 0.1, 1, 0, 0}, false},
        {"rec11", Spanish, "qzav9_content_es_1030", {0.1, 0.1, 1, 0, 0}, false},
        {"rec12", UkEnglish, "kkvo5_16_content_uk_613", {0.1, 0.1, 1, 0, 0}, false},
        {"rec12", French, "kkvo5_16_content_fr_736", {0.1, 0.1, 1, 0, 0}, false},
        {"rec12", Dutch, "kkvo5_16_content_nl_836", {1, 0.1, 1, 0, 0}, false},
        {"rec12", Italian, "kkvo5_16_content_it_934", {0.1, 0.1, 1, 0, 0}, false},
        {"rec12", Spanish, "kkvo5_16_content_es_1032", {0.1, 0.1, 1, 0, 0}, false},
        {"rec13", UkEnglish, "otxg_content_uk_615", {0.1, 0.1, 1, 0, 0}, false},
        {"rec14", UkEnglish, "otx_content_uk_618", {1, 0.1, 1, 0, 0}, false},
        {"rec15", UkEnglish, "otxe_content_uk_621", {1, 0.1, 1, 0, 0}, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        open(row.langue, row.entry);
        EXPECT_EQ(app.page().className(), row.className) << row.entry;
        // Gives the tab number and the key from which the names below are built, so each entry in
        // the rows needs a record among the pages.
        const Page& page = rowOf(pages, QString(row.entry), &Page::entry, "pages");
        std::vector<double> seen;
        for (int tab = 1; tab <= 5; ++tab) {
            app.tap(QString("bt%1_%2").arg(tab).arg(page.tabs));
            seen.push_back(app.node(QString("mc_") + page.key).opacity());
            // The reference button is looked for while its own tab is shown, so this check has to
            // stay inside the walk over the tabs.
            if (tab == 3) {
                EXPECT_EQ(app.isShown(QString("bt_ref_") + page.key), row.reference) << row.className;
            }
        }
        // All five values are compared at once, and a failure prints both lists, so the place of
        // the wrong value tells the tab.
        EXPECT_EQ(seen, row.opacities) << row.className;
    }
}

// Chooses French before it taps the tile, then shows that the page, its captions and its documents
// are English although the app's language stays French.
TEST_F(RecorderPageTest, VigilonPageReachedInFrenchStaysEnglishAndOpensTheUkDatasheet)
{
    app.showFamily(Family::Vigilon);
    app.chooseLanguage(Langue::French);
    app.tap("btn_2vg");
    // Stops the test if the language has changed, since English captions would then say nothing
    // about a page reached in French.
    ASSERT_EQ(app.state().langue, Langue::French);
    EXPECT_EQ(app.text("txt_menu4_00"), "Diagram");
    EXPECT_EQ(app.text("txt_menu6_00"), "Comparison");

    app.tap("bt_qr_mc_otx");
    // ElementsAre allows no further entry, so the tap has to open this one document and nothing
    // else.
    EXPECT_THAT(app.takeOpened(), ElementsAre(address("https", "/pdfs/cctv/English-vigilon-otx.pdf")));

    // The way leads from the second tab to the last page of its pager, into the analytics, on to a
    // further view there, and to that view's datasheet button. Each button is reached through the
    // one before, so the order matters.
    for (const char* button : {"bt2_34", "bt5_34f", "bt_analytics", "bt31_2", "btds_fencewatch"})
        app.tap(button);
    // The earlier datasheet is no longer in the list, as the first takeOpened took it out.
    EXPECT_THAT(app.takeOpened(), ElementsAre(address("https", "/pdfs/cctv/English-fencewatch.pdf")));
}

// Both editions go through the same page, tab and button of rec1; only the chosen language decides
// which note and which sheet appear.
TEST_F(RecorderPageTest, UkAndUsEachGetTheirOwnNoteAndReferenceSheet)
{
    for (const bool us : {false, true}) {
        open(us ? Langue::UsEnglish : Langue::UkEnglish, "rec1");
        app.tap("bt3_26");
        EXPECT_EQ(app.isShown("clp_qnnvrperef_uk"), !us);
        EXPECT_EQ(app.isShown("clp_qnnvrperef_us"), us);
        // The US edition has this note in addition, with no counterpart in the UK one.
        EXPECT_EQ(app.isShown("clp_cache_us"), us);

        app.tap("bt_ref_nxl_pe");
        // Exactly one of the two sheets opens: in the UK edition the _uk clip goes to frame 2 and
        // the _us clip stays on 1, and the other way round in the US.
        EXPECT_EQ(app.frame("clip_ref_nxl_pe_uk"), us ? 1 : 2);
        EXPECT_EQ(app.frame("clip_ref_nxl_pe_us"), us ? 2 : 1);
        // While the sheet is open it holds the lock and clp_onvif is hidden. Closing it has to
        // undo both, which the last two checks confirm.
        EXPECT_EQ(app.state().clip_lock, 1);
        EXPECT_FALSE(app.isShown("clp_onvif"));

        app.tap("bt_fermer");
        EXPECT_EQ(app.state().clip_lock, 0);
        EXPECT_TRUE(app.isShown("clp_onvif"));
    }
}

// The sheet of rec6 behaves unlike that of rec1: it takes no lock, and closing it does not bring
// up clp_onvif.
TEST_F(RecorderPageTest, TorvexReferenceSheetTouchesNothingAndWaitsOnItsTab)
{
    open(Langue::French, "rec6");
    app.tap("bt3_30");
    app.tap("bt_ref_zok");
    EXPECT_EQ(app.state().clip_lock, 0);

    // Leaving the tab hides the sheet with its close button but does not close it. Back on the
    // third tab it can be closed without a new tap on bt_ref_zok.
    app.tap("bt2_30");
    EXPECT_FALSE(app.isShown("bt_fermer"));
    app.tap("bt3_30");
    // Names the clip as well as the button, so that the close button of this sheet is tapped and
    // not another of the same name.
    app.tap("clip_ref_zok_724/bt_fermer");
    EXPECT_EQ(app.frame("clip_ref_zok"), 1);
    EXPECT_FALSE(app.isShown("clp_onvif"));
}

// Each row gives the titles of the notes in the order in which the page has to show them. The same
// walk also checks that the tab passes the audit and keeps clear of the documents below it.
TEST_F(RecorderPageTest, OrderingInfoShowsEveryNoteInEveryEdition)
{
    const struct {
        Langue langue;
        QString entry;
        QString tab;
        QStringList notes;
    } cases[]{
        // clang-format off
        {Langue::UkEnglish, "rec1", "bt3_26", {"Completing the part number", "Compatible cameras", "12 drive bays", "RAID 5 and 6"}},
        {Langue::UkEnglish, "rec2", "bt3_27", {"Completing the part number", "Compatible cameras", "4 drive bays"}},
        {Langue::UkEnglish, "rec3", "bt3_28", {"Completing the part number", "Compatible cameras", "2 drive bays"}},
        {Langue::UkEnglish, "rec4", "bt3_29", {"How to order", "Compatible cameras", "RAID 5 and 6"}},
        {Langue::UkEnglish, "rec5", "bt3_30", {"How to order", "Compatible cameras", "8 drive bays"}},
        {Langue::UkEnglish, "rec6", "bt3_30", {"How to order", "Compatible cameras", "2 drive bays"}},
        {Langue::UkEnglish, "rec7", "bt3_31", {"How to order", "Compatible cameras", "4 drive bays"}},
        {Langue::UkEnglish, "rec8", "bt3_32", {"How to order", "Compatible cameras", "8 drive bays"}},
        {Langue::UkEnglish, "rec9", "bt3_33", {"Compatible cameras", "8 MP on the first channel only", "IP cameras too", "Video over coax", "Internal drive"}},
        {Langue::UkEnglish, "rec10", "bt3_34", {"Compatible cameras", "8 MP on the first channel only", "IP cameras too", "Video over coax", "2 drive bays"}},
        {Langue::UkEnglish, "rec11", "bt3_34", {"Compatible cameras", "Video over coax", "Internal drive"}},
        {Langue::UkEnglish, "rec12", "bt3_34", {"Compatible cameras", "Video over coax", "Internal drive"}},
        {Langue::UkEnglish, "rec13", "bt3_34", {"Supported IP cameras", "Internal drive"}},
        {Langue::UkEnglish, "rec14", "bt3_34", {"Supported IP cameras", "4 drive bays", "RAID 5 and 6"}},
        {Langue::UkEnglish, "rec15", "bt3_34", {"Supported IP cameras", "8 drive bays", "RAID 5 and 6"}},
        {Langue::French, "rec1", "bt3_26", {"Compléter la référence", "Caméras compatibles", "12 baies de disques", "RAID 5 et 6"}},
        {Langue::French, "rec2", "bt3_27", {"Compléter la référence", "Caméras compatibles", "4 baies de disques"}},
        {Langue::French, "rec3", "bt3_28", {"Compléter la référence", "Caméras compatibles", "2 baies de disques"}},
        {Langue::French, "rec4", "bt3_29", {"Pour commander", "Caméras compatibles", "RAID 5 et 6"}},
        {Langue::French, "rec5", "bt3_30", {"Pour commander", "Caméras compatibles", "8 baies de disques"}},
        {Langue::French, "rec6", "bt3_30", {"Pour commander", "Caméras compatibles", "2 baies de disques"}},
        {Langue::French, "rec7", "bt3_31", {"Pour commander", "Caméras compatibles", "4 baies de disques"}},
        {Langue::French, "rec8", "bt3_32", {"Pour commander", "Caméras compatibles", "8 baies de disques"}},
        {Langue::French, "rec9", "bt3_33", {"Caméras compatibles", "8 MP sur le premier canal", "Les caméras IP aussi", "Vidéo sur coaxial", "Disque interne"}},
        {Langue::French, "rec10", "bt3_34", {"Caméras compatibles", "8 MP sur le premier canal", "Les caméras IP aussi", "Vidéo sur coaxial", "2 baies de disques"}},
        {Langue::French, "rec11", "bt3_34", {"Caméras compatibles", "Vidéo sur coaxial", "Disque interne"}},
        {Langue::French, "rec12", "bt3_34", {"Caméras compatibles", "Vidéo sur coaxial", "Disque interne"}},
        {Langue::Dutch, "rec1", "bt3_26", {"Het artikelnummer aanvullen", "Compatibele camera’s", "12 schijfposities", "RAID 5 en 6"}},
        {Langue::Dutch, "rec2", "bt3_27", {"Het artikelnummer aanvullen", "Compatibele camera’s", "4 schijfposities"}},
        {Langue::Dutch, "rec3", "bt3_28", {"Het artikelnummer aanvullen", "Compatibele camera’s", "2 schijfposities"}},
        {Langue::Dutch, "rec4", "bt3_29", {"Zo bestelt u", "Compatibele camera’s", "RAID 5 en 6"}},
        {Langue::Dutch, "rec5", "bt3_30", {"Zo bestelt u", "Compatibele camera’s", "8 schijfposities"}},
        {Langue::Dutch, "rec6", "bt3_30", {"Zo bestelt u", "Compatibele camera’s", "2 schijfposities"}},
        {Langue::Dutch, "rec7", "bt3_31", {"Zo bestelt u", "Compatibele camera’s", "4 schijfposities"}},
        {Langue::Dutch, "rec8", "bt3_32", {"Zo bestelt u", "Compatibele camera’s", "8 schijfposities"}},
        {Langue::Dutch, "rec9", "bt3_33", {"Compatibele camera’s", "8 MP alleen op het eerste kanaal", "Ook IP-camera’s", "Video via coax", "Interne schijf"}},
        {Langue::Dutch, "rec10", "bt3_34", {"Compatibele camera’s", "8 MP alleen op het eerste kanaal", "Ook IP-camera’s", "Video via coax", "2 schijfposities"}},
        {Langue::Dutch, "rec11", "bt3_34", {"Compatibele camera’s", "Video via coax", "Interne schijf"}},
        {Langue::Dutch, "rec12", "bt3_34", {"Compatibele camera’s", "Video via coax", "Interne schijf"}},
        {Langue::Italian, "rec1", "bt3_26", {"Come completare il codice", "Telecamere compatibili", "12 vani per dischi", "RAID 5 e 6"}},
        {Langue::Italian, "rec2", "bt3_27", {"Come completare il codice", "Telecamere compatibili", "4 vani per dischi"}},
        {Langue::Italian, "rec3", "bt3_28", {"Come completare il codice", "Telecamere compatibili", "2 vani per dischi"}},
        {Langue::Italian, "rec4", "bt3_29", {"Come ordinare", "Telecamere compatibili", "RAID 5 e 6"}},
        {Langue::Italian, "rec5", "bt3_30", {"Come ordinare", "Telecamere compatibili", "8 vani per dischi"}},
        {Langue::Italian, "rec6", "bt3_30", {"Come ordinare", "Telecamere compatibili", "2 vani per dischi"}},
        {Langue::Italian, "rec7", "bt3_31", {"Come ordinare", "Telecamere compatibili", "4 vani per dischi"}},
        {Langue::Italian, "rec8", "bt3_32", {"Come ordinare", "Telecamere compatibili", "8 vani per dischi"}},
        {Langue::Italian, "rec9", "bt3_33", {"Telecamere compatibili", "8 MP solo sul primo canale", "Anche telecamere IP", "Video su coassiale", "Disco interno"}},
        {Langue::Italian, "rec10", "bt3_34", {"Telecamere compatibili", "8 MP solo sul primo canale", "Anche telecamere IP", "Video su coassiale", "2 vani per dischi"}},
        {Langue::Italian, "rec11", "bt3_34", {"Telecamere compatibili", "Video su coassiale", "Disco interno"}},
        {Langue::Italian, "rec12", "bt3_34", {"Telecamere compatibili", "Video su coassiale", "Disco interno"}},
        {Langue::Spanish, "rec1", "bt3_26", {"Cómo completar la referencia", "Cámaras compatibles", "12 bahías de disco", "RAID 5 y 6"}},
        {Langue::Spanish, "rec2", "bt3_27", {"Cómo completar la referencia", "Cámaras compatibles", "4 bahías de disco"}},
        {Langue::Spanish, "rec3", "bt3_28", {"Cómo completar la referencia", "Cámaras compatibles", "2 bahías de disco"}},
        {Langue::Spanish, "rec4", "bt3_29", {"Cómo hacer el pedido", "Cámaras compatibles", "RAID 5 y 6"}},
        {Langue::Spanish, "rec5", "bt3_30", {"Cómo hacer el pedido", "Cámaras compatibles", "8 bahías de disco"}},
        {Langue::Spanish, "rec6", "bt3_30", {"Cómo hacer el pedido", "Cámaras compatibles", "2 bahías de disco"}},
        {Langue::Spanish, "rec7", "bt3_31", {"Cómo hacer el pedido", "Cámaras compatibles", "4 bahías de disco"}},
        {Langue::Spanish, "rec8", "bt3_32", {"Cómo hacer el pedido", "Cámaras compatibles", "8 bahías de disco"}},
        {Langue::Spanish, "rec9", "bt3_33", {"Cámaras compatibles", "8 MP solo en el primer canal", "También cámaras IP", "Vídeo por coaxial", "Disco interno"}},
        {Langue::Spanish, "rec10", "bt3_34", {"Cámaras compatibles", "8 MP solo en el primer canal", "También cámaras IP", "Vídeo por coaxial", "2 bahías de disco"}},
        {Langue::Spanish, "rec11", "bt3_34", {"Cámaras compatibles", "Vídeo por coaxial", "Disco interno"}},
        {Langue::Spanish, "rec12", "bt3_34", {"Cámaras compatibles", "Vídeo por coaxial", "Disco interno"}},
        // clang-format on
    };
    for (const auto& each : cases) {
        const bool english = each.langue == Langue::UkEnglish;
        // A row for UK English is run for the US edition too, with the same notes expected in
        // both. Rows in other languages are run once.
        for (const Langue edition :
             english ? std::vector{Langue::UkEnglish, Langue::UsEnglish} : std::vector{each.langue}) {
            open(edition, each.entry);
            app.tap(each.tab);
            QStringList shown;
            // Taken by value, because the text is changed before it is compared.
            for (QString text : app.texts(app.page().className())) {
                // A figure may be held to its unit by a no-break space.
                text.replace(QChar::Nbsp, ' ');
                // Picks out the expected titles in the order in which the page gives them and
                // passes over all other texts. A missing note, a repeated one or a wrong order
                // therefore shows in the comparison below, while an additional note does not.
                if (each.notes.contains(text))
                    shown << text;
            }
            EXPECT_EQ(shown, each.notes) << each.entry << " in " << languageCode(blockOf(edition));
            EXPECT_THAT(app.audit(), IsEmpty()) << each.entry;
            // Here 16 is the least room allowed, since tabs with few notes may end higher up.
            EXPECT_GE(app.gapAboveDocuments(), 16) << each.entry;
        }
    }
}

// Words wrap differently in each language, so the tables of both recorders are measured in all six
// editions.
TEST_F(RecorderPageTest, OrderingTableLeavesRoomAroundWrappedCells)
{
    for (const Langue langue : {Langue::UkEnglish, Langue::UsEnglish, Langue::French, Langue::Italian,
                                Langue::Spanish, Langue::Dutch}) {
        for (const auto& [entry, tab] : {std::pair{"rec9", "bt3_33"}, std::pair{"rec10", "bt3_34"}}) {
            open(langue, entry);
            app.tap(tab);
            // The tightest cell on the page decides. Two lines of 15 need a row of at least 42 to
            // keep 6 above and 6 below.
            EXPECT_GE(roomAroundCellLines(), 6) << entry << " in " << languageCode(blockOf(langue));
            EXPECT_THAT(app.audit(), IsEmpty()) << entry;
        }
    }
}

// Opens the reference sheet from the ordering tab and reads its texts in order: the lead, then
// what has to follow it at once.
TEST_F(RecorderPageTest, GuidesGiveEachPartNumberWholeAndOnce)
{
    const struct {
        Langue langue;
        QString entry;
        QString tab;
        QString button;
        // The clip whose texts are read. On rec1 in UK English its name ends in _uk, while the
        // other three carry no edition.
        QString guide;
        // The whole sentence as shown; a single changed character means that it is not found.
        QString lead;
        // The texts right after the lead: a heading, then either the beginnings of part numbers or
        // the numbers of channels.
        QStringList headings;
        // Shown in one text only.
        QString partNumber;
    } cases[]{
        // clang-format off
        {Langue::UkEnglish, "rec1", "bt3_26", "bt_ref_nxl_pe", "clip_ref_nxl_pe_uk",
         "Only the beginning of each part number is given here; your distributor can give you the rest.",
         {"Part number begins with", "QRVWV41D", "KLEMN30L", "KFECN655K"}, "QRVWV41D"},
        {Langue::Dutch, "rec3", "bt3_28", "bt_ref_nxl_xe", "clip_ref_nxl_xe",
         "Hier staat alleen het begin van elk artikelnummer; uw distributeur kan u de rest geven.",
         {"Artikelnummer begint met", "ZVCOJ44F", "VCTEJ60K"}, "VCTEJ60K"},
        {Langue::Spanish, "rec6", "bt3_30", "bt_ref_zok", "clip_ref_zok",
         "Indique VQWud9fg1 y el número de canales que necesita.",
         {"Canales", "4", "8", "16"}, "VQWud9fg1"},
        {Langue::UsEnglish, "rec7", "bt3_31", "bt_ref_ziwic6", "clip_ref_ziwic6",
         "Specify QWWoz7if8 with the number of channels that you need.",
         {"Channels", "8", "16", "32"}, "QWWoz7if8"},
        // clang-format on
    };
    for (const auto& each : cases) {
        open(each.langue, each.entry);
        app.tap(each.tab);
        app.tap(each.button);
        const QStringList shown = app.texts(each.guide);
        // Gives -1 when the lead is not there. The check below then ends the test and prints all
        // texts found, since lead + 1 would be 0 and the comparison would start at the wrong text.
        const qsizetype lead = shown.indexOf(each.lead);
        ASSERT_GE(lead, 0) << each.guide << shown.join(" | ").toStdString();
        EXPECT_EQ(shown.mid(lead + 1, each.headings.size()), each.headings) << each.guide;
        // The filter keeps each text that contains the number, whether alone or within a sentence.
        // On rec6 it finds VQWud9fg1 in the lead and must find it nowhere else; on rec1 QRVWV41D
        // is an entry under the heading.
        EXPECT_EQ(shown.filter(each.partNumber).size(), 1) << each.guide;
        // No text may contain two dots in a row, which would suggest a number cut short.
        EXPECT_EQ(shown.filter("..").size(), 0) << each.guide;
    }
}

// Each button has to bring the pager to the frame of its own number. The last row does the same
// for the views of a diagram, which are buttons of another pattern.
TEST_F(RecorderPageTest, PagerButtonsLeadToTheirPagesFromAnyPage)
{
    const struct {
        Langue langue;
        QString entry;
        QString tab;
        QString pager;
        // The page number goes in for %1, so the fourth page of rec6 has bt4_30f. The number at
        // the end need not be that of the tab: rec7 has the tab bt2_31, but its pager has bt1_30f
        // in Spanish and bt1_31f in French.
        QString buttons;
        int pages;
    } cases[]{
        {Langue::UsEnglish, "rec6", "bt2_30", "bullets_zok_593", "bt%1_30f", 5},
        {Langue::Spanish, "rec7", "bt2_31", "bullets_ziwic6_es_1023", "bt%1_30f", 4},
        {Langue::French, "rec7", "bt2_31", "bullets_ziwic6_fr_727", "bt%1_31f", 4},
        {Langue::French, "rec8", "bt2_32", "bullets_vcdtt8_fr_729", "bt%1_32f", 4},
        {Langue::Dutch, "rec9", "bt2_33", "bullets_qoso9_606", "bt%1_33f", 5},
        {Langue::UsEnglish, "rec11", "bt2_34", "bullets_qzav9_611", "bt%1_34f", 5},
        {Langue::Spanish, "rec6", "bt5_30", "clip_schemas_vko1_es_1021", "bt31_%1", 3},
    };
    for (const auto& each : cases) {
        open(each.langue, each.entry);
        app.tap(each.tab);
        // The button after the last must not exist, which pins down the number of pages: a sixth
        // page would fail where the table says 5.
        EXPECT_EQ(app.find(each.buttons.arg(each.pages + 1)), nullptr) << each.pager;
        // The first tap goes straight to the last page and the others come back one by one, so no
        // tap asks for the page that the tap before it has just shown.
        for (int page = each.pages; page >= 1; --page) {
            app.tap(each.buttons.arg(page));
            // The frame is read two ticks after the tap and not at once.
            app.tick(2);
            EXPECT_EQ(app.frame(each.pager), page) << each.pager;
        }
    }
}

// Gathers the texts of all four pages in one list, so the titles expected at the end need not say
// on which page they stand.
TEST_F(RecorderPageTest, FourPagePagerShowsEveryTopicAndAllItsFeatures)
{
    open(Langue::French, "rec7");
    app.tap("bt2_31");
    QStringList shown;
    for (int page = 1; page <= 4; ++page) {
        app.tap(QString("bt%1_31f").arg(page));
        app.tick(2);
        shown << app.texts("bullets_ziwic6_fr_727");
        // The audit looks at the page as it is shown now, so it has to run for each page of the
        // pager.
        EXPECT_THAT(app.audit(), IsEmpty()) << "page " << page;
    }
    // A caption of each topic, and a feature of each.
    for (const char* text :
         {"Enregistrement", "Stockage · Caméras", "Installation", "Gamme", "Appareil autonome",
          "10 modèles Lyra", "Pour un site plus grand", "Tous les chiffres"})
        EXPECT_THAT(shown, Contains(text));
}

// Finds a label by its text and checks its box, its two lines and its size, in several languages
// and on several diagrams.
TEST_F(RecorderPageTest, DiagramLabelsOfTwoLinesKeepTheCardsMargin)
{
    // The cards are 118 or 119 wide and end 8 below their labels' boxes; two lines of 15 fill a box.
    const struct {
        Langue langue;
        QString entry;
        // The tab, then the view of the system where it has several.
        QStringList taps;
        // The full text, with its soft hyphens and no-break spaces, because it is compared
        // character by character.
        QString label;
        // Left, top, width and height on the stage. The height of 30 is just enough for the two
        // lines.
        QRectF box;
        // As laid out, the first line keeps the space or soft hyphen at which it breaks. A line
        // may also hold more than the label does: the U+2060 after the slash in "5/6" is a word
        // joiner, which prevents a break there.
        QStringList lines;
    } cases[]{
        {Langue::UkEnglish,
         "rec1",
         {"bt5_26"},
         "Operator’s workstation",
         {1116, 422, 102, 30},
         {"Operator’s ", "workstation"}},
        {Langue::French,
         "rec12",
         {"bt5_34"},
         "Caméra tourelle analogique",
         {538, 546, 102, 30},
         {"Caméra tourelle ", "analogique"}},
        // A figure keeps to one line.
        {Langue::Italian,
         "rec1",
         {"bt5_26"},
         "Archivio RAID\u00a05/6",
         {827, 546, 102, 30},
         {"Archivio ", "RAID\u00a05/\u20606"}},
        {Langue::French,
         "rec2",
         {"bt5_27"},
         "Jusqu’à 4\u00a0disques",
         {827, 546, 102, 30},
         {"Jusqu’à ", "4\u00a0disques"}},
        {Langue::Dutch,
         "rec6",
         {"bt5_30", "bt31_3"},
         "Toegangs\u00adcontrole",
         {827, 298, 102, 30},
         {"Toegangs\u00ad", "controle"}},
    };
    for (const auto& each : cases) {
        open(each.langue, each.entry);
        // On rec6 the second tap picks the view that has the label, so the taps have to be made in
        // the order given.
        for (const QString& button : each.taps) {
            app.tap(button);
            app.tick(2);
        }
        const Text* label = nullptr;
        forEachNode(app.page(), [&](const Node& node) {
            // If several shown texts match, the last one visited is used.
            if (const auto* text = dynamic_cast<const Text*>(&node);
                text && text->isShown() && text->text() == each.label)
                label = text;
        });
        // Ends the test before the null pointer would be used below.
        ASSERT_NE(label, nullptr) << each.label;
        EXPECT_EQ(label->stageBox(), each.box) << each.label;
        EXPECT_EQ(label->lines(), each.lines);
        // The label has to fit by breaking into two lines, not by being drawn smaller.
        EXPECT_EQ(label->drawnSize(), 13);
        EXPECT_THAT(app.audit(), IsEmpty()) << each.label;
    }
}

// The buttons are not numbered after the views: bt29_1 leads to the second and bt29_2 back to the
// first.
TEST_F(RecorderPageTest, SoftwareDiagramTogglesBetweenItsTwoViews)
{
    app.openPage("rec4");
    app.tap("bt5_29");
    // Goes over, back and over again, so that bt29_1 has to work a second time after the return.
    for (const auto& [button, page] : {std::pair{"bt29_1", 2}, {"bt29_2", 1}, {"bt29_1", 2}}) {
        app.tap(button);
        app.tick(2);
        EXPECT_EQ(app.frame("clip_schemas_qnsw_582"), page);
    }
}

// Follows the way from the pager's last page into the analytics and out again, and watches the
// lock on both ends.
TEST_F(RecorderPageTest, VigilonPagerOpensTheAnalyticsFromItsLastPage)
{
    app.openPage("rec14");
    app.tap("bt2_34");
    // The second tab opens on a page without this button, so the test has to go to the fifth page
    // first.
    EXPECT_FALSE(app.isShown("bt_analytics"));
    app.tap("bt5_34f");
    app.tap("bt_analytics");
    // The path shows that the analytics clip sits inside the pager.
    EXPECT_EQ(app.frame("bullets_otx_en_620/clip_analytics_en_280"), 2);
    EXPECT_EQ(app.state().clip_lock, 1);
    // The analytics have a close button of their own, which has to give back the lock taken on
    // opening.
    app.tap("bt_ana_close");
    EXPECT_EQ(app.state().clip_lock, 0);
}

} // namespace
} // namespace corvane
