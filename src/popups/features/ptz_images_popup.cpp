/*
 * Shows three zoom steps side by side on the open frame and each one enlarged on a frame of its
 * own after it. The constructor gives each of these frames a layout and a script; the layouts
 * store the buttons in bt_tele and bt_close, and the scripts then wire them. bt_close changes its
 * part with the frame: it closes the pop-up on the choice, but leads back to the choice from a
 * view. Views count from 1, while the text keys, viewAngles and bt_tele count from 0.
 */
#include "popups/features/ptz_images_popup.h"

#include "look/grid.h"
#include "popups/demos/artwork.h"
#include "popups/features/demo_sheet.h"

namespace corvane {

namespace {

// The angles that the three pictures were taken at.
constexpr std::array viewAngles{62.0, 19.0, 4.6};

QString pictureOf(int view)
{
    return QString("zoom_%1").arg(view);
}

// The fan opens evenly about the horizontal to the right of the lens, because Qt measures arcs
// from three o'clock: 62 degrees run from -31 to 31.
void addAngleOfView(Node& card, QPointF lens, double degrees)
{
    constexpr double reach = 68;
    QPainterPath fan(lens);
    fan.arcTo(QRectF(lens - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)), -degrees / 2, degrees);
    fan.closeSubpath();
    card.add<PathShape>(fan, QColor(0xf4, 0xd2, 0xd1));
    card.add<PathShape>(outlineOf(fan), theme::red);
    card.add<Picture>(QRectF(lens - QPointF(34, 16), QSizeF(32, 32)), "icons/video", theme::ink);
}

} // namespace

PtzImagesPopup::PtzImagesPopup(SharedState& state, Block block)
    : Popup(state, block, "clip_imageptz_421", OverlayForm::Ip, openFrame + viewCount)
{
    onFrames(openFrame, [this] { layOutChoice(); });
    setScript(openFrame, [this] { frame2(); });
    for (int view = 1; view <= viewCount; ++view) {
        // Captures the view by value, since the loop has moved on when the layout runs. View 1
        // lands on frame 3 and view 3 on frame 5.
        onFrames(openFrame + view, [this, view] { layOutView(view); });
        setScript(openFrame + view, [this] { viewFrame(); });
    }
}

void PtzImagesPopup::layOutChoice()
{
    const Topic topic = words("ptz");
    auto& sheet = add<DemoSheet>(topic("title"), "bt_close");
    bt_close = sheet.closeButton();
    Clip& canvas = sheet.addCanvas();
    const Grid cells{.area = canvas.rect(), .columns = viewCount, .gap = theme::gap};
    for (int index = 0; index < viewCount; ++index) {
        const int view = index + 1;
        const Topic step = topic / QString("views.%1").arg(index);
        auto& card = canvas.addNamed<Button>(QString("bt_tele%1").arg(view), cells.cell(index));
        card.add<Shape>(
            card.rect(),
            ShapeStyle{.fill = theme::white, .edge = theme::controlEdge, .radius = theme::radius});
        // The photo takes the height that the words and the angle of view under it leave.
        const QRectF photo(6, 6, card.width() - 12, card.height() - 154);
        // On a card 400 high the photo ends at 252, the words run from 258 to 324, and the lens of
        // the fan stands at 358.
        const double words = photo.bottom() + 6;
        artwork::addPhoto(card, photo, pictureOf(view));
        card.add<Text>(QRectF(16, words, 166, 24), step("title"), theme::heading);
        card.add<Picture>(QRectF(card.width() - 38, words, 22, 22), "icons/zoom", theme::red);
        card.add<Text>(QRectF(16, words + 24, card.width() - 32, 42), step("text"), theme::note);
        addAngleOfView(card, {94, card.height() - 42}, viewAngles.at(index));
        bt_tele.at(index) = card;
    }
    sheet.addExplanation(topic("text"));
}

void PtzImagesPopup::layOutView(int view)
{
    const Topic step = words(QString("ptz.views.%1").arg(view - 1));
    auto& sheet = add<DemoSheet>(step("title"), "bt_close");
    sheet.closeButton().setIcon("icons/chevron_left");
    bt_close = sheet.closeButton();
    artwork::addPhoto(sheet, sheet.body(), pictureOf(view), step("text"));
}

void PtzImagesPopup::frame2()
{
    stop();
    takePopupLock(m_state);
    for (int view = 1; view <= viewCount; ++view)
        bt_tele.at(view - 1)->on(Event::Tap, "showView", [this, view] { gotoAndStop(openFrame + view); });
    closeOn(*bt_close, "close");
}

void PtzImagesPopup::viewFrame()
{
    stop();
    takePopupLock(m_state);
    bt_close->on(Event::Tap, "backToChoice", [this] { gotoAndStop(openFrame); });
}

} // namespace corvane
