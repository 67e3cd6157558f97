/*
 * Builds a card holding two text fields, with a veil laid over them that an eight-frame animation
 * lifts whenever new wording is to be faded in.
 */
#include "selector/family_panel.h"

#include "look/places.h"
#include "look/theme.h"
#include "look/veil.h"

namespace corvane {

FamilyPanel::FamilyPanel()
    : Clip(places::familyPanel, 8)
{
    add<Shape>(rect(), theme::card);
    auto& clip_famille2 = addNamed<Clip>("clip_famille2", rect().adjusted(18, 18, -18, -12));
    const double room = clip_famille2.width();
    txt_clp_famille_title = &clip_famille2.addNamed<Text>("txt_clp_famille_title", QRectF(0, 0, room, 24),
                                                          QString(), theme::heading);
    txt_clp_famille_body = &clip_famille2.addNamed<Text>("txt_clp_famille_body", QRectF(0, 30, room, 84),
                                                         QString(), theme::note);

    auto& veil = clip_famille2.add<Veil>(clip_famille2.rect());
    // Frame 1 is the resting state, with lift 1, and its script stops the clip there. Playing from
    // frame 2 starts at 2/8 = 0.25 and reaches 8/8 = 1 on frame 8, the same value as at rest.
    animate([this, &veil](int frame) { veil.lift(frame == 1 ? 1 : double(frame) / frameCount()); });
    setScript(1, [this] { stop(); });
}

void FamilyPanel::describe(const QString& title, const QString& body)
{
    txt_clp_famille_title->setText(title);
    txt_clp_famille_body->setText(body);
}

} // namespace corvane
