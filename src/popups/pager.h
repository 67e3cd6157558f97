#pragma once

#include "scene/clip.h"

namespace corvane {

// A clip that stands still on one of its pages, a frame each, and is turned only by its own buttons.
class Pager : public Clip {
protected:
    Pager(const QRectF& box, const QString& className, int pageCount);

    // The first button added leads to page 1, the next to page 2. Each must stand on every page.
    void addPageButton(Node& button, const QString& handlerName);
    // The script of every page: it stops, and on page 1 wires the page buttons. A pager with more to do
    // calls this first.
    virtual void enterPage(int page);
    void wirePageButtons();

private:
    struct PageButton {
        Node* button;
        QString handlerName;
    };

    std::vector<PageButton> m_pageButtons;
};

} // namespace corvane
