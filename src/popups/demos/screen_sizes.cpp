/*
 * Reveals a bright picture through a window that grows from one resolution's frame to the next,
 * over a dim copy of the same picture. The constructor first completes the list of steps, then
 * lays out the screen and the side from it; both read the last step as the camera's own
 * resolution. pose() finds the two steps around a frame, sizes the window between them and names
 * the step it is growing towards.
 */
#include "popups/demos/screen_sizes.h"

#include "look/grid.h"

#include <cmath>

namespace corvane {

namespace {

// The screen, and the close-ups under the readout, take the canvas's height.
constexpr QRectF screen{0, 0, 492, artwork::canvas.height()};
constexpr QRectF readout{500, 0, 200, 80};
constexpr QRectF closeUps{500, 88, 200, artwork::canvas.height() - 88};

// Reads a text such as "1920×1080", with or without spaces round the sign. A side that is absent
// or not a whole number becomes 0.
QSize pixelsOf(const Content& content, int megapixels)
{
    const QString key = QString("camera_facts.assumed.resolutions.%1.pixels").arg(megapixels);
    const QStringList sides = content.text(key).split(u'×');
    return {sides.value(0).trimmed().toInt(), sides.value(1).trimmed().toInt()};
}

} // namespace

ScreenSizes::ScreenSizes(const Topic& words, int megapixels, int stopFrame)
    : m_words(words)
    , m_steps{{6, "SD", {720, 576}}, {11, "HD", {1280, 720}}}
{
    const auto addStep = [&](int frame, int count) {
        m_steps.push_back({frame, QString("%1 MP").arg(count), pixelsOf(words.content, count), count});
    };
    // Usual sizes are taken only before the stop frame, so the camera's own, added last, closes
    // the list and is not doubled. With 5 megapixels and a stop frame of 23, the steps come at 6,
    // 11, 16, 21 and 23. The stop frame has to be above 11 for the frames to stay in rising order.
    for (const auto& [frame, usual] : {std::pair{16, 2}, {21, 4}, {23, 5}, {26, 8}}) {
        if (frame < stopFrame)
            addStep(frame, usual);
    }
    addStep(stopFrame, megapixels);
    layOutScreen();
    layOutSide();
}

void ScreenSizes::layOutScreen()
{
    // The largest size with the camera's proportions that fits in the screen less its margin. In
    // 472 by 252, a camera of 1920 by 1080 gets 448 by 252, which is centred at (22, 10).
    const QSize size = m_steps.back().pixels.scaled(inset(screen, 10).size().toSize(), Qt::KeepAspectRatio);
    m_picture = QRectF(QPoint((static_cast<int>(screen.width()) - size.width()) / 2,
                              (static_cast<int>(screen.height()) - size.height()) / 2),
                       size);
    const PictureStyle covering{.fit = Qt::KeepAspectRatioByExpanding};

    add<Shape>(screen, artwork::darkPatch);
    add<Picture>(m_picture, "demos/site", covering).setOpacity(0.25);
    m_window = &add<Clip>();
    m_window->setClipsChildren(true);
    m_revealed = &m_window->add<Picture>(m_picture, "demos/site", covering);

    // By reference, because the loop compares addresses to find the last step and stores each
    // outline in the list. The list must not grow after this.
    for (Step& step : m_steps) {
        const bool highest = &step == &m_steps.back();
        auto& outline = add<Clip>(frameOf(step.pixels));
        outline.add<Shape>(outline.rect(),
                           ShapeStyle{.edge = highest ? theme::red : theme::white, .edgeWidth = 2});
        Clip& tag = artwork::addTag(outline, {}, step.name, highest ? theme::red : theme::ink);
        // The tag's width is known only once its words are measured, so it is added at the corner
        // first and then moved to 5 from the right edge.
        tag.setPosition({outline.width() - tag.width() - 5, 5});
        step.outline = &outline;
    }
}

void ScreenSizes::layOutSide()
{
    add<Shape>(readout, theme::patch);
    m_reachedName = &add<Text>(readout.adjusted(16, 12, -8, -34), QString(), theme::title);
    m_reachedPixels = &add<Text>(readout.adjusted(16, 46, -8, -10), QString(), theme::note);

    // Above 2 megapixels the camera's close-up is set over one of 2 megapixels for comparison;
    // otherwise it has the whole space to itself.
    const int fullHd = 2;
    const int highest = m_steps.back().megapixels;
    const Grid cells{.area = closeUps, .rows = highest > fullHd ? 2 : 1, .gap = theme::gap};
    artwork::addCloseUp(*this, cells.cell(0), highest, theme::red);
    if (highest > fullHd)
        artwork::addCloseUp(*this, cells.cell(1), fullHd);
}

// Scales a resolution by the same factor as the camera's own and stands it in the picture's bottom
// left corner. With a picture of 448 by 252 for 1920 by 1080, HD becomes 299 by 168 and its top
// lies at 262 - 168 = 94. The bound keeps a step with taller proportions within the picture. The
// last step's width divides here, so it must not be 0.
QRectF ScreenSizes::frameOf(QSizeF pixels) const
{
    const QSize size =
        (pixels * m_picture.width() / m_steps.back().pixels.width()).boundedTo(m_picture.size()).toSize();
    return {QPointF(m_picture.left(), m_picture.bottom() - size.height()), size};
}

void ScreenSizes::pose(int frame)
{
    Step from{.frame = 1, .pixels = {0, 0}};
    for (const Step& step : m_steps) {
        step.outline->setVisible(step.frame <= frame);
        // True for one step at most. Frame 8 lies 2/5 of the way from SD to HD, so the window
        // stands for 944 by 633.6 pixels. Frame 1 and frames past the last step match none, and
        // leave window and readout as they were.
        if (from.frame < frame && frame <= step.frame) {
            const double share = static_cast<double>(frame - from.frame) / (step.frame - from.frame);
            m_window->setBox(frameOf(QSizeF(from.pixels) * (1 - share) + QSizeF(step.pixels) * share));
            m_reachedName->setText(step.name);
            m_reachedPixels->setText(m_words("pixels").arg(step.pixels.width()).arg(step.pixels.height()));
        }
        from = step;
    }
    // The picture is a child of the window, whose top rises as it grows. Moving it back by the
    // same amount keeps it exactly over the dim copy: with the window's top at 94 and the
    // picture's at 10, it goes to -84. The left edges always agree.
    m_revealed->setPosition({0, m_picture.top() - m_window->y()});
}

} // namespace corvane
