#pragma once

#include "catalogue/entries.h"
#include "popups/demos/animation.h"
#include "popups/demos/topic.h"

namespace corvane {

// An all-in-one camera that is set to each of its video formats in turn, and reaches the equipment for it.
class FormatSelector : public Animation {
public:
    enum class Control { Switch, Menu };

    FormatSelector(const Topic& words, const Entry& camera, Control control, int stopFrame);

    void pose(int frame) override;

private:
    struct Output {
        QPainterPath route;
        PathShape* signal;
        Node* card;
    };

    void addOutput(const Topic& words, const QString& picture);
    void addControl(const Topic& words, Control control);

    int m_stopFrame;
    std::vector<Output> m_outputs;
    Node* m_marker = nullptr;
};

} // namespace corvane
