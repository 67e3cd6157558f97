/*
 * Drives a panel of two frames. A tap on the toggle of the closed frame goes to the open one,
 * whose sheet holds the list, and there a tap on the toggle or on the sheet's own button goes
 * back. Each frame's script connects its own buttons, and the sheet's texts are written only after
 * it has been laid out.
 */
#include "tools/sku_panel.h"

#include "look/grid.h"
#include "look/places.h"
#include "look/theme.h"

namespace corvane {

SkuPanel::SkuPanel(const SkuList::Neighbours& neighbours)
    : ToolPanel(neighbours.state, {.place = places::skuButton,
                                   .icon = "icons/list",
                                   .clipName = "clpbt_list",
                                   .captionName = "txt_btn_list",
                                   .openButtonName = "btn_skus_on",
                                   .closeButtonName = "btn_skus_off"})
    , m_neighbours(neighbours)
{
    setClassName("clip_list_skus1_uk_23");
    onFrames(openFrame, [this] { layOutSheet(); });
    setScript(closedFrame, [this] { frame1(); });
    setScript(openFrame, [this] { frame2(); });
}

void SkuPanel::followLanguage()
{
    ToolPanel::followLanguage();
    // Only layOutSheet, which runs for the open frame, sets the texts and the list used here; on
    // the closed frame the toggle's caption is all there is to update.
    if (currentFrame() == openFrame) {
        writeInstructions();
        m_list->followLanguage();
    }
}

void SkuPanel::layOutSheet()
{
    // Hides the glow of a covered tile, which would show beside the sheet.
    add<Shape>(inset(places::skuSheet, -glow1.blur, 0), ShapeStyle{.fill = theme::ground});
    auto& sheet = add<Sheet>(places::skuSheet, QString(), "btn_skus_off2");
    btn_skus_off2 = sheet.closeButton();
    txt_skulist1 = sheet.title();
    txt_skulist1->setName("txt_skulist1");
    txt_skulist1->setStyle(theme::heading.middle().shrinking());
    txt_skulist1->setBox({20, 14, 376, 24});
    txt_skulist2 = sheet.addNamed<Text>("txt_skulist2", QRectF(20, 40, 376, 40), QString(), theme::note);
    m_list = sheet.add<SkuList>(QRectF(20, 82, 420, 516), m_neighbours);
}

void SkuPanel::frame1()
{
    enterFrame();
    toggleButton().on(Event::Tap, "Click_skus_on", [this] { Click_skus_on(); });
}

void SkuPanel::frame2()
{
    enterFrame();
    for (Button* button : {&toggleButton(), btn_skus_off2.get()})
        button->on(Event::Tap, "Click_skus_off", [this] { Click_skus_off(); });
}

void SkuPanel::Click_skus_on()
{
    // The jump comes first, because writeInstructions writes through references that laying out
    // the open frame sets, and the title and steps are created empty.
    gotoAndStop(openFrame);
    m_neighbours.clip_selection.coverSeriesTabs(true);
    writeInstructions();
}

void SkuPanel::writeInstructions()
{
    txt_skulist1->setText(state().content.text(state().block(), "sku_list.title"));
    txt_skulist2->setText(state().content.text(state().block(), "sku_list.steps"));
}

void SkuPanel::Click_skus_off()
{
    gotoAndStop(closedFrame);
    // Undoes the cover that Click_skus_on put over the series tabs; the two calls must stay
    // paired.
    m_neighbours.clip_selection.coverSeriesTabs(false);
}

} // namespace corvane
