/*
 * Shows a recorder's system diagram, one view on each page, with two ways to turn the pages.
 * DiagramPager lays out view N on page N; DiagramTabs adds a lasting row of three tabs and lets
 * Pager wire them, while DiagramToggle has a single button that is laid out and wired anew on each
 * of its two pages. The layouts hold the content and the entry by reference, so both must outlive
 * the pager.
 */
#include "popups/pagers/diagram_pagers.h"

#include "look/places.h"
#include "look/push_button.h"
#include "look/tab_row.h"
#include "popups/pager.h"
#include "popups/pagers/system_diagram.h"

namespace corvane {

namespace {

// A view of the recorder's system on each page.
class DiagramPager : public Pager {
protected:
    DiagramPager(const Content& content, const Entry& entry, Block block, const QString& className, int pages)
        : Pager(QRectF(QPointF(), places::page.size()), className, pages)
    {
        for (int page = 1; page <= pages; ++page) {
            onFrames(page, [this, &content, &entry, block, page] {
                addSystemDiagram(*this, places::tabContent,
                                 recorderSystem(content, entry, block, SystemView{page}));
            });
        }
    }
};

class DiagramTabs : public DiagramPager {
public:
    DiagramTabs(const Content& content, const Entry& entry, Block block, const QRectF& buttonRow)
        : DiagramPager(content, entry, block, "clip_schemas_vko1_es_1021", 3)
    {
        std::vector<TabRow::Tab> tabs;
        for (int page = 1; page <= frameCount(); ++page)
            tabs.push_back({.buttonName = QString("bt31_%1").arg(page),
                            .caption = systemTitle(content, block, SystemView{page})});
        // Added outside onFrames, so that the tabs stand on every page, as addPageButton requires.
        auto& row = add<TabRow>(buttonRow, TabRow::Look::Segments, tabs);
        animate([&row](int page) { row.mark(page); });
        // The order of these calls sets the targets: the button of tab 2 has to be added second to
        // lead to page 2.
        for (int page = 1; page <= frameCount(); ++page)
            addPageButton(row.button(page), QString("schem%1_31_Click").arg(page));
    }
};

class DiagramToggle : public DiagramPager {
public:
    DiagramToggle(const Content& content, const Entry& entry, Block block, const QRectF& buttonRow)
        : DiagramPager(content, entry, block, "clip_schemas_qnsw_582", 2)
    {
        constexpr double buttonWidth = 200;
        // Keeps the right end of the row: in a row 700 wide the button starts 500 in.
        const QRectF box = buttonRow.adjusted(buttonRow.width() - buttonWidth, 0, 0, 0);
        for (const int page : {1, 2}) {
            // The button names the view it leads to, so page 1 carries the title of view 2.
            const ButtonFace face{.caption = systemTitle(content, block, SystemView{other(page)}),
                                  .trailingIcon = "icons/arrow_right"};
            onFrames(page, [this, page, box, face] {
                m_button = addNamed<PushButton>(QString("bt29_%1").arg(page), box, face);
            });
        }
    }

private:
    static int other(int page) { return page == 1 ? 2 : 1; }

    void enterPage(int page) override
    {
        // The base stops the clip. It has no page buttons to wire here, since none were added, so
        // the button of this page is wired below.
        Pager::enterPage(page);
        m_button->on(Event::Tap, QString("schem%1_29_Click").arg(page),
                     [this, page] { gotoAndStop(other(page)); });
    }

    Ref<PushButton> m_button;
};

} // namespace

void addDiagramTabs(Node& page, const Content& content, const Entry& entry, Block block,
                    const QRectF& buttonRow)
{
    page.add<DiagramTabs>(content, entry, block, buttonRow);
}

void addDiagramToggle(Node& page, const Content& content, const Entry& entry, Block block,
                      const QRectF& buttonRow)
{
    page.add<DiagramToggle>(content, entry, block, buttonRow);
}

} // namespace corvane
