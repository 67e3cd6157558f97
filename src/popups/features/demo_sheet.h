#pragma once

#include "look/sheet.h"

namespace corvane {

// A sheet over the body of a product page, in the page's units. It leaves the tabs and the document buttons
// free.
class DemoSheet : public Sheet {
public:
    DemoSheet(const QString& title, const QString& closeButtonName);

    // The room under the head for a demonstration of the size of artwork::canvas.
    Clip& addCanvas();
    // These two stand under the canvas, on the middle of the room from the theme's gap under it to the
    // sheet's margin. The explanation takes the room that the link leaves.
    PushButton& addLink(const QString& name, const QString& caption);
    void addExplanation(const QString& text);

private:
    QRectF m_foot;
};

} // namespace corvane
