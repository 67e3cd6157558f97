/*
 * Builds the frame that camera and recorder pages share and offers helpers for filling it. The
 * constructor adds the card, header, tabs, picture and small print, and the number of tabs in the
 * outline sets the number of frames. On a change of frame the tab row is marked to match. Deriving
 * pages call wireTabs to make the tabs lead anywhere.
 */
#include "pages/product_page.h"

#include "look/page_blocks.h"
#include "look/places.h"
#include "look/theme.h"
#include "popups/views/spin_view.h"

namespace corvane {

ProductPage::ProductPage(SharedState& state, const Entry& entry, Block block, const Outline& outline)
    : Clip(places::page, static_cast<int>(outline.tabs.size()))
    , m_state(state)
    , m_entry(entry)
    , m_block(block)
{
    setClassName(outline.className);
    add<Shape>(rect(), theme::card);
    addHeader(outline.title);
    m_tabs = add<TabRow>(QRectF(24, 96, 724, theme::target), TabRow::Look::Underlined, outline.tabs);
    m_picture = add<ProductPicture>(entry, outline.pictureName);
    add<Text>(places::smallPrint, state.content.text(block, "pages.smallPrint"), theme::small.middle());
    animate([this](int tab) { m_tabs->mark(tab); });
}

void ProductPage::addHeader(const QString& title)
{
    add<Picture>(QRectF(24, 16, 92, 66), m_entry.picture());
    // "NVRs" and "DVRs" keep their plural.
    const QString family = familyInfo(m_entry.family).title.toUpper().replace("VRS", "VRs");
    // The words start at 132, which is 16 past the picture's right edge at 24 + 92 = 116.
    const double width = headerEnd() - 132;
    add<Text>(QRectF(132, 18, width, 20), family, theme::eyebrow);
    addNamed<Text>("txt_title", QRectF(132, 37, width, 36), title, theme::title.middle().shrinking());
}

// The header's words stop short of the ONVIF badge where it stands beside them once the page is shown, else
// of the logos. An analog camera's pop-ups hide both, and a camera's other pop-ups show both again.
double ProductPage::headerEnd() const
{
    constexpr double gap = 8;
    constexpr double margin = 24;
    const FamilyInfo& family = familyInfo(m_entry.family);
    if (m_entry.kind() == Kind::Camera && family.analog)
        return width() - margin;
    // The badge and logos are placed outside this page's own units, so x() is taken off to get a
    // position within it.
    return (family.onvif ? places::onvifBadge : places::onvifLogos).left() - x() - gap;
}

PicturePlace ProductPage::descriptionPicture() const
{
    return hasSpin(m_entry) ? PicturePlace::backdrop(page_places::picture)
                            : PicturePlace::portrait(page_places::picture);
}

// Tabs count from 1 and the names from 0, so the list needs at least one name for each tab.
void ProductPage::wireTabs(const QStringList& handlerNames)
{
    for (int tab = 1; tab <= m_tabs->count(); ++tab)
        m_tabs->button(tab).on(Event::Tap, handlerNames.at(tab - 1), [this, tab] { gotoAndStop(tab); });
}

PushButton& ProductPage::addLinkButton(const QString& name, const QRectF& box, const QString& captionName,
                                       ButtonLook look)
{
    // The face has no words yet, so the box does not grow with the caption: the caller must make
    // it wide enough.
    auto& button = addNamed<PushButton>(name, box, ButtonFace::link(QString(), look));
    button.nameCaption(captionName);
    return button;
}

} // namespace corvane
