/*
 * Builds one filter bar and keeps its icons and explanation up to date. Construction makes two
 * buttons for each icon of the kind, plain and pressed, and stores them as pairs. Showing a
 * family's icons and showing all of them both end in one layout pass, which sizes the faces and
 * picks the visible one of each pair. The explanation is held as a key, so its text can be looked
 * up again after a change of language.
 */
#include "filter/icon_bar.h"

#include "catalogue/lookup.h"
#include "look/grid.h"
#include "look/places.h"
#include "look/theme.h"
#include "scene/picture.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr QRectF row{0, 44, places::filterStrip.width(), 52};
constexpr double iconGap = 4;

// The face's backing, drawing and word follow its width.
void placeFace(Button& face, const QRectF& box)
{
    face.setBox(box);
    // Parts go back to x 0 at the full new width and keep their own y and height, so a part that
    // is inset sideways would lose its inset here.
    for (const auto& part : face.children())
        part->setBox({0, part->y(), box.width(), part->height()});
}

} // namespace

void IconBar::Pair::showFace(bool pressed) const
{
    plain.setVisible(!pressed);
    twin.setVisible(pressed);
}

IconBar::IconBar(const SharedState& state, Kind kind)
    : Clip(places::filterStrip)
    , m_state(state)
    , m_kind(kind)
{
    // A bar can come back over a product page, so it brings its own ground.
    add<Shape>(rect().adjusted(-2, 0, 2, 2), ShapeStyle{.fill = theme::ground}).setSwallowsTaps(true);
    m_pageEdge = &add<Shape>(QRectF(0, -1, width(), 1), theme::rule);
    // Closely set: the SKU list's help takes three lines.
    m_explanation = &addNamed<Text>(kind == Kind::Camera ? "txt_cameras" : "txt_recorders",
                                    QRectF(0, 0, width(), row.top() - 2), QString(),
                                    theme::body.sized(14).leading(1.1).centred().shrinking());
    // Each pair refers to its icon in the static table behind iconsOf. The pairs must exist before
    // the offer below, which lays them out.
    for (const Icon& icon : iconsOf(kind))
        m_pairs.push_back({icon, addFace(icon, false), addFace(icon, true)});
    // It opens on the first family of its kind.
    offer(rowOf(families(), kind, &FamilyInfo::kind, "families()").family, {});
}

void IconBar::explain(const QString& key)
{
    m_explanationKey = key;
    followLanguage();
}

void IconBar::followLanguage()
{
    m_explanation->setText(
        m_explanationKey.isEmpty() ? QString() : m_state.content.text(m_state.block(), m_explanationKey));
}

void IconBar::reset()
{
    spread([](const Pair&) { return true; }, {});
}

void IconBar::offer(Family family, FeatureSet pressed)
{
    spread([family](const Pair& pair) { return pair.icon.isOfferedBy(family); }, pressed);
}

void IconBar::spread(const std::function<bool(const Pair&)>& isOffered, FeatureSet pressed)
{
    // The row is divided among the offered icons alone. With 12 on the 772 wide row, a step is 776
    // / 12, so the first cell runs from 0 to 61 and the second from 65 to 125. With none offered
    // there are 0 columns, but cell() is then not called, so nothing is divided by zero.
    const Grid cells{
        .area = row, .columns = static_cast<int>(std::ranges::count_if(m_pairs, isOffered)), .gap = iconGap};
    int place = 0;
    for (const Pair& pair : m_pairs) {
        if (isOffered(pair)) {
            placeFace(pair.plain, cells.cell(place));
            placeFace(pair.twin, cells.cell(place));
            pair.showFace(pressed.contains(pair.icon.feature));
            ++place;
        } else {
            // Both faces go, since showFace would leave one of them in sight.
            pair.plain.setVisible(false);
            pair.twin.setVisible(false);
        }
    }
}

Button& IconBar::addFace(const Icon& icon, bool pressed)
{
    const QColor foreground = pressed ? theme::white : theme::ink;
    auto& face = addNamed<Button>("bt_" + icon.key + (pressed ? "_on" : ""),
                                  QRectF(row.topLeft(), QSizeF(theme::target, row.height())));
    face.add<Shape>(
        face.rect(),
        pressed ? ShapeStyle{.fill = theme::red, .radius = theme::radius}
                : ShapeStyle{.fill = theme::white, .edge = theme::controlEdge, .radius = theme::radius});
    face.add<Picture>(QRectF(0, 5, face.width(), 24),
                      (m_kind == Kind::Camera ? "features/" : "features/rec_") + icon.key, foreground);
    face.add<Text>(QRectF(0, 31, face.width(), 17), icon.word,
                   theme::label.sized(13).coloured(foreground).centred());
    return face;
}

} // namespace corvane
