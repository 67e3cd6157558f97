/*
 * Shows a brochure of four pages over a foot that they share. The constructor registers each
 * page's layout and builds the foot; frame 1 then wires swipes, arrows and links, and page 3 wires
 * the buttons on its cards. Links choose their language when tapped, from the block of the words
 * and the current langue.
 */
#include "popups/brochure/brochure_pages.h"

#include "catalogue/links.h"
#include "look/grid.h"
#include "look/push_button.h"
#include "popups/brochure/cloud_pages.h"
#include "popups/demos/artwork.h"
#include "scene/stage.h"

namespace corvane {

namespace {

struct Function {
    // Names its words and ends the name of its document.
    const char* key;
    const char* button;
    const char* picture;
};

// The order here is that of the cards, and an index stands for the same function in
// m_functionButtons.
constexpr std::array functions{
    Function{.key = "access", .button = "bt_ncl_access", .picture = "devices/door"},
    Function{.key = "video", .button = "bt_ncl_video", .picture = "devices/monitor"},
    Function{.key = "intrusion", .button = "bt_ncl_orbis", .picture = "devices/detector"},
};

constexpr PerBlock<const char*> classNames{.en = "clip_ncl_en_590",
                                           .fr = "clip_ncl_fr2_722",
                                           .nl = "clip_ncl_nl2_823",
                                           .it = "clip_ncl_it2_921",
                                           .es = "clip_ncl_es2_1019"};

QString sitePath(Langue language)
{
    // UK English has to be caught first, because the table below has one entry per block and none
    // for it.
    if (language == Langue::UkEnglish)
        return "/uk";
    return PerBlock<const char*>{
        .en = "/", .fr = "/", .nl = "/nl", .it = "/it", .es = "/"}[blockOf(language)];
}

} // namespace

BrochurePages::BrochurePages(const QRectF& box, SharedState& state, Topic words)
    : Clip(box, 4)
    , m_state(state)
    , m_words(std::move(words))
{
    // Uses m_words, since words has been moved from by now.
    setClassName(classNames[m_words.block]);
    onFrames(1, [this] { cloud_pages::cover(*this, m_words / "cover"); });
    onFrames(2, [this] { cloud_pages::principle(*this, m_words / "principle"); });
    onFrames(3, [this] { layOutFunctions(); });
    onFrames(4, [this] { cloud_pages::everyday(*this, m_words / "everyday"); });
    // The foot is built outside the page layouts, so its buttons exist before any frame script
    // touches them.
    layOutFoot();

    setScript(1, [this] { frame1(); });
    // The arrows move one page at a time, so page 2 brings back the arrow hidden on page 1, and
    // page 3 the one hidden on page 4.
    setScript(2, [this] { bt_prev->setVisible(true); });
    setScript(3, [this] { frame3(); });
    setScript(4, [this] { bt_next->setVisible(false); });
}

void BrochurePages::layOutFunctions()
{
    const Grid cells{.area = cloud_pages::area, .columns = 3, .gap = theme::gap};
    for (int index = 0; const Function& function : functions) {
        const Topic words = m_words / function.key;
        auto& card = add<Clip>(cells.cell(index));
        const double column = card.width() - 32;
        card.add<Shape>(card.rect(), theme::patch);
        card.add<Picture>(QRectF(16, 12, column, 76), function.picture);
        card.add<Text>(QRectF(16, 94, column, 24), words("title"), theme::heading.centred());
        card.add<Text>(QRectF(16, 120, column, 100), words("text"),
                       theme::body.sized(14).aligned(Qt::AlignHCenter | Qt::AlignTop));
        // The index moves on only here, after the cell has been taken with it. The button's
        // caption comes from the brochure's own words and is the same on each card.
        m_functionButtons.at(index++) = card.addNamed<PushButton>(
            function.button, QRectF(16, card.height() - 12 - theme::target, column, theme::target),
            ButtonFace::link(m_words("more")));
    }
}

void BrochurePages::layOutFoot()
{
    const double top = height() - theme::target;
    const auto addButton = [&](const QString& name, double left, double width, const ButtonFace& face) {
        return &addNamed<PushButton>(name, QRectF(left, top, width, theme::target), face);
    };
    button_brochure_ncl =
        addButton("button_brochure_ncl", 0, 156, ButtonFace::link(m_words("document"), ButtonLook::Action));
    bt_nclweb = addButton("bt_nclweb", 164, 156, ButtonFace::link(m_words("site")));
    bt_prev = addButton("bt_prev", width() - 160, theme::target, {.icon = "icons/chevron_left"});
    bt_next = addButton("bt_next", width() - theme::target, theme::target, {.icon = "icons/chevron_right"});

    add<Picture>(QRectF(344, top + 11, 22, 22), "icons/swipe", theme::muted);
    add<Text>(QRectF(372, top, 160, theme::target), m_words("swipe"), theme::small.middle());
    auto& number =
        add<Text>(QRectF(width() - 116, top, 72, theme::target), QString(), theme::label.centred());
    // Rewrites the number as the page changes, such as 2 / 4 on the second page.
    animate([this, &number](int page) { number.setText(QString("%1 / %2").arg(page).arg(frameCount())); });
}

// The foot's arrows and links get their handlers here and not on the later pages, so the brochure
// has to start on this frame.
void BrochurePages::frame1()
{
    stop();
    stage()->enterGestureMode();
    on(Event::SwipeRight, "previousPage", [this] { prevFrame(); });
    on(Event::SwipeLeft, "nextPage", [this] { nextFrame(); });
    bt_prev->setVisible(false);
    bt_prev->on(Event::Tap, "previousPage", [this] { prevFrame(); });
    bt_next->on(Event::Tap, "nextPage", [this] { nextFrame(); });
    wireDocument(*button_brochure_ncl, "brochure");
    bt_nclweb->on(Event::Tap, "openSite", [this] { openSite(); });
}

void BrochurePages::frame3()
{
    bt_next->setVisible(true);
    // Page 3 must be laid out by now, because layOutFunctions fills in these buttons.
    for (std::size_t index = 0; index < functions.size(); ++index)
        wireDocument(*m_functionButtons.at(index), functions.at(index).key);
}

// The name ends the document's name, so access opens ncl-access. The handler keeps a copy, since
// callers pass a temporary string.
void BrochurePages::wireDocument(Button& button, const QString& name)
{
    button.on(Event::Tap, "openDocument", [this, name] {
        // Read at the tap, so a langue changed after wiring still counts. Without a document
        // language the tap does nothing.
        if (const auto language = documentLanguage(m_words.block, m_state.langue))
            m_state.open(documentAddress(Scheme::Http, *language, "ncl-" + name));
    });
}

// Follows the same language rule as the documents; UK English, for one, leads to the path /uk.
void BrochurePages::openSite() const
{
    if (const auto language = documentLanguage(m_words.block, m_state.langue))
        m_state.open(webAddress(Scheme::Http, hosts::cloudService, sitePath(*language)));
}

} // namespace corvane
