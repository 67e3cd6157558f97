/*
 * Builds the nodes of the About clip and fills the member references that its scripts wire and
 * write to. The button and the two pages are each registered for their own frame, while the update
 * badge is added once, outside them. Both pages set the same members for their sheet, close
 * button, corner button and installed version, so a script always works on the page laid out last.
 * The update page starts with heights of zero, and fitUpdatePage must run after its news text is
 * set.
 */
#include "about/about_clip.h"

#include "catalogue/hosts.h"
#include "look/grid.h"
#include "look/places.h"
#include "look/theme.h"

namespace corvane {

namespace {

// The installed and the newest version, on the update page.
constexpr QRectF versionsArea{20, 88, 732, 96};

// A card that leaves for the browser: an icon, a title, and a line that says where it leads.
class LinkCard final : public Button {
public:
    // The texts start at 78 and are width() - 120 wide, so they end 42 short of the right edge.
    // The external icon starts 36 short of it, which leaves 6 between them.
    LinkCard(const QRectF& box, const QString& icon, const QString& title, const QString& address)
        : Button(box)
    {
        const double middle = height() / 2;
        const QRectF disc(16, middle - 24, 48, 48);
        add<Shape>(rect(),
                   ShapeStyle{.fill = theme::white, .edge = theme::controlEdge, .radius = theme::radius});
        add<Shape>(disc, ShapeStyle{.fill = theme::ground, .radius = 24});
        add<Picture>(inset(disc, 12), icon, theme::red);
        add<Text>(QRectF(78, middle - 22, width() - 120, 22), title, theme::label.middle().shrinking());
        m_address = &add<Text>(QRectF(78, middle + 2, width() - 120, 20), address, theme::note.eliding());
        add<Picture>(QRectF(width() - 36, middle - 9, 18, 18), "icons/external", theme::muted);
    }

    // Lets the owner replace the line after the card is built, as the regional card needs.
    Text& address() const { return *m_address; }

private:
    Text* m_address = nullptr;
};

} // namespace

void AboutClip::layOut()
{
    onFrames(idleFrame, [this] {
        btn_about = addNamed<PushButton>(
            "btn_about", places::cornerButton,
            ButtonFace{.caption = word("button"), .icon = "icons/info", .look = ButtonLook::OnTopBar});
    });
    onFrames(aboutFrame, [this] { layOutAboutPage(); });
    onFrames(updateFrame, [this] { layOutUpdatePage(); });

    // Overlaps the top right corner of the About button: 22 wide, it starts 16 left of the corner
    // and ends 6 right of it, and its top is 5 above. It starts hidden, and xmlLoaded shows it.
    clp_update = &addNamed<Clip>("clp_update",
                                 QRectF(places::cornerButton.topRight() + QPointF(-16, -5), QSizeF(22, 22)));
    clp_update->add<Shape>(clp_update->rect(), ShapeStyle{.fill = theme::red, .radius = 11});
    clp_update->add<Picture>(inset(clp_update->rect(), 4), "icons/download", theme::white);
    clp_update->setVisible(false);
}

// Keeps the sheet and its close button in members, because the frame scripts and fitUpdatePage
// reach the page through them.
Sheet& AboutClip::addPage(const QString& titleKey)
{
    auto& page = add<Sheet>(places::pane, word(titleKey), "btn_about_close");
    btn_about_close = page.closeButton();
    m_page = page;
    return page;
}

// Both pages keep the About button in the top bar, pressed, and there it leaves the page.
void AboutClip::addCornerButton()
{
    btn_about_close2 = addNamed<PushButton>("btn_about_close2", places::cornerButton,
                                            ButtonFace{.caption = word("button"), .icon = "icons/info"});
}

void AboutClip::layOutAboutPage()
{
    addCornerButton();
    Sheet& page = addPage("title");

    auto& banner = page.add<Clip>(QRectF(20, 88, 732, 240));
    banner.add<Shape>(banner.rect(), ShapeStyle{.fill = theme::ink, .radius = theme::radius});
    banner.add<Picture>(QRectF(32, 24, 168, 32), "brand/logo");
    banner.add<Text>(QRectF(32, 70, 420, 32), word("product"),
                     theme::title.coloured(theme::white).shrinking());
    banner.add<Text>(QRectF(32, 108, 400, 66), word("summary"), theme::body.coloured(theme::mutedOnInk));
    banner.add<Picture>(QRectF(464, 20, 236, 200), "products/cam3");
    const Text& label = banner.add<Text>(QRectF(32, 188, 300, 28), word("installed"),
                                         theme::label.coloured(theme::white).middle());
    // Placed by the measured text, not by the label's box of 300, so the chip follows the word in
    // any language. A text 95.4 wide ends at 127.4, rounds to 127, and puts the chip at 139. A
    // radius of 14 on a height of 28 makes the ends round.
    const QRectF chip(std::round(label.x() + label.textSize().width()) + 12, label.y(), 44, label.height());
    banner.add<Shape>(chip, ShapeStyle{.fill = theme::edgeOnInk, .radius = 14});
    txt_instal =
        banner.addNamed<Text>("txt_instal", chip, QString(), theme::label.coloured(theme::white).centred());

    layOutLinks(page);
    page.add<Text>(QRectF(20, 548, 580, 44), word("smallPrint"), theme::small.middle());
    btn_about_close3 =
        page.addNamed<PushButton>("btn_about_close3", QRectF(612, 548, 140, theme::target),
                                  ButtonFace{.caption = word("close"), .look = ButtonLook::Chosen});
}

void AboutClip::layOutLinks(Sheet& page)
{
    const Grid cards{.area = {20, 340, 732, 192}, .columns = 2, .rows = 2, .gap = 12};
    const auto addLink = [&](int place, const QString& name, const QString& icon, const QString& key,
                             const QString& host) -> LinkCard& {
        return page.addNamed<LinkCard>(name + m_variant.buttonSuffix, cards.cell(place), icon, word(key),
                                       host);
    };
    btn_corvane = addLink(0, "btn_corvane", "icons/home", "maker", hosts::makerSite);
    // Held as a LinkCard first, because btn_web is a Ref<Button> and does not offer address(). The
    // card shows the bare host until showRegionalAddress writes over it, and keeps the host where
    // there is no regional address.
    LinkCard& regional = addLink(1, "btn_web", "icons/globe", "regional", hosts::regionalSite);
    btn_terms = addLink(2, "btn_terms", "icons/document", "terms", hosts::makerSite);
    btn_privacy = addLink(3, "btn_privacy", "icons/lock", "privacy", hosts::makerSite);
    btn_web = regional;
    txt_url_web = regional.address();
    if (m_block == Block::English)
        txt_url_web->setName("txt_url_web");
}

void AboutClip::layOutUpdatePage()
{
    // The page may be shorter than the pane, and leaves nothing of the intro in sight.
    add<Shape>(places::pane, ShapeStyle{.fill = theme::ground}).setSwallowsTaps(true);
    Sheet& page = addPage("updateTitle");
    addCornerButton();

    const Grid versions{.area = versionsArea, .columns = 2, .gap = 56};
    const auto addVersion = [&](int place, const QString& name, const QString& key, bool isNewest) -> Text& {
        auto& card = page.add<Clip>(versions.cell(place));
        card.add<Shape>(card.rect(),
                        ShapeStyle{.fill = isNewest ? theme::ink : theme::wash, .radius = theme::radius});
        card.add<Text>(QRectF(24, 14, card.width() - 48, 22), word(key),
                       theme::body.coloured(isNewest ? theme::mutedOnInk : theme::muted));
        return card.addNamed<Text>(name, QRectF(24, 38, card.width() - 48, 48), QString(),
                                   theme::display.coloured(isNewest ? theme::white : theme::ink).eliding());
    };
    txt_instal = addVersion(0, "txt_instal", "installed", false);
    txt_current = addVersion(1, "txt_current", "newest", true);
    // Centred in the gap between the two cards: 28 wide in a gap of 56, it has 14 free on each
    // side.
    page.add<Picture>(QRectF(versions.area.center() - QPointF(14, 14), QSizeF(28, 28)), "icons/arrow_right",
                      theme::red);

    // The heights of 0 here and in txt_nouveau, and the foot's y of 0, are placeholders that
    // fitUpdatePage replaces.
    m_newsBox =
        page.add<Shape>(QRectF(20, 196, 732, 0), ShapeStyle{.edge = theme::edge, .radius = theme::radius});
    m_newsHeading = page.add<Text>(QRectF(44, 218, 684, 20), word("whatsNew").toUpper(), theme::eyebrow);
    txt_nouveau =
        page.addNamed<Text>("txt_nouveau", QRectF(44, 248, 684, 0), QString(), theme::lead.eliding());

    auto& foot = page.add<Clip>(QRectF(20, 0, 732, theme::target));
    foot.add<Text>(QRectF(0, 0, 470, theme::target), word("downloadNote"), theme::small.middle());
    btn_download_new = foot.addNamed<PushButton>(
        "btn_download_new", QRectF(482, 0, 250, theme::target),
        ButtonFace{.caption = word("download"), .icon = "icons/download", .look = ButtonLook::Action});
    m_updateFoot = foot;
}

// The page is as tall as its news, and at most as tall as the pane, where a longer text ends in an ellipsis.
// Blank news would leave an empty frame: then the download row stands under the versions.
void AboutClip::fitUpdatePage()
{
    constexpr double newsPadding = 20;
    constexpr double footGap = 16;
    constexpr double bottomMargin = 20;
    // News of nothing but white space counts as blank. The loop sets the visibility both ways, so
    // it does not depend on what was shown before.
    const bool hasNews = !txt_nouveau->text().trimmed().isEmpty();
    for (Node* news : std::initializer_list<Node*>{m_newsBox.get(), m_newsHeading.get(), txt_nouveau.get()})
        news->setVisible(hasNews);
    const double top = txt_nouveau->y();
    // What the pane leaves for the text after everything above and below it has its share. A text
    // exactly this high makes the page as tall as the pane.
    const double room = places::pane.height() - top - newsPadding - footGap - theme::target - bottomMargin;
    // Measuring stops one line past the room, so that a text too long still comes out taller than
    // room and is told from an exact fit. With a room of 200 and a line of 24, a long text gets
    // floor(200 / 24) = 8 lines, or 192, while one measured at 47.3 gets 48.
    const double line = Text::measure("X", txt_nouveau->style()).height();
    // Laid out no further than the line past the room, which is as far as it shows.
    const double wanted =
        Text::measure(txt_nouveau->text(), txt_nouveau->style(), txt_nouveau->width(), room + line).height();
    // A text that does not fit gets the whole lines that do.
    const double height = wanted > room ? std::floor(room / line) * line : std::max(std::ceil(wanted), line);

    txt_nouveau->setBox({txt_nouveau->x(), top, txt_nouveau->width(), height});
    // The text starts at 248, so at a height of 192 the news ends at 248 + 192 + 20 = 460, and the
    // box, which starts at 196, becomes 264 high.
    const double newsBottom = top + height + newsPadding;
    m_newsBox->setBox({m_newsBox->x(), m_newsBox->y(), m_newsBox->width(), newsBottom - m_newsBox->y()});
    // Without news the versions end at 88 + 96 = 184, which puts the download row at 200.
    const double above = hasNews ? newsBottom : versionsArea.bottom();
    m_updateFoot->setPosition({m_updateFoot->x(), above + footGap});
    m_page->setHeight(above + footGap + theme::target + bottomMargin);
}

QString AboutClip::word(const QString& key) const
{
    // Callers leave out the group: "title" looks up "about.title" in the clip's own language.
    return m_state.content.text(m_block, "about." + key);
}

} // namespace corvane
