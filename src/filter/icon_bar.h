#pragma once

#include "filter/icon_table.h"
#include "scene/button.h"
#include "scene/clip.h"
#include "scene/text.h"
#include "state/shared_state.h"

namespace corvane {

// One of the two bars: a row of icons, each with its pressed twin in the same place, under an explanation.
class IconBar : public Clip {
public:
    struct Pair {
        const Icon& icon;
        Button& plain;
        Button& twin;

        void showFace(bool pressed) const;
    };

    IconBar(const SharedState& state, Kind kind);

    Kind productKind() const { return m_kind; }
    const std::vector<Pair>& pairs() const { return m_pairs; }
    Text& explanation() const { return *m_explanation; }
    // Shows the text of this content key, in the current language. An empty key shows nothing.
    void explain(const QString& key);
    void followLanguage();

    // Over a product page, the bar gives the card that it cuts short a lower edge.
    void setOverPage(bool overPage) { m_pageEdge->setVisible(overPage); }
    // Shows every icon, unpressed.
    void reset();
    // Shows the current face of the icons that the family offers, spread over the bar, and hides the others.
    void offer(Family family, FeatureSet pressed);

private:
    void spread(const std::function<bool(const Pair&)>& isOffered, FeatureSet pressed);
    Button& addFace(const Icon& icon, bool pressed);

    const SharedState& m_state;
    Kind m_kind;
    QString m_explanationKey;
    std::vector<Pair> m_pairs;
    Text* m_explanation = nullptr;
    Node* m_pageEdge = nullptr;
};

} // namespace corvane
