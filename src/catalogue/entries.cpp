/*
 * Holds the catalogue's table of cameras and recorders and answers questions about its rows. The
 * table is built on the first call to entries() and passes through withDefaults(), so that rows
 * without a place or a tile name get one; after that it is only read. entry() finds a row by key,
 * and the methods of Entry combine the row's own data with that of its family from familyInfo().
 * Features are stored as what a row lacks, so has() reads silence as presence unless another
 * condition rules it out, while isDimmed() looks at the row's list alone.
 */
#include "catalogue/entries.h"

#include <algorithm>
#include <map>

namespace corvane {

namespace {

// Takes the rows by value, fills the blanks in place and hands the same rows back. It has to run
// while the rows can still be changed, since entries() stores the result as const. Values that a
// row states are kept, and so is the order of the rows, which matters because the default place
// follows from it. Withdrawn rows are counted like the others.
std::vector<Entry> withDefaults(std::vector<Entry> rows)
{
    // One counter for each family, because the families are interleaved in the table. A family
    // that is met for the first time starts from 0, as operator[] creates the missing value that
    // way. With the present rows, cam1, cam2 and cam3 bring Altavo to 3, cam4 starts TorvexIp at
    // 1, and cam5 then brings Altavo to 4.
    std::map<Family, int> tiles;
    for (Entry& row : rows) {
        // Counts before looking at button, so a row that states its own place moves the counter as
        // well. The default is therefore the row's position among its family's rows, not the
        // lowest free place: a third row without a button gets 3 whatever the first two state. A
        // family that mixes stated and default places has to avoid duplicates in its data, as
        // nothing here checks for them.
        const int next = ++tiles[row.family];
        // Places start from 1, so 0, the value that Entry gives the field, can stand for a place
        // that was left out. It cannot serve as a real place, since it would be replaced here.
        if (row.button == 0)
            row.button = next;
        // An empty name counts as left out, so a row cannot ask for a tile without a name. The
        // default depends on the key alone: cam20 would give clp_cam20. Stated names need not
        // follow that pattern, as the tile of cam1 shows, so a key cannot be worked out from a
        // tile name.
        if (row.tile.isEmpty())
            row.tile = "clp_" + row.key;
    }
    // Returning a parameter that was taken by value moves it, so the rows are not copied here.
    return rows;
}

} // namespace

// The table is a local static, so it is built on the first call, and once even if several threads
// arrive together; start-up code in another file can use it without depending on the order of
// initialisation. It is constant afterwards, so references to its rows stay good until the program
// shuts down. In a row, the fields must follow the order in which Entry declares them, as
// designated initialisers require, and fields left out take Entry's defaults: recorder rows give
// no focal range and keep 0 for both ends.
const std::vector<Entry>& entries()
{
    using enum Feature;
    // Mind that .lacks lists what a model does NOT have. Its pages claim every other feature of its family's
    // icons.
    // clang-format off
    static const std::vector<Entry> table = withDefaults({
        {.key = "cam1", .family = Family::Altavo, .button = 4, .tile = "clp_kdk",
         .lacks = {Ip68, Megapixels4Or5, UltraHd, Fisheye, H265, Microphone, Unnamed, ExplosionProof,
                   Panoramic},
         .badgeFrame = 1, .focalMin = 6, .focalMax = 180, .references = "ZCK032TFP  •  TOV727SFM"},
        {.key = "cam2", .family = Family::Altavo, .button = 10, .tile = "clp_qqi",
         .lacks = {Ip68, Fisheye, PanTiltZoom, Microphone, Unnamed, ExplosionProof, Panoramic},
         .badgeFrame = 3, .focalMin = 2.7, .focalMax = 60,
         .references = "ZEV3LP7  •  VDN1AL8(V)  •  QDM6KG8  •  ZOC4JJ5(V)  •  VDL5FU0(V)  •  VFP7FZ2(V)"},
        {.key = "cam3", .family = Family::Altavo, .button = 6, .tile = "clp_z6c",
         .lacks = {Ip68, Fisheye, PanTiltZoom, Microphone, Unnamed, ExplosionProof, Panoramic},
         .badgeFrame = 3, .focalMin = 2.7, .focalMax = 22,
         .references = "K7O1IP6  •  Q6L6SI4(V)  •  Z8Q2QF4  •  T7C5CN6(V)  •  V1G3WR0  •  T2K2BA8(V)"},
        {.key = "cam4", .family = Family::TorvexIp, .button = 3, .tile = "clp_t0t",
         .lacks = {Ip68, Fisheye, PanTiltZoom, TripleStream, Microphone, Panoramic},
         .badgeFrame = 3, .focalMin = 2.7, .focalMax = 13.5,
         .references = "Z6F7CJV4 • T7Z0ETE7 • T2T2FIM9 • T5R1USP7 • K0P7EB0"},
        {.key = "cam5", .family = Family::Altavo, .button = 7, .tile = "clp_k2i",
         .lacks = {Ik10, Ip66, Ip68, UltraHd, Fisheye, PanTiltZoom, Unnamed, ExplosionProof, Panoramic},
         .badgeFrame = 3, .focalMin = 2.7, .focalMax = 22,
         .references = "V8P5SO3(V)  •  K1B3ZJ9  •  K2A5BU5(V)"},
        {.key = "cam6", .family = Family::TorvexIp, .button = 1, .tile = "clp_t8g",
         .lacks = {Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Panoramic},
         .badgeFrame = 3, .focalMin = 2.8, .focalMax = 2.8,
         .references = "Z5Q3KAD0  •  V6V6KU4W  •  V2E1WJW6"},
        {.key = "cam7", .family = Family::Altavo, .button = 9, .tile = "clp_tak",
         .lacks = {Ik10, Ip66, Ip68, Fisheye, MotorZoom, PanTiltZoom, Infrared, Unnamed, ExplosionProof,
                   Panoramic},
         .badgeFrame = 3, .focalMin = 2.7, .focalMax = 120,
         .references = "VWJ5F  •  KJI3G(V)  •  TRZ0J(V)  •  ZTN7K"},
        {.key = "cam8", .family = Family::TorvexIp, .button = 5, .tile = "clp_zaz",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, SdCard, TripleStream, Microphone,
                   Panoramic},
         .badgeFrame = 4, .focalMin = 2.8, .focalMax = 2.8, .references = "VIP9EPE4  •  KEQ6NOB3"},
        {.key = "cam9", .family = Family::TorvexIp, .button = 8, .tile = "clp_qew10",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, PanTiltZoom, TripleStream, Microphone, Panoramic},
         .badgeFrame = 3, .focalMin = 2.7, .focalMax = 13.5, .references = "QSM0CAP8  •  TVU4WWF5"},
        {.key = "cam10", .family = Family::TorvexIp, .button = 9, .tile = "clp_kal23",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, SdCard, TripleStream, Microphone,
                   Panoramic},
         .badgeFrame = 4, .focalMin = 3.6, .focalMax = 3.6,
         .references = "QPW5UCU5  •  TQI2DSU2  •  TOK7VAP1"},
        {.key = "cam11", .family = Family::TorvexIp, .button = 10, .tile = "clp_zap1qt9",
         .lacks = {Ik10, Ip68, Fisheye, PanTiltZoom, TripleStream, Microphone, Panoramic},
         .badgeFrame = 3, .focalMin = 3.7, .focalMax = 11, .references = "ZAP1QT9"},
        {.key = "cam12", .family = Family::TorvexIp, .button = 6, .tile = "clp_vjc4",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Panoramic},
         .badgeFrame = 3, .focalMin = 2.8, .focalMax = 2.8, .references = "VWV4EQE7  •  QMZ4VAZ4L"},
        {.key = "cam13", .family = Family::TorvexIp, .button = 7, .tile = "clp_qkn0",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, PanTiltZoom, TripleStream, Microphone, Panoramic},
         .badgeFrame = 3, .focalMin = 2.7, .focalMax = 13.5,
         .references = "ZWA6ODE7  •  VVE5CAS5  •  ZZA1NIQ8B"},
        {.key = "cam14", .family = Family::Altavo, .button = 8, .tile = "clp_qaq0",
         .lacks = {Ip68, MotorZoom, PanTiltZoom, Unnamed, ExplosionProof},
         .badgeFrame = 2, .focalMin = 1.7, .focalMax = 1.7, .references = "TNA2WE7  •  QIQ8ML6"},
        {.key = "cam15", .family = Family::Altavo, .button = 5, .tile = "clp_zad542r",
         .lacks = {Ip68, Megapixels4Or5, UltraHd, Fisheye, Infrared, Microphone, Unnamed, ExplosionProof,
                   Panoramic},
         .badgeFrame = 2, .focalMin = 4.5, .focalMax = 135,
         .references = "TKR213OW  •  ZAD542R  •  VAT334MQA-C1  •  VAT334MQA-S1"},
        {.key = "cam16", .family = Family::Altavo, .button = 1, .tile = "clp_voni",
         .lacks = {Megapixels4Or5, UltraHd, Fisheye, PanTiltZoom, Infrared, SdCard, Microphone, Unnamed,
                   Panoramic},
         .badgeFrame = 1, .focalMin = 4.5, .focalMax = 135,
         .references = "ZDMI934V46I06  •  VEZB049G69O50"},
        {.key = "cam17", .family = Family::Altavo, .button = 2, .tile = "clp_zibi",
         .lacks = {Megapixels4Or5, UltraHd, Fisheye, PanTiltZoom, Infrared, SdCard, Microphone, Unnamed,
                   ExplosionProof, Panoramic},
         .badgeFrame = 1, .focalMin = 4.5, .focalMax = 135, .references = "ZBAZ753",
         .referencesUk = "ZBAZ753 (Not available in the US)"},
        {.key = "cam18", .family = Family::Altavo, .button = 3, .tile = "clp_k0k6",
         .lacks = {Ip68, Megapixels4Or5, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Unnamed, ExplosionProof,
                   Panoramic},
         .badgeFrame = 3, .focalMin = 2.8, .focalMax = 2.8, .references = "V4V2BA6"},
        {.key = "cam19", .family = Family::TorvexIp, .button = 2, .tile = "clp_kwlp",
         .lacks = {Ik10, Ip68, Megapixels4Or5, UltraHd, Fisheye, Microphone, Panoramic},
         .badgeFrame = 2, .focalMin = 4.5, .focalMax = 135, .references = "ZAJE817IB - TVPK634KO"},
        {.key = "cam20", .family = Family::TorvexIp, .button = 4, .tile = "clp_qrw9do", .withdrawn = true},
        {.key = "cam21", .family = Family::Pvx, .button = 2, .tile = "clp_zb373sw5",
         .lacks = {Ip68, Fisheye, PanTiltZoom, Panoramic, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 2.7, .focalMax = 13.5,
         .references = "ZB373SW5 • TU23WU9 • KU83OL8 • K8G42EW6 • QT502JQ4"},
        {.key = "cam22", .family = Family::Pvx, .button = 3, .tile = "clp_qu87ik0",
         .lacks = {Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Panoramic, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 2.8, .focalMax = 2.8, .references = "QU87IK0  •  KD76NZ9",
         .referencesUk = "QU87IK0 (Not available in the US)  •  KD76NZ9"},
        {.key = "cam23", .family = Family::Pvx, .button = 5, .tile = "clp_te85id0",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Panoramic, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 3.6, .focalMax = 3.6,
         .references = "TE85ID0  •  QO21QS1  •  VR41MA0V"},
        {.key = "cam24", .family = Family::Pvx, .button = 11, .tile = "clp_ta616ta3",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, PanTiltZoom, Panoramic, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 2.7, .focalMax = 12, .references = "TA616TA3  •  ZE37FW2"},
        {.key = "cam25", .family = Family::Pvx, .button = 14, .tile = "clp_vo61ni7",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Panoramic, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 3.6, .focalMax = 3.6, .references = "VO61NI7"},
        {.key = "cam26", .family = Family::Altavo, .button = 11, .tile = "clp_kejq",
         .lacks = {Ip68, Megapixels4Or5, UltraHd, Fisheye, Infrared, SdCard, Microphone, Unnamed, Panoramic},
         .badgeFrame = 4, .focalMin = 4.5, .focalMax = 135, .references = "QBSU607I8",
         .badgeInEnglish = false},
        {.key = "cam27", .family = Family::Altavo, .button = 12, .tile = "clp_kr9v",
         .lacks = {Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Microphone, Unnamed, ExplosionProof},
         .badgeFrame = 3, .focalMin = 5, .focalMax = 5, .references = "QO1S8MT2"},
        {.key = "cam28", .family = Family::Altavo, .button = 13, .tile = "clp_zara",
         .lacks = {Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Microphone, Unnamed, ExplosionProof},
         .badgeFrame = 3, .focalMin = 3, .focalMax = 3, .references = "QIMG5NF8"},
        {.key = "cam29", .family = Family::Pvx, .button = 1, .tile = "clp_qvbr95",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, H265, SdCard, TripleStream, Microphone, Panoramic, Pir,
                   Temperature},
         .badgeFrame = 6, .focalMin = 4.5, .focalMax = 135, .references = "KIZG58PF0"},
        {.key = "cam30", .family = Family::Pvx, .button = 4, .tile = "clp_zi79",
         .lacks = {Ik10, Ip68, Megapixels4Or5, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Panoramic, Pir,
                   Temperature},
         .badgeFrame = 6, .focalMin = 2.7, .focalMax = 13.5, .references = "KA23ZC3",
         .referencesUk = "KA23ZC3 (Not available in the US)"},
        {.key = "cam31", .family = Family::Pvx, .button = 6, .tile = "clp_qe64",
         .lacks = {Ik10, Ip68, Megapixels4Or5, UltraHd, Fisheye, PanTiltZoom, Panoramic, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 2.7, .focalMax = 13.5, .references = "TL88SV5  •  QI28GU1V"},
        {.key = "cam32", .family = Family::Pvx, .button = 8, .tile = "clp_zj2qa",
         .lacks = {Ik10, Ip66, Ip68, Megapixels4Or5, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Infrared,
                   Panoramic, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 2.7, .focalMax = 50, .references = "QA7LV0",
         .referencesUk = "QA7LV0 (Not available in the US)"},
        {.key = "cam33", .family = Family::Pvx, .button = 13, .tile = "clp_tu68",
         .lacks = {Ik10, Ip68, Megapixels4Or5, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Panoramic, Pir,
                   Temperature},
         .badgeFrame = 6, .focalMin = 3.6, .focalMax = 3.6, .references = "QU54FM9"},
        {.key = "cam34", .family = Family::Pvx, .button = 12, .tile = "clp_qj41",
         .lacks = {Ik10, Ip68, Megapixels4Or5, UltraHd, Fisheye, PanTiltZoom, Panoramic, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 2.7, .focalMax = 13.5, .references = "VA74CF1"},
        {.key = "cam35", .family = Family::Pvx, .button = 9, .tile = "clp_vf98c",
         .lacks = {Ik10, Ip68, Megapixels4Or5, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Panoramic,
                   Temperature},
         .badgeFrame = 6, .focalMin = 2.8, .focalMax = 2.8, .references = "KT01BUB7"},
        {.key = "cam36", .family = Family::Pvx, .button = 10, .tile = "clp_za93p",
         .lacks = {Ik10, Ip68, Megapixels4Or5, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Panoramic, Pir},
         .badgeFrame = 6, .focalMin = 3.6, .focalMax = 3.6, .references = "KP40SAS8",
         .referencesUk = "KP40SAS8 (Not available in the US)"},
        {.key = "cam37", .family = Family::Pvx, .button = 7, .tile = "clp_kut10",
         .lacks = {Ip66, Ip68, UltraHd, MotorZoom, PanTiltZoom, Infrared, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 1.18, .focalMax = 1.18, .references = "VUG96ZI4"},
        {.key = "cam38", .family = Family::Pvx, .button = 16, .tile = "clp_tlub2",
         .lacks = {Ik10, Ip66, Ip68, Megapixels4Or5, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Infrared,
                   Panoramic, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 2.8, .focalMax = 2.8, .references = "TLUB2",
         .referencesUk = "TLUB2 (Not available in the US)"},
        {.key = "cam39", .family = Family::Pvx, .button = 15, .tile = "clp_zet05",
         .lacks = {Ik10, Ip68, Fisheye, PanTiltZoom, Panoramic, Pir, Temperature},
         .badgeFrame = 6, .focalMin = 3.7, .focalMax = 11, .references = "QUC53KI0"},
        {.key = "cam40", .family = Family::TorvexIp, .button = 11, .tile = "clp_vto9pum6",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Microphone, Panoramic, Pir,
                   Temperature},
         .badgeFrame = 5, .focalMin = 4, .focalMax = 4, .references = "VTO9PUM6"},
        {.key = "cam41", .family = Family::TorvexIp, .button = 12, .tile = "clp_tar8n1",
         .lacks = {Ik10, Ip66, Ip68, Megapixels4Or5, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Infrared,
                   SdCard, TripleStream, Microphone, Unnamed, ExplosionProof, Panoramic, Pir, Temperature},
         .badgeFrame = 4, .focalMin = 2.8, .focalMax = 2.8, .references = "TAR8N1"},
        {.key = "cam42", .family = Family::Lyra, .button = 1, .tile = "clp_zu34s9gr0",
         .lacks = {Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Microphone, Panoramic},
         .badgeFrame = 2, .focalMin = 2.8, .focalMax = 2.8, .references = "VC09U01S0 • QZ73D22C1"},
        {.key = "cam43", .family = Family::Lyra, .button = 2, .tile = "clp_to52k53w6",
         .lacks = {Ip68, UltraHd, Fisheye, PanTiltZoom, Microphone, Panoramic},
         .badgeFrame = 2, .focalMin = 2.8, .focalMax = 12, .references = "TO52K53W6"},
        {.key = "cam44", .family = Family::Lyra, .button = 3, .tile = "clp_ze82okut6",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Microphone, Panoramic},
         .badgeFrame = 2, .focalMin = 4, .focalMax = 4, .references = "QC65IB3K6 • QO75TT6P6"},
        {.key = "cam45", .family = Family::Lyra, .button = 4, .tile = "clp_zs84ku0b6",
         .lacks = {Ik10, Ip68, UltraHd, Fisheye, PanTiltZoom, Microphone, Panoramic},
         .badgeFrame = 2, .focalMin = 2.8, .focalMax = 12, .references = "ZS84KU0B6"},
        {.key = "cam46", .family = Family::Lyra, .button = 5, .tile = "clp_qj97rulb2",
         .lacks = {Ip68, UltraHd, Fisheye, MotorZoom, PanTiltZoom, Microphone, Panoramic},
         .badgeFrame = 2, .focalMin = 2.8, .focalMax = 2.8, .references = "QI48IL1W3 • QA53QI5I2"},
        {.key = "cam47", .family = Family::Lyra, .button = 6, .tile = "clp_vp17ct6n7",
         .lacks = {Ip68, UltraHd, Fisheye, PanTiltZoom, Microphone, Panoramic},
         .badgeFrame = 2, .focalMin = 2.8, .focalMax = 12, .references = "VP17CT6N7"},
        {.key = "cam48", .family = Family::Lyra, .button = 7, .tile = "clp_ka00nc6v2",
         .lacks = {Ip68, UltraHd, MotorZoom, PanTiltZoom},
         .badgeFrame = 2, .focalMin = 1.16, .focalMax = 1.16, .references = "KA00NC6V2"},
        {.key = "rec1", .family = Family::Nexalor, .button = 1, .tile = "clp_nexalorpe",
         .lacks = {Channels4, Channels8, Channels16, PoePorts, Analog},
         .badgeFrame = 7, .references = "NEXALOR NVR PE : QRVWV41D... • KLEMN30L... • KFECN655K..."},
        {.key = "rec2", .family = Family::Nexalor, .button = 2, .tile = "clp_nexalorse",
         .lacks = {Channels4, Channels8, Raid, PoePorts, Analog, Channels128},
         .badgeFrame = 7,
         .references = "NEXALOR NVR SE  :  KVUMI46O....  •  QQQZS55R....  •  QUNVI12O...."},
        {.key = "rec3", .family = Family::Nexalor, .button = 3, .tile = "clp_nexalorxe",
         .lacks = {Channels4, Channels32, Channels64, Dewarping, Raid, PoePorts, Analog, Channels128},
         .badgeFrame = 7, .references = "NEXALOR NVR XE  :  ZVCOJ44F....  •  VCTEJ60K...."},
        {.key = "rec4", .family = Family::Nexalor, .button = 4, .tile = "clp_nexalorsw",
         .lacks = {PoePorts, Analog},
         .badgeFrame = 7, .references = "NEXALOR NVR SOFTWARE"},
        {.key = "rec5", .family = Family::TorvexNvr, .button = 4, .tile = "clp_quv6",
         .lacks = {Channels4, Channels8, Raid, Analog, Channels128},
         .badgeFrame = 6, .references = "QKRej3bi2 (16/32/64 - 4k/12MP)"},
        {.key = "rec6", .family = Family::TorvexNvr, .button = 1, .tile = "clp_qjn7",
         .lacks = {Channels32, Channels64, Dewarping, Raid, Analog, Channels128},
         .badgeFrame = 6, .references = "VQWud9fg1 (4/8/16 - 4k/8MP)"},
        {.key = "rec7", .family = Family::TorvexNvr, .button = 2, .tile = "clp_kdu6",
         .lacks = {Channels64, Raid, Analog, Channels128},
         .badgeFrame = 6, .references = "QWWoz7if8 (8/16/32 - 4k/12MP)"},
        {.key = "rec8", .family = Family::TorvexNvr, .button = 3, .tile = "clp_vko1",
         .lacks = {Channels4, Channels8, Raid, Analog, Channels128},
         .badgeFrame = 6, .references = "VUDag6zt1 (16/32/64 - 4k/12MP)"},
        {.key = "rec9", .family = Family::TorvexDvr, .button = 1, .tile = "clp_qoso9",
         .lacks = {Channels8, Channels16, Channels32, Channels64, Records4k, Dewarping, Raid, PoePorts,
                   Analog, Channels128},
         .badgeFrame = 6, .references = "TLAZ0463  •  KMFN5977  •  ZUMI8266",
         .referencesUk = "TLAZ0463  (Not available in the US) •  KMFN5977  •  ZUMI8266"},
        {.key = "rec10", .family = Family::TorvexDvr, .button = 3, .tile = "clp_zejq5",
         .lacks = {Channels4, Channels32, Channels64, Records4k, Dewarping, Raid, PoePorts, Analog,
                   Channels128},
         .badgeFrame = 6,
         .references = "TIDO1849  • KGAL5786 • TBIZ0954  • KACE1963  • QAMA2460 • VIBL3775 • KASK0185 • TWGW26896",
         .referencesUk = "TIDO1849 (Not avail. in the US) • KGAL5786 • TBIZ0954  • KACE1963 (Not avail. in the US) • QAMA2460 • VIBL3775 • KASK0185 • TWGW26896"},
        {.key = "rec11", .family = Family::TorvexDvr, .button = 2, .tile = "clp_qzav9",
         .lacks = {Channels8, Channels16, Channels32, Channels64, Records4Mp, Records4k, Dewarping, Raid,
                   PoePorts, Channels128},
         .badgeFrame = 6, .references = "ZUKI9111  •  KERE1292",
         .referencesUk = "ZUKI9111  (Not available in the US) •  KERE1292"},
        {.key = "rec12", .family = Family::TorvexDvr, .button = 4, .tile = "clp_kkvo5",
         .lacks = {Channels4, Channels32, Channels64, Records4Mp, Records4k, Dewarping, Raid, PoePorts,
                   Channels128},
         .badgeFrame = 6, .references = "KADA4119 • VEKV2523 • TLJW4443 • TEGB5832 • TODL0811 • VAZE3445",
         .referencesUk = "KADA4119 (Not available in the US) • VEKV2523 • TLJW4443 • TEGB5832 (Not available in the US) • TODL0811 • VAZE3445"},
        {.key = "rec13", .family = Family::Vigilon, .button = 1, .tile = "clp_otxg",
         .lacks = {Channels8, Channels16, Channels32, Channels64, Records4Mp, Records4k, Raid, PoePorts,
                   Analog, Channels128},
         .badgeFrame = 8, .references = "VIGILON oTX Gateway (4ch - 1080p)"},
        {.key = "rec14", .family = Family::Vigilon, .button = 2, .tile = "clp_otx",
         .lacks = {Channels64, Records4Mp, Records4k, PoePorts, Analog, Channels128},
         .badgeFrame = 8, .references = "VIGILON oTX (32ch - 1080p)"},
        {.key = "rec15", .family = Family::Vigilon, .button = 3, .tile = "clp_otxe",
         .lacks = {Channels64, Records4Mp, Records4k, PoePorts, Analog, Channels128},
         .badgeFrame = 8, .references = "VIGILON oTX-E (32ch - 1080p)"},
    });
    // clang-format on
    return table;
}

// Finds a row by its exact key, such as rec3, and returns a reference into the table, not a copy,
// so a caller may keep it. The first call may also build the table, through entries(). A key
// without a row ends in an exception and not in an empty Entry, so a caller that takes keys from
// elsewhere must be ready for it.
const Entry& entry(const QString& key)
{
    // The member pointer tells rowOf() which field to compare, and the text names the table for
    // the error. familyInfo() uses the same helper with its own field, so the two lookups behave
    // alike on a miss.
    return rowOf(entries(), key, &Entry::key, "entries()");
}

// A feature counts as present when nothing speaks against it, so each test removes a claim that
// silence in lacks would otherwise make. For ExplosionProof, cam16 gives true: its list does not
// name the feature and Altavo does not rule it out. cam17 is in the same family but lists it, so
// it gives false. For H265, cam21 gives false although its list is silent, because Pvx has it in
// notOffered. lensOf() relies on this answer to tell a motorized lens from a varifocal one.
bool Entry::has(Feature feature) const
{
    // The kind is read off the order of the Feature enum: values before Channels4 belong to
    // cameras, Channels4 and later ones to recorders. A new feature has to be declared on the
    // right side of that boundary, or has() will refuse it for the very entries it is meant for.
    // Camera rows do not list recorder channels, so without this test cam1 would claim Channels4,
    // which its list does not mention.
    const Kind featureKind = feature < Feature::Channels4 ? Kind::Camera : Kind::Recorder;
    // withdrawn is a test of its own because such a row may leave lacks empty, as cam20 does, and
    // an empty list would otherwise read as having whatever its family offers. The row and the
    // family are both asked, so a row need not repeat what its family rules out: cam4 does not
    // list Pir and cam40 does, and both give false, since TorvexIp has it in notOffered.
    return !withdrawn && featureKind == kind() && !lacks.contains(feature)
           && !familyInfo(family).notOffered.contains(feature);
}

// Two levels decide. A family whose onvif is false shows no badge in any block, as with rec5 in
// TorvexNvr, and a row cannot override that. Outside English the family's onvif alone decides. In
// English the family and the row must agree: cam26 hides its badge there through its own flag, and
// cam21 through that of Pvx, although the row itself keeps the default true.
bool Entry::showsOnvifBadge(Block block) const
{
    const FamilyInfo& info = familyInfo(family);
    // The bare badgeInEnglish is the row's field and info.badgeInEnglish the family's; both are
    // needed, since one switches off a single entry and the other a whole family. The block test
    // comes before them, so neither flag has an effect on other languages.
    return info.onvif && (block != Block::English || (info.badgeInEnglish && badgeInEnglish));
}

// One missing feature is enough to dim a tile: with UltraHd and MotorZoom pressed, cam1 is dimmed
// because it lists UltraHd, though it does not list MotorZoom. With nothing pressed there is no
// overlap, so the tile stays normal. A pressed Channels4 leaves camera tiles alone, because their
// rows do not list it; the kinds are kept apart by the data here, not by a test as in has().
bool isDimmed(const Entry& entry, FeatureSet pressed)
{
    // The row's own list is all that is read, not withdrawn or the family's notOffered, so the
    // result is not simply the opposite of has(). cam20, whose list is empty, is not dimmed by any
    // pressed feature, while has() gives false for each of them.
    return entry.lacks.intersects(pressed);
}

} // namespace corvane
