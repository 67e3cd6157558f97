/*
 * Builds the toggle that stays for both frames and, on each frame, a button of that frame's own
 * name over it. The derived panel's frame scripts call enterFrame, which stops the clip and
 * matches the logo and the toggle's look to the frame.
 */
#include "tools/tool_panel.h"

namespace corvane {

ToolPanel::ToolPanel(SharedState& state, const Toggle& toggle, QPointF origin)
    : Clip({origin, QSizeF(0, 0)}, openFrame)
    , m_state(state)
    , m_captionName(toggle.captionName)
{
    // Turns stage units into the panel's own: a place at x 100 with an origin at x 30 gives 70.
    const QRectF box = toggle.place.translated(-origin);
    m_toggle = &addNamed<Clip>(toggle.clipName, box, 2);
    m_toggle->setLabel(1, "b_2g");
    m_toggle->setLabel(2, "b_2d");
    m_face = &m_toggle->add<ButtonPlate>(
        m_toggle->rect(),
        ButtonFace{.caption = state.caption(Block::English, toggle.captionName), .icon = toggle.icon});
    m_face->nameCaption(toggle.captionName);
    m_toggle->animate(
        [this](int frame) { m_face->setLook(frame == 1 ? ButtonLook::Plain : ButtonLook::Chosen); });

    onFrames(closedFrame,
             [this, box, name = toggle.openButtonName] { m_button = addNamed<Button>(name, box); });
    onFrames(openFrame, [this, box, name = toggle.closeButtonName] {
        m_button = addNamed<Button>(name, box);
        m_button->setVeil(Button::lightVeil);
    });
}

void ToolPanel::followLanguage()
{
    m_face->setCaption(m_state.caption(m_state.block(), m_captionName));
}

void ToolPanel::enterFrame()
{
    const bool isClosed = currentFrame() == closedFrame;
    stop();
    m_state.logo_cvn->setVisible(isClosed);
    // Label b_2g is the toggle's frame 1, drawn plain, and b_2d is frame 2, drawn as chosen.
    m_toggle->gotoAndStop(isClosed ? "b_2g" : "b_2d");
}

} // namespace corvane
