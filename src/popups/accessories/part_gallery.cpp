/*
 * Lays out a gallery in its host: a white ground, a panel for the chosen part, and a tab for each
 * part unless there is only one. The number of parts decides where tabs and panel go, and the
 * panel's width then decides how picture, name and words are placed in it. Captions share one size
 * and names another, so both are worked out again when a text or its box changes. After that,
 * show() only refills the panel and restyles the tabs.
 */
#include "popups/accessories/part_gallery.h"

#include "look/grid.h"
#include "look/theme.h"
#include "prose/camera_phrasebook.h"
#include "scene/one_size.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr ShapeStyle plainTab{.fill = theme::white, .edge = theme::controlEdge, .radius = theme::radius};
constexpr ShapeStyle chosenTab{
    .fill = theme::wash, .edge = theme::red, .radius = theme::radius, .edgeWidth = 2};
constexpr double panelGap = 12;
constexpr double padding = 20;
// The largest box that an accessory's small twin fills sharply.
constexpr QSizeF largestThumbnail{72, 54};

// The grid keeps its defaults for a sole part, which has no tabs to place.
struct Arrangement {
    Grid tabs;
    QRectF panel;
};

// A few tabs make a row over a wide panel. More make a column beside it, or two if one would be too cramped.
Arrangement arrange(const QRectF& room, int count)
{
    if (count == 1)
        return {.panel = room};
    // Two or three tabs fill a row 72 high, and the panel starts 12 below it, at 84, still as wide
    // as the room.
    if (count <= 3) {
        const QRectF row(0, 0, room.width(), 72);
        return {{.area = row, .columns = count, .gap = theme::gap},
                room.adjusted(0, row.height() + panelGap, 0, 0)};
    }
    // A second column comes in when one column of full targets would be taller than the room. The
    // rows round up, so 11 parts in two columns need (11 + 1) / 2 = 6.
    const int columns = count * theme::target > room.height() ? 2 : 1;
    const int rows = (count + columns - 1) / columns;
    const QRectF list(0, 0, columns == 1 ? 300 : 424, room.height());
    // Up to eight rows stand 6 apart; from nine on they touch, and addTab draws the gap inside
    // them.
    return {{.area = list, .columns = columns, .rows = rows, .gap = rows < 9 ? 6.0 : 0.0},
            room.adjusted(list.width() + panelGap, 0, 0, 0)};
}

} // namespace

// Parts must not be empty, since show(1) reads the first tab.
PartGallery::PartGallery(Clip& host, const Content& content, Block block, const std::vector<PartTab>& parts)
    : m_host(host)
    , m_content(content)
    , m_block(block)
{
    const auto [tabs, panel] = arrange(host.rect(), static_cast<int>(parts.size()));
    m_panel = panel;
    // The panel goes in before the tabs, because its white ground covers the whole host and
    // addSolePart measures from m_name.
    addPanel();
    if (parts.size() == 1) {
        addSolePart(parts.front());
    } else {
        // count() is the number of tabs made so far, which is the index of the next free cell.
        for (const PartTab& part : parts)
            addTab(part, tabs.cell(count()));
    }
    // Both sizes depend on the full set of tabs, and show() needs the name size found here.
    setCaptionsAtOneSize();
    setNamesAtOneSize();
    show(1);
}

// Throws std::out_of_range for a part below 1 or above count().
void PartGallery::show(int part)
{
    m_shown = part;
    const Tab& chosen = m_tabs.at(part - 1);
    // A sole part has no backing to restyle.
    for (const Tab& tab : m_tabs) {
        if (tab.backing)
            tab.backing->setStyle(&tab == &chosen ? chosenTab : plainTab);
    }
    m_picture->setSource("accessories/" + chosen.code);
    m_name->setBox(nameBox(chosen));
    m_name->setStyle(m_nameStyle.sized(m_nameSize));
    m_name->setText(name(chosen));
    m_text->setText(words(chosen.code, "text"));
}

// The host must already have a parent, and there may be no more captions than tabs, or at()
// throws.
std::vector<Text*> PartGallery::handOverCaptions(const QStringList& captions)
{
    std::vector<Text*> fields;
    for (int part = 0; const QString& caption : captions) {
        Tab& tab = m_tabs.at(part++);
        Text& own = *tab.caption;
        own.setText({});
        // Maps the box up through caption, thumbnail and host, the host included, which leaves it
        // in the coordinates of the host's parent, where the new field goes.
        QRectF box = own.rect();
        for (const Node* node = &own; node != m_host.parent(); node = node->parent())
            box = node->toParent().mapRect(box);
        tab.caption = &m_host.parent()->add<Text>(box, caption, own.style());
        fields.push_back(tab.caption);
    }
    // The new captions may be longer than the old ones, so the shared size has to be found again.
    setCaptionsAtOneSize();
    return fields;
}

// Meant for one call per gallery: over a wide panel each call lifts the words by another 24. There
// the button goes under the words and the parts are not looked at.
QRectF PartGallery::reserveButton(double width, const std::vector<int>& parts)
{
    if (hasWidePanel()) {
        moveWords(-24);
        return {m_text->x(), m_text->y() + m_text->height(), width, theme::target};
    }
    m_nameBesideButton = m_text->width() - width - theme::gap;
    for (const int part : parts)
        m_tabs.at(part - 1).besideButton = true;
    // A narrower box can make the shared size smaller for the other names too, and show() then
    // puts the new size and box on the part in view.
    setNamesAtOneSize();
    show(m_shown);
    return {m_text->x() + m_text->width() - width, m_name->y(), width, theme::target};
}

void PartGallery::addPanel()
{
    const QRectF room = inset(m_panel, padding);
    // Some pages keep their own picture faintly on show, and it would peep between the tabs.
    m_host.add<Shape>(m_host.rect(), ShapeStyle{.fill = theme::white});
    m_host.add<Shape>(m_panel, theme::patch);
    // The panel is as wide as the host for up to three parts. Picture, name and text start out
    // empty here and are filled by show().
    if (hasWidePanel()) {
        const QRectF name(room.right() - 290, room.center().y() - 104, 290, 76);
        m_picture = &m_host.add<Picture>(room.adjusted(12, 4, -name.width() - 36, -4), QString());
        m_nameStyle = theme::figure.aligned(Qt::AlignLeft | Qt::AlignBottom);
        m_name = &m_host.add<Text>(name, QString(), m_nameStyle);
        m_text = &m_host.add<Text>(QRectF(name.x(), name.bottom() + theme::gap, name.width(), 116), QString(),
                                   theme::body.sized(16).shrinking());
    } else {
        const double textHeight = room.width() < 300 ? 106 : 66;
        // Stacked from the bottom up: the text reaches 6 into the padding, the name ends 4 above
        // the text, and the picture ends 10 above the name.
        const QRectF text(room.x(), room.bottom() + 6 - textHeight, room.width(), textHeight);
        const QRectF name(room.x(), text.y() - theme::target - 6, room.width(), theme::target + 2);
        m_picture = &m_host.add<Picture>(QRectF(room.topLeft(), name.topRight() - QPointF(0, 10)), QString());
        m_nameStyle = theme::heading.middle().shrinking();
        m_name = &m_host.add<Text>(name, QString(), m_nameStyle);
        m_text = &m_host.add<Text>(text, QString(), theme::body.shrinking());
    }
}

void PartGallery::addTab(const PartTab& part, const QRectF& box)
{
    Tab tab{.code = part.code};
    // Tabs that touch keep their full target, and draw their faces a little apart.
    const QRectF face = box.height() < theme::target + 2 ? inset(box, 0, 1) : box;
    tab.thumbnail = &m_host.addNamed<Clip>(part.thumbnail, face);
    tab.backing = &tab.thumbnail->add<Shape>(tab.thumbnail->rect(), plainTab);

    const bool narrow = face.width() < 220;
    // A face 64 high or more gets the full 72 by 54, one of 54 gets 62 by 44, and a narrow one is
    // never wider than 42.
    const QSizeF size = largestThumbnail.boundedTo({narrow ? 42 : face.height() + 8, face.height() - 10});
    const QRectF picture({theme::gap, (face.height() - size.height()) / 2}, size);
    tab.thumbnail->add<Picture>(picture, "accessories/" + part.code);

    const QString range = focalRange(part.code);
    // Each tab overwrites this style, and the last one's serves when the captions are set at one
    // size.
    m_captionStyle = theme::label.sized(narrow ? 13 : 14).middle().shrinking();
    tab.caption = &tab.thumbnail->add<Text>(
        tab.thumbnail->rect().adjusted(picture.right() + theme::gap, 2, -6, -2),
        words(part.code, "name") + (range.isEmpty() ? "" : '\n' + range), m_captionStyle);
    // The button takes the whole box, not the face, so that taps between touching tabs still land.
    tab.button = &m_host.addNamed<Button>(part.button, box);
    m_tabs.push_back(tab);
}

// With nothing to choose there is no tab, and the caption stands over the name.
void PartGallery::addSolePart(const PartTab& part)
{
    // The name is aligned to the bottom of its box, so its measured height tells where its top is.
    // The caption is 20 high and starts 24 above that, which leaves 4 between them. This tab has
    // no button or thumbnail, so button(1) and thumbnail(1) must not be called for it.
    const double name = Text::measure(words(part.code, "name"), m_name->style(), m_name->width()).height();
    const QRectF box(m_name->x(), m_name->y() + m_name->height() - name - 24, m_name->width(), 20);
    m_captionStyle = theme::label.coloured(theme::red);
    m_tabs.push_back({.code = part.code, .caption = &m_host.add<Text>(box, QString(), m_captionStyle)});
}

void PartGallery::moveWords(double down)
{
    for (Text* text : {m_name, m_text})
        text->setPosition({text->x(), text->y() + down});
}

void PartGallery::setCaptionsAtOneSize()
{
    std::vector<Text*> captions;
    for (const Tab& tab : m_tabs)
        captions.push_back(tab.caption);
    setAtOneSize(captions, m_captionStyle);
}

void PartGallery::setNamesAtOneSize()
{
    // Each name is measured in the box it will really get. The size is only stored here; show()
    // applies it.
    std::vector<Sized> names;
    for (const Tab& tab : m_tabs)
        names.push_back({name(tab), nameBox(tab).size()});
    m_nameSize = oneSize(m_nameStyle, names);
}

// The name is as wide as the words under it, less the room of a button beside it.
QRectF PartGallery::nameBox(const Tab& tab) const
{
    return {m_name->x(), m_name->y(), tab.besideButton ? m_nameBesideButton : m_text->width(),
            m_name->height()};
}

QString PartGallery::name(const Tab& tab) const
{
    const QString range = focalRange(tab.code);
    return words(tab.code, "name") + (range.isEmpty() ? "" : ", " + range);
}

QString PartGallery::words(const QString& code, const QString& key) const
{
    // For the code jb and the key text this looks up accessories.jb.text.
    return m_content.text(m_block, "accessories." + code + '.' + key);
}

// Empty for anything but a lens.
QString PartGallery::focalRange(const QString& code) const
{
    // The range is stored once for the languages together, so its presence is tested in the
    // English block whatever the page's own. An end missing from the array would read as 0.
    const QString key = "lenses." + code + ".assumedFocalRangeMm";
    if (!m_content.has(Block::English, key))
        return {};
    const QJsonArray range = m_content.value(key).toArray();
    return CameraPhrasebook(m_content, m_block).millimetres(range[0].toDouble(), range[1].toDouble());
}

} // namespace corvane
