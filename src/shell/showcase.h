#pragma once

#include "catalogue/content.h"
#include "look/push_button.h"

namespace corvane {

// The intro's slow loop through the range, with its pause and resume buttons. It fills the intro pane.
class Showcase : public Clip {
public:
    Showcase(const Content& content, Block block);

private:
    void pose(int frame);
    void frame1();
    void showPauseButton(bool playing);

    const Content& m_content;
    Block m_block;
    Picture* m_picture = nullptr;
    Text* m_name = nullptr;
    Text* m_family = nullptr;
    Button* btn_pause = nullptr;
    Button* btn_auto = nullptr;
};

} // namespace corvane
