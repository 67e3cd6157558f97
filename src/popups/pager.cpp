/*
 * Stops the clip on every page and wires the page buttons on page 1, so they must all be added
 * before the script of that page runs.
 */
#include "popups/pager.h"

namespace corvane {

Pager::Pager(const QRectF& box, const QString& className, int pageCount)
    : Clip(box, pageCount)
{
    setClassName(className);
    for (int page = 1; page <= pageCount; ++page)
        setScript(page, [this, page] { enterPage(page); });
}

void Pager::addPageButton(Node& button, const QString& handlerName)
{
    m_pageButtons.push_back({&button, handlerName});
}

void Pager::enterPage(int page)
{
    stop();
    if (page == 1)
        wirePageButtons();
}

void Pager::wirePageButtons()
{
    // The counter rises before it is captured, so the first button gets page 1.
    int page = 0;
    for (const auto& [button, handlerName] : m_pageButtons)
        button->on(Event::Tap, handlerName, [this, target = ++page] { gotoAndStop(target); });
}

} // namespace corvane
