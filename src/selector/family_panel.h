#pragma once

#include "scene/clip.h"
#include "scene/text.h"

namespace corvane {

// The family's title and description. Played from frame 2, it fades them in.
class FamilyPanel : public Clip {
public:
    FamilyPanel();

    void describe(const QString& title, const QString& body);

private:
    Text* txt_clp_famille_title = nullptr;
    Text* txt_clp_famille_body = nullptr;
};

} // namespace corvane
