/*
 * Holds the table of what differs between recorders and works out from a row the names, opacities
 * and addresses that its pages need. recorderRecord() finds the row for a catalogue entry; the
 * page keeps a reference to it and asks it by language, by tab or by edition. Rules shared by a
 * whole family are not in the row but are fetched through family() when a method needs them.
 */
#include "pages/recorders/recorder_records.h"

namespace corvane {

namespace {

// The table is built on the first call and stays unchanged until the program ends, so references
// to its rows remain valid for as long as a page needs them. Fields that a row leaves out keep the
// defaults of RecorderRecord.
const std::vector<RecorderRecord>& records()
{
    constexpr PerBlock<double> opaque{1, 1, 1, 1, 1};
    // As the features opacity of rec5 to rec8, this gives the full picture in English and Dutch
    // and 0.1 in French, Italian and Spanish.
    constexpr PerBlock<double> englishAndDutch{.en = 1, .fr = faint, .nl = 1, .it = faint, .es = faint};
    constexpr PerBlock<double> dutchOnly{.en = faint, .fr = faint, .nl = 1, .it = faint, .es = faint};

    // clang-format off
    using Model = FeaturePager::Model;
    // Each of these four models serves two rows, which copy it, so a change here reaches both:
    // rec5 and rec8 have this one, rec9 and rec10 the next, then rec11 with rec12, and rec14 with
    // rec15.
    static const Model rackPager{.className = "bullets_vcdtt8_fr_729", .pages = 4, .buttonNumber = 32, .handlerStem = "vepde67"};
    static const Model hybridPager{.className = "bullets_qoso9_606", .buttonNumber = 33, .handlerStem = "qoso9"};
    static const Model dvrPager{.className = "bullets_qzav9_611", .buttonNumber = 34, .handlerStem = "zejq5"};
    static const Model vigilonPager{.className = "bullets_otx_en_620", .buttonNumber = 34, .handlerStem = "zejq5",
                                    .opensAnalytics = true};

    // Values by language stand in the order English, French, Dutch, Italian, Spanish.
    static const std::vector<RecorderRecord> table{
        {.entry = "rec1", .key = "nxl_pe", .classStem = "nexalorpe", .classNumbers = {567, 711, 814, 912, 1010},
         .tabNumber = 26, .document = "nexalor-nvrpe", .reference = Reference::UkAndUs},
        {.entry = "rec2", .key = "nxl_se", .classStem = "nexalorse", .classNumbers = {574, 712, 815, 913, 1011},
         .tabNumber = 27, .document = "nexalor-nvrse", .reference = Reference::Single},
        {.entry = "rec3", .key = "nxl_xe", .classStem = "nexalorxe", .classNumbers = {577, 714, 816, 914, 1012},
         .tabNumber = 28, .document = "nexalor-nvrxe", .reference = Reference::Single},
        {.entry = "rec4", .key = "nxl_sw", .classStem = "nexalorsw", .classNumbers = {580, 716, 817, 915, 1013},
         .tabNumber = 29, .document = "nexalor-nvrsw", .dimensionsOpacity = 1, .diagrams = Diagrams::Toggle},

        {.entry = "rec5", .key = "qunos0", .classNumbers = {583, 718, 819, 917, 1015},
         .tabNumber = 30, .document = "QUNOS0", .descriptionOpacity = opaque, .featuresOpacity = englishAndDutch,
         .reference = Reference::Single, .pager = rackPager},
        {.entry = "rec6", .key = "zok", .classNumbers = {587, 720, 821, 919, 1017},
         .tabNumber = 30, .document = "ZPITKAL2", .descriptionOpacity = opaque, .featuresOpacity = englishAndDutch,
         .reference = Reference::Single,
         .pager = Model{.className = "bullets_zok_593", .buttonNumber = 30, .handlerStem = "zok"},
         .diagrams = Diagrams::Tabs, .hasBrochure = true},
        {.entry = "rec7", .key = "ziwic6", .classNumbers = {596, 726, 826, 924, 1022},
         .tabNumber = 31, .document = "ZIWIC6", .descriptionOpacity = opaque, .featuresOpacity = englishAndDutch,
         .reference = Reference::Single,
         .pager = Model{.className = "bullets_ziwic6_fr_727", .pages = 4, .buttonNumber = 31, .handlerStem = "trubc97"},
         .spanishPager = Model{.className = "bullets_ziwic6_es_1023", .pages = 4, .buttonNumber = 30, .handlerStem = "kijdi63"}},
        {.entry = "rec8", .key = "vcdtt8", .classNumbers = {600, 728, 828, 926, 1024},
         .tabNumber = 32, .document = "VCDTT8", .descriptionOpacity = opaque, .featuresOpacity = englishAndDutch,
         .reference = Reference::Single, .pager = rackPager},

        {.entry = "rec9", .key = "qoso9", .classNumbers = {604, 730, 830, 928, 1026},
         .tabNumber = 33, .document = "QOSO9", .usDocument = "KISI", .descriptionOpacity = {faint, 1, 1, 1, faint},
         .pager = hybridPager},
        {.entry = "rec10", .key = "zejq5", .classStem = "zejq5_16", .classNumbers = {607, 732, 832, 930, 1028},
         .classPrefixes = {.es = "copie"},
         .tabNumber = 34, .document = "QOSO9", .usDocument = "KISI", .descriptionOpacity = {faint, 1, 1, 1, 1},
         .pager = hybridPager},
        {.entry = "rec11", .key = "qzav9", .classNumbers = {610, 734, 834, 932, 1030},
         .tabNumber = 34, .captionSuffix = "00", .document = "ZUKI9111", .descriptionOpacity = dutchOnly, .pager = dvrPager},
        {.entry = "rec12", .key = "kkvo5", .classStem = "kkvo5_16", .classNumbers = {613, 736, 836, 934, 1032},
         .tabNumber = 34, .captionSuffix = "00", .document = "KADA4119", .descriptionOpacity = dutchOnly, .pager = dvrPager},

        {.entry = "rec13", .key = "otxg", .classNumbers = {615}, .tabNumber = 34, .document = "vigilon-otx-gateway"},
        {.entry = "rec14", .key = "otx", .classNumbers = {618}, .tabNumber = 34, .document = "vigilon-otx",
         .descriptionOpacity = opaque, .pager = vigilonPager},
        {.entry = "rec15", .key = "otxe", .classNumbers = {621}, .tabNumber = 34, .document = "vigilon-otx-e",
         .descriptionOpacity = opaque, .pager = vigilonPager},
    };
    // clang-format on
    return table;
}

} // namespace

const FamilyInfo& RecorderRecord::family() const
{
    // The member entry hides the function of that name, so the call has to be qualified.
    return familyInfo(corvane::entry(entry).family);
}

// For rec1 in English this gives nexalorpe_content_, the page's suffix and then _567. rec13 lists
// a number for English only; its other languages hold 0, which leaves out the number and the
// underscore before it.
QString RecorderRecord::className(Block block) const
{
    const QString name =
        classPrefixes[block] + (classStem.isEmpty() ? key : classStem) + "_content_" + pageSuffix(block);
    return classNumbers[block] == 0 ? name : name + '_' + QString::number(classNumbers[block]);
}

// In a family with French button names the ending _fr goes on the French, Dutch and Spanish pages,
// while English and Italian keep the plain name.
QString RecorderRecord::datasheetButtonName(Block block) const
{
    const bool endsInFr = family().frenchButtonName && block != Block::English && block != Block::Italian;
    return "bt_qr_mc_" + key + (endsInFr ? "_fr" : "");
}

double RecorderRecord::pictureOpacity(Block block, int tab) const
{
    const std::array byTab{descriptionOpacity[block], featuresOpacity[block], 1.0, dimensionsOpacity, 0.0};
    return byTab.at(tab - 1);
}

QUrl RecorderRecord::datasheetAddress(Langue edition) const
{
    const bool us = edition == Langue::UsEnglish;
    // Only this branch looks at usDocument: where it applies, rec9 gives KISI for the US and QOSO9
    // for every other edition, and a row without a US name uses document for both.
    if (!family().datasheetsOnHttps)
        return documentAddress(Scheme::Http, edition, us && !usDocument.isEmpty() ? usDocument : document);
    // The server has a hyphen here, where the other US documents have an underscore.
    return us ? documentServerAddress(Scheme::Https, "/pdfs/cctv/us/English_us-" + document + ".pdf")
              : documentAddress(Scheme::Https, edition, document);
}

// rec7 has a pager of its own in Spanish; any other row falls back to the common one there. Both
// choices are members of the same type, so the reference returned is into the record and not to a
// temporary. An empty result tells placeFeatures() to set a plain list.
const std::optional<FeaturePager::Model>& RecorderRecord::pagerOn(Block block) const
{
    return block == Block::Spanish && spanishPager ? spanishPager : pager;
}

// Matches the catalogue entry's key, such as rec1, against the row's entry field and not against
// the row's own key, such as nxl_pe.
const RecorderRecord& recorderRecord(const Entry& entry)
{
    return rowOf(records(), entry.key, &RecorderRecord::entry, "src/pages/recorders/recorder_records.cpp");
}

} // namespace corvane
