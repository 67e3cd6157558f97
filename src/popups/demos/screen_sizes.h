#pragma once

#include "popups/demos/animation.h"
#include "popups/demos/topic.h"

namespace corvane {

// A picture that grows through the nested frames of the usual resolutions, and reaches the camera's own on
// the stop frame.
class ScreenSizes : public Animation {
public:
    ScreenSizes(const Topic& words, int megapixels, int stopFrame);

    void pose(int frame) override;

private:
    struct Step {
        int frame;
        QString name;
        QSize pixels;
        int megapixels = 0;
        Node* outline = nullptr;
    };

    void layOutScreen();
    void layOutSide();
    QRectF frameOf(QSizeF pixels) const;

    Topic m_words;
    std::vector<Step> m_steps;
    QRectF m_picture;
    Clip* m_window = nullptr;
    Picture* m_revealed = nullptr;
    Text* m_reachedName = nullptr;
    Text* m_reachedPixels = nullptr;
};

} // namespace corvane
