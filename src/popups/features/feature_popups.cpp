/*
 * Turns a demonstration, a camera and a language into a button and the closed pop-up behind it.
 * The tables carry the choices: demoButtons describes the buttons, members lists the classes that
 * memberFor chooses from, and stillDemos describes the pop-ups with one picture. addFeaturePopup
 * joins these rows into a pop-up, and wireDemoButton makes the button open it on frame 2. Pop-ups
 * keep references to table rows and to the entry, so the rows must stay static and the entry must
 * outlive its pop-up.
 */
#include "popups/features/feature_popups.h"

#include "catalogue/camera_facts.h"
#include "catalogue/links.h"
#include "catalogue/lookup.h"
#include "popups/demos/format_selector.h"
#include "popups/demos/screen_sizes.h"
#include "popups/demos/stills.h"
#include "popups/features/analytics_popup.h"
#include "popups/features/animated_popup.h"
#include "popups/features/ptz_images_popup.h"
#include "popups/features/still_popup.h"

namespace corvane {

namespace {

struct DemoButton {
    Demo demo;
    const char* name;
    const char* handler;
    // The part of the text key between "popups." and ".button".
    const char* topic;
    const char* icon;
    // Tells whether the pop-up runs on after opening. Such a demonstration needs a stop frame in
    // its members rows; the others, apart from the analytics and the PTZ images, need a row in
    // stillDemos.
    bool plays = false;
};

// One class of pop-up, and the pages that it serves. What is left unsaid does not matter to it.
struct Member {
    Demo demo;
    const char* className;
    OverlayForm form = OverlayForm::Ip;
    // Serves the analog cameras only.
    bool analogOnly = false;
    // Unset serves every language.
    std::optional<Block> block;
    // Serves the models whose sharpest imager has at most this.
    int megapixels = 0;
    // Serves the models whose video format is set in the menu.
    bool software = false;
    // Read only for the demonstrations that play, where it is the last frame reached; the rows of
    // the others leave it at 0.
    int stopFrame = 0;
};

// Takes the name without folder and extension: People_Counting_854x480 becomes
// /video/People_Counting_854x480.mp4.
QUrl video(const QString& name)
{
    return documentServerAddress(Scheme::Http, "/video/" + name + ".mp4");
}

// Gives an empty address when documentLanguage finds no language, and StillPopup::openLink then
// opens nothing.
QUrl poeDatasheet(Block block, Langue chosen)
{
    const std::optional<Langue> language = documentLanguage(block, chosen);
    return language ? documentAddress(Scheme::Http, *language, "KITI0G") : QUrl();
}

// clang-format off
constexpr std::array demoButtons{
    DemoButton{Demo::Wdr,            "bt_wdr",       "wdr_Click",            "wdr",       "icons/wdr"},
    DemoButton{Demo::Noise,          "bt_3dnr",      "dnr_Click",            "noise",     "icons/noise"},
    DemoButton{Demo::Screens,        "bt_screens",   "click_screen_open",    "screens",   "icons/screens", true},
    DemoButton{Demo::H265,           "bt_h265",      "click_h265_open",      "h265",      "icons/video"},
    DemoButton{Demo::Analytics,      "bt_analytics", "click_analytics_open", "analytics", "icons/analytics"},
    DemoButton{Demo::Poe,            "bt_poe",       "click_poe_open",       "poe",       "icons/network"},
    DemoButton{Demo::Fisheye,        "bt_360",       "click_360_open",       "fisheye",   "icons/rotate"},
    DemoButton{Demo::PtzImages,      "bt_images",    "click_images",         "ptz",       "icons/zoom"},
    DemoButton{Demo::Panorama,       "bt_pano",      "click_pano_open",      "panorama",  "icons/lens"},
    DemoButton{Demo::Ndaa,           "bt_ndaa",      "ndaa_Click",           "ndaa",      "icons/document"},
    DemoButton{Demo::PeopleCounting, "bt_peoplec",   "click_peoplec_open",   "people",    "icons/people"},
    DemoButton{Demo::AllInOne,       "bt_aio",       "click_aio",            "allInOne",  "icons/aio", true},
};

// A row with a link button must also set its handler and an address function, because StillPopup
// calls that function as soon as the link is tapped. The lambdas capture nothing, which lets them
// turn into the plain function pointer that StillDemo holds.
constexpr std::array<std::pair<Demo, StillDemo>, 8> stillDemos{{
    {Demo::Wdr, {.topic = "wdr", .draw = stills::wdr,
        .closeButton = "bt_wdr_close", .closeHandler = "wdr_close_english",
        .linkButton = "bt_video_wdr", .linkHandler = "video_wdr_Click",
        .address = [](Block, Langue) { return video("altavo_wdr"); }}},
    {Demo::Noise, {.topic = "noise", .draw = stills::noise,
        .closeButton = "bt_noise_close", .closeHandler = "noise_close_english",
        .linkButton = "bt_video_noise", .linkHandler = "video_noise_Click",
        .address = [](Block, Langue) { return video("altavo_noisereduction"); }}},
    {Demo::Fisheye, {.topic = "fisheye", .draw = stills::fisheye,
        .closeButton = "bt_360_close", .closeHandler = "close_360_english",
        .linkButton = "bt_video_360", .linkHandler = "video_360_Click",
        .address = [](Block, Langue) { return video("tna2we7-viewer_480"); }}},
    {Demo::Poe, {.topic = "poe", .draw = stills::poeExtender,
        .linkButton = "bt_ds_3poe", .linkHandler = "poe_Click", .linkCaptionField = "txt_datasheet",
        .address = poeDatasheet}},
    {Demo::H265, {.topic = "h265", .draw = stills::h265}},
    {Demo::Ndaa, {.topic = "ndaa", .draw = stills::ndaa,
        .closeButton = "bt_noise_close", .closeHandler = "noise_close_english",
        .linkButton = "bt_url_ndaa", .linkHandler = "url_ndaa_Click",
        .address = [](Block, Langue) { return webAddress(Scheme::Https, hosts::regionalSite, "/ndaa/"); }}},
    {Demo::PeopleCounting, {.topic = "people", .draw = stills::peopleCounting,
        .linkButton = "bt_video_pc", .linkHandler = "video_noise_Click",
        .address = [](Block, Langue) { return video("People_Counting_854x480"); }}},
    {Demo::Panorama, {.topic = "panorama", .draw = stills::panorama}},
}};

using enum OverlayForm;

// A page takes the first row that serves it.
constexpr std::array members{
    Member{.demo = Demo::Wdr, .className = "clip_wdr_pvx_465", .form = Pvx, .analogOnly = true},
    Member{.demo = Demo::Wdr, .className = "clip_wdr_nl_784", .block = Block::Dutch},
    Member{.demo = Demo::Wdr, .className = "clip_wdr_268"},

    Member{.demo = Demo::Noise, .className = "clip_noise_pvx_466", .form = Pvx, .analogOnly = true},
    Member{.demo = Demo::Noise, .className = "clip_noise_it_844", .block = Block::Italian},
    Member{.demo = Demo::Noise, .className = "clip_noise_274"},

    Member{.demo = Demo::Fisheye, .className = "clip_360_PVX_534", .form = Pvx, .analogOnly = true},
    Member{.demo = Demo::Fisheye, .className = "clip_360_fr_667", .block = Block::French},
    Member{.demo = Demo::Fisheye, .className = "clip_360_409"},

    Member{.demo = Demo::Poe, .className = "clip_3poe_es_950", .block = Block::Spanish},
    Member{.demo = Demo::Poe, .className = "clip_3poe_fr_641", .block = Block::French},
    Member{.demo = Demo::Poe, .className = "clip_3poe_it_853", .block = Block::Italian},
    Member{.demo = Demo::Poe, .className = "clip_3poe_nl_755", .block = Block::Dutch},
    Member{.demo = Demo::Poe, .className = "clip_3poe_320"},

    Member{.demo = Demo::H265, .className = "clip_h265_es_971", .block = Block::Spanish},
    Member{.demo = Demo::H265, .className = "clip_h265_381"},

    Member{.demo = Demo::Ndaa, .className = "clip_ndaa_551"},
    Member{.demo = Demo::PeopleCounting, .className = "clp_peoplec_en_356"},
    Member{.demo = Demo::Panorama, .className = ""},

    Member{.demo = Demo::Screens, .className = "clip_screen_size2mp_pvx_513", .form = Pvx, .analogOnly = true, .megapixels = 2, .stopFrame = 16},
    Member{.demo = Demo::Screens, .className = "clip_screen_size4mp_pvx_475", .form = Pvx, .analogOnly = true, .megapixels = 4, .stopFrame = 21},
    Member{.demo = Demo::Screens, .className = "clip_screen_size8mp_pvx_467", .form = Pvx, .analogOnly = true, .stopFrame = 26},
    Member{.demo = Demo::Screens, .className = "clip_screen_size2mp_278", .megapixels = 2, .stopFrame = 16},
    Member{.demo = Demo::Screens, .className = "clip_screen_size4mp_351", .megapixels = 4, .stopFrame = 21},
    Member{.demo = Demo::Screens, .className = "clip_screen_size5mp_460", .megapixels = 5, .stopFrame = 23},
    Member{.demo = Demo::Screens, .className = "clip_screen_size8mp_335", .megapixels = 8, .stopFrame = 26},
    Member{.demo = Demo::Screens, .className = "clip_screen_size12mp_318", .stopFrame = 29},

    Member{.demo = Demo::AllInOne, .className = "clip_aio_soft_fr_699", .form = Pvx, .block = Block::French, .software = true, .stopFrame = 40},
    Member{.demo = Demo::AllInOne, .className = "clip_aio_soft_537", .form = Pvx, .software = true, .stopFrame = 2},
    Member{.demo = Demo::AllInOne, .className = "clip_aio_es_979", .form = Pvx, .block = Block::Spanish, .stopFrame = 40},
    Member{.demo = Demo::AllInOne, .className = "clip_aio_fr_678", .form = Pvx, .block = Block::French, .stopFrame = 40},
    Member{.demo = Demo::AllInOne, .className = "clip_aio_468", .form = Unchanged, .stopFrame = 40},
};
// clang-format on

const DemoButton& buttonOf(Demo demo)
{
    return rowOf(demoButtons, demo, &DemoButton::demo, "demoButtons");
}

// Takes the first row whose conditions all hold, so a narrow row must stand before the wider ones
// of its demonstration. On a Dutch page an analog camera gets clip_wdr_pvx_465, since that row
// comes before the Dutch one; any other camera gets clip_wdr_nl_784 there and clip_wdr_268 on an
// English page.
const Member& memberFor(Demo demo, const Entry& camera, const CameraFacts& facts, Block block)
{
    return rowWhere(
        members,
        [&](const Member& member) {
            // value_or gives a row without a language the page's own, so the comparison holds for
            // it. The megapixel limit is inclusive, and 0 lifts it: for the screen sizes, a camera
            // that is not analog and has 6 megapixels fails the rows for 2, 4 and 5 and takes the
            // one for 8, with stop frame 26. With 13 it falls through to the last row, with stop
            // frame 29.
            return member.demo == demo && (!member.analogOnly || familyInfo(camera.family).analog)
                   && member.block.value_or(block) == block && (!member.software || facts.has("formatInMenu"))
                   && (member.megapixels == 0 || facts.highestImagerMegapixels() <= member.megapixels);
        },
        "a demonstration for " + camera.key, "members");
}

AnimatedDemo screenSizes(const Member& member, const CameraFacts& facts)
{
    // Copied out because the facts are a local of addFeaturePopup, while the build function runs
    // later, when the sheet is laid out. The row can be captured by reference since it lies in a
    // static table.
    const int megapixels = facts.highestImagerMegapixels();
    return {.topic = "screens",
            .explanation = facts.lens == Lens::FourLenses ? "fourImagersText" : "text",
            .stopFrame = member.stopFrame,
            .build = [&member, megapixels](Node& canvas, const Topic& words) -> Animation& {
                return canvas.add<ScreenSizes>(words, megapixels, member.stopFrame);
            }};
}

// The camera is captured by reference for a build that runs at layout time, so the entry must
// still exist then. A row for formats set in the menu changes both the explanation and the kind of
// control that the selector gets.
AnimatedDemo allInOne(const Member& member, const Entry& camera)
{
    using enum FormatSelector::Control;
    return {.topic = "allInOne",
            .explanation = member.software ? "menuText" : "text",
            .stopFrame = member.stopFrame,
            .build = [&member, &camera](Node& canvas, const Topic& words) -> Animation& {
                return canvas.add<FormatSelector>(words, camera, member.software ? Menu : Switch,
                                                  member.stopFrame);
            }};
}

} // namespace

QString demoButtonName(Demo demo)
{
    return buttonOf(demo).name;
}

// The caption is looked up by topic: the noise demonstration reads popups.noise.button in the
// language of the page.
ButtonFace demoButtonFace(const Content& content, Demo demo, Block block)
{
    return {.caption = content.text(block, QString("popups.%1.button").arg(buttonOf(demo).topic)),
            .icon = buttonOf(demo).icon};
}

Clip& addFeaturePopup(Node& host, SharedState& state, Demo demo, const Entry& entry, Block block)
{
    // The analytics and the PTZ images have no row in members, so they must branch off before
    // memberFor looks for one.
    if (demo == Demo::Analytics)
        return host.add<AnalyticsPopup>(state, block);
    if (demo == Demo::PtzImages)
        return host.add<PtzImagesPopup>(state, block);

    const CameraFacts facts = cameraFacts(state.content, entry);
    const Member& member = memberFor(demo, entry, facts, block);
    // Only Screens and AllInOne are marked as playing, which is why a choice between two recipes
    // is enough. A third one would need its own branch here.
    if (buttonOf(demo).plays)
        return host.add<AnimatedPopup>(state, block, member.className, member.form,
                                       demo == Demo::Screens ? screenSizes(member, facts)
                                                             : allInOne(member, entry));
    // StillPopup stores this row by reference, which the static table allows.
    const StillDemo& still = rowOf(stillDemos, demo, &std::pair<Demo, StillDemo>::first, "stillDemos").second;
    return host.add<StillPopup>(state, block, member.className, member.form, still, entry);
}

void wireDemoButton(Button& button, Clip& popup, SharedState& state, Demo demo)
{
    const DemoButton& row = buttonOf(demo);
    // The pop-up is held through a Ref that is tested at each tap, while the state is held by
    // plain reference and must outlive the button.
    button.on(Event::Tap, row.handler, [target = Ref<Clip>(popup), &state, &row] {
        // A tap while the lock is held is dropped, not kept for later.
        if (state.clip_lock != 0 || !target)
            return;
        // An animation has to be set running here, because its script on frame 2 stops it only if
        // that is also its stop frame. The other pop-ups stand still at once.
        if (row.plays)
            target->gotoAndPlay(2);
        else
            target->gotoAndStop(2);
    });
}

} // namespace corvane
