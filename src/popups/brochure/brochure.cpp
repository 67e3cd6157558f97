/*
 * Adds a clip that switches between two frames: a button on the first, and on the second a sheet
 * with the brochure's pages. A tap on the button opens the sheet, and its close button leads back
 * to the first frame.
 */
#include "popups/brochure/brochure.h"

#include "popups/brochure/brochure_pages.h"
#include "popups/features/demo_sheet.h"

namespace corvane {

namespace {

// The brochure's button on frame 1 and its pages on frame 2. It takes no part in the pop-up lock.
class Brochure : public Clip {
public:
    Brochure(SharedState& state, Block block, const QRectF& buttonBox)
        : Clip({}, 2)
    {
        setClassName("clip_ncl_589");
        // The layout callbacks run after this constructor has returned, so they copy the words.
        // The state is held by reference and must outlive the clip.
        const Topic words{state.content, block, "brochure"};
        onFrames(1, [this, words, buttonBox] {
            bt_ncl1 = addNamed<PushButton>("bt_ncl1", buttonBox,
                                           ButtonFace{.caption = words("button"), .icon = "icons/cloud"});
        });
        onFrames(2, [this, words, &state] {
            auto& sheet = add<DemoSheet>(words("title"), "bt_ncl_close");
            bt_ncl_close = sheet.closeButton();
            sheet.add<BrochurePages>(sheet.body(), state, words);
        });
        setScript(1, [this] { frame1(); });
        setScript(2, [this] { frame2(); });
    }

private:
    void frame1()
    {
        stop();
        // The button's reference is set by the layout of frame 1, which therefore has to come
        // before this script.
        bt_ncl1->on(Event::Tap, "open", [this] { gotoAndStop(2); });
    }

    void frame2()
    {
        stop();
        bt_ncl_close->on(Event::Tap, "close", [this] { gotoAndStop(1); });
    }

    Ref<Button> bt_ncl1;
    Ref<Button> bt_ncl_close;
};

} // namespace

void addBrochure(Node& page, SharedState& state, Block block, const QRectF& buttonBox)
{
    page.add<Brochure>(state, block, buttonBox);
}

} // namespace corvane
