#pragma once

#include "look/sheet.h"
#include "popups/demos/artwork.h"

namespace corvane {

// A sheet over the body of a product page, in the page's units. It leaves the tabs and the document buttons
// free.
class DemoSheet : public Sheet {
public:
    DemoSheet(const QString& title, const QString& closeButtonName);

    // The room under the head for a demonstration of the size of artwork::canvas or artwork::lowCanvas.
    Clip& addCanvas(const QRectF& area = artwork::canvas);
    // These two stand under the canvas, on one middle. The explanation takes the room that the link leaves.
    PushButton& addLink(const QString& name, const QString& caption);
    void addExplanation(const QString& text);

private:
    // From the theme's gap under the canvas to the sheet's margin.
    QRectF m_room;
    // The band on whose middle the link and the explanation stand.
    QRectF m_foot;
};

} // namespace corvane
