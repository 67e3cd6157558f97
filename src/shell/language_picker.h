#pragma once

#include "catalogue/language.h"
#include "look/push_button.h"

namespace corvane {

// Closed (frame 1, or a labelled frame after a choice) it shows the current flag; it opens over frames
// 2 to 8 into a row of six, and stays open until one is tapped.
class LanguagePicker : public Clip {
public:
    using Choice = std::function<void(Langue)>;

    explicit LanguagePicker(Choice choose);

    bool showsTray() const { return m_tray->isShown(); }
    void closeOn(Langue langue);
    // Keeps a closed picker's flag true when something else has set the language.
    void follow(Langue langue);

private:
    void layOut();
    void pose(int frame);
    void frameClosedAtStart();
    void frameOpen();
    void frameClosedOnChoice();
    void showHintWhileOver(Button& button, const QString& handlerInfix, const QString& hint);

    Choice m_choose;
    PushButton* bt_flag_open = nullptr;
    Text* txt_change_lang = nullptr;
    Clip* m_tray = nullptr;
    std::vector<Button*> m_flagButtons;
};

} // namespace corvane
