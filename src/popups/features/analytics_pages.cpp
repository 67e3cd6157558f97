/*
 * Runs a row of tabs in which each frame of the clip is one tab, with a photo, a column of words
 * and a button that opens a document. The constructor registers a layout and a script for every
 * frame, both driven by one table of functions. The layout stores the tab's button in
 * m_documentButton and the script gives that button its action, so a frame must be laid out before
 * its script runs.
 */
#include "popups/features/analytics_pages.h"

#include "catalogue/links.h"
#include "look/push_button.h"
#include "popups/demos/artwork.h"

namespace corvane {

namespace {

// One tab: the key leads to both its words and its picture, and a null datasheet marks the tab
// that opens the table.
struct Function {
    // Names its words and its picture.
    const char* key;
    // The name under which the tab's document button is added.
    const char* button;
    // The first tab has the online table in its place.
    const char* datasheet = nullptr;
};

// The order is that of the tabs, counted from frame 1. Languages other than English have three
// frames and so never reach the last entry; a function meant for every language has to stand
// before it.
constexpr std::array functions{
    Function{.key = "overview", .button = "btds_table_analytics"},
    Function{.key = "intrusion", .button = "btds_fencewatch", .datasheet = "fencewatch"},
    Function{.key = "loitering", .button = "btds_dwellwatch", .datasheet = "dwellwatch"},
    Function{.key = "plate", .button = "btds_platewatch", .datasheet = "lpr"},
};

constexpr PerBlock<const char*> classNames{.en = "clip_ana_content_en_281",
                                           .fr = "clip_ana_content_fr_634",
                                           .nl = "clip_ana_content_nl_746",
                                           .it = "clip_ana_content_it_846",
                                           .es = "clip_ana_content_es_944"};

} // namespace

AnalyticsPages::AnalyticsPages(const QRectF& box, SharedState& state, Topic words)
    : Clip(box, words.block == Block::English ? 4 : 3)
    , m_state(state)
    , m_words(std::move(words))
{
    setClassName(classNames[m_words.block]);

    std::vector<TabRow::Tab> tabs;
    // Each tab number is captured by value, because the callbacks can run after the loop has
    // ended.
    for (int tab = 1; tab <= frameCount(); ++tab) {
        tabs.push_back({.buttonName = QString("bt31_%1").arg(tab),
                        .caption = (m_words / functions.at(tab - 1).key)("tab")});
        onFrames(tab, [this, tab] { layOutTab(tab); });
        setScript(tab, [this, tab] { tabFrame(tab); });
    }
    m_tabs = &add<TabRow>(QRectF(0, 0, width(), theme::target), TabRow::Look::Segments, tabs);
    // Follows the frame rather than the tap, so the marked tab is right however the frame was
    // reached.
    animate([this](int frame) { m_tabs->mark(frame); });
}

// Works for the tab of the same number as the frame. The picture takes the left 372 and the column
// begins 20 further on; its title, text and points follow one another down, while the button keeps
// to the bottom whatever their length.
void AnalyticsPages::layOutTab(int tab)
{
    const Function& function = functions.at(tab - 1);
    const Topic words = m_words / function.key;
    const QRectF picture(0, 52, 372, height() - 52);
    const QRectF column(QPointF(picture.right() + 20, picture.top()), rect().bottomRight());

    artwork::addPhoto(*this, picture, QString("analytics_") + function.key);
    double top =
        artwork::addParagraph(*this, column.topLeft(), column.width(), words("title"), theme::heading);
    top = artwork::addParagraph(*this, {column.left(), top + 6}, column.width(), words("text"), theme::body);
    artwork::addPoints(*this, {column.left(), top + 10}, column.width(), words.list("points"));
    // Raising the top by all but the target's height leaves a strip along the bottom of the
    // column. The caption is the shared word for a datasheet, or the topic's own "link" on the tab
    // without one.
    m_documentButton = addNamed<PushButton>(
        function.button, column.adjusted(0, column.height() - theme::target, 0, 0),
        ButtonFace::link(function.datasheet ? m_state.caption(words.block, "datasheet") : words("link"),
                         ButtonLook::Action));
}

void AnalyticsPages::tabFrame(int tab)
{
    // Holds the clip on this tab; otherwise it could play on into the next one.
    stop();
    // A tab with a datasheet needs only its document button wired. The tab without one also wires
    // the whole row of tabs, which is a single node kept in m_tabs and not made anew by
    // layOutTab().
    if (const char* datasheet = functions.at(tab - 1).datasheet) {
        m_documentButton->on(Event::Tap, "openDatasheet", [this, datasheet] { openDatasheet(datasheet); });
        return;
    }
    for (int each = 1; each <= frameCount(); ++each)
        m_tabs->button(each).on(Event::Tap, "showTab", [this, each] { gotoAndStop(each); });
    m_documentButton->on(Event::Tap, "openTable", [this] { openTable(); });
}

void AnalyticsPages::openTable() const
{
    m_state.open(
        webAddress(Scheme::Https, hosts::publishingService, QString("/view/") + hosts::publicationId));
}

// The language is settled in two steps: a block and language without a document language fall back
// to UK English, then Dutch takes the UK English edition. French, for example, passes through both
// unchanged.
void AnalyticsPages::openDatasheet(const QString& name) const
{
    // The English pages of a Vigilon appliance can be reached in any language.
    const Langue language = documentLanguage(m_words.block, m_state.langue).value_or(Langue::UkEnglish);
    // These datasheets have no Dutch edition.
    const Langue edition = language == Langue::Dutch ? Langue::UkEnglish : language;
    m_state.open(
        documentAddress(language == Langue::UkEnglish ? Scheme::Https : Scheme::Http, edition, name));
}

} // namespace corvane
