/*
 * Runs the flag menu of the top bar as a timeline: closed on frame 1, opening up to frame 8, and
 * closed again on a frame that stands for the chosen flag. pose() derives the tray, the hint's
 * place and the button's face from the frame, while the frame scripts stop the clip and attach
 * handlers. A tap on a flag just reports the choice; the owner then calls closeOn() to shut the
 * tray.
 */
#include "shell/language_picker.h"

#include "catalogue/lookup.h"
#include "look/grid.h"
#include "look/places.h"
#include "look/theme.h"

#include <algorithm>

namespace corvane {

namespace {

// The key yields the picture path, the frame label, the button and handler names and, in capitals,
// the caption: "fr" gives "flags/fr", "lang_fr", "bt_flag_fr" and "FR".
struct Flag {
    Langue langue;
    const char* key;
    const char* hint;
};

// The closed frames follow this order.
constexpr std::array flags{
    Flag{Langue::UkEnglish, "uk", "English UK"}, Flag{Langue::UsEnglish, "us", "English US"},
    Flag{Langue::French, "fr", "Français"},      Flag{Langue::Italian, "it", "Italiano"},
    Flag{Langue::Spanish, "es", "Espanol"},      Flag{Langue::Dutch, "nl", "Netherland"},
};

constexpr int openFrame = 8;
constexpr int firstClosedFrame = 9;
constexpr QSizeF hintSize{120, 44};

QString pictureOf(const Flag& flag)
{
    return QString("flags/") + flag.key;
}

QString labelOf(const Flag& flag)
{
    return QString("lang_") + flag.key;
}

const Flag& flagOf(Langue langue)
{
    return rowOf(flags, langue, &Flag::langue, "flags");
}

} // namespace

LanguagePicker::LanguagePicker(Choice choose)
    : Clip({}, 16)
    , m_choose(std::move(choose))
{
    setClassName("clipflag2_239");
    layOut();
    animate([this](int frame) { pose(frame); });

    setScript(1, [this] { frameClosedAtStart(); });
    setScript(openFrame, [this] { frameOpen(); });
    // The six flags take frames 9 to 14. The frames after them get the same script but no label.
    for (int frame = firstClosedFrame; frame <= frameCount(); ++frame)
        setScript(frame, [this] { frameClosedOnChoice(); });
    for (int frame = firstClosedFrame; const Flag& flag : flags)
        setLabel(frame++, labelOf(flag));
}

// Moves the picker alone and does not call m_choose, so the owner can call it from within its own
// handling of a choice.
void LanguagePicker::closeOn(Langue langue)
{
    gotoAndStop(labelOf(flagOf(langue)));
}

// Before frame 9 this does nothing: an open tray stays open, and frame 1 keeps the US face it was
// built with.
void LanguagePicker::follow(Langue langue)
{
    if (currentFrame() >= firstClosedFrame)
        closeOn(langue);
}

void LanguagePicker::layOut()
{
    // What is left in the top bar while the open button is hidden.
    add<Picture>(inset(places::pickerButton, 10), "icons/globe", theme::white);
    bt_flag_open = &addNamed<PushButton>("bt_flag_open", places::pickerButton,
                                         ButtonFace{.caption = "US",
                                                    .icon = pictureOf(flagOf(Langue::UsEnglish)),
                                                    .look = ButtonLook::OnTopBar});
    txt_change_lang =
        &addNamed<Text>("txt_change_lang", QRectF(QPointF(), hintSize), QString(),
                        theme::small.coloured(theme::mutedOnInk).aligned(Qt::AlignRight | Qt::AlignVCenter));

    m_tray = &add<Clip>(places::flagTray);
    m_tray->add<Shape>(m_tray->rect(), ShapeStyle{.fill = theme::edgeOnInk, .radius = theme::radius});
    const Grid cells{.area = m_tray->rect(), .columns = flags.size()};
    for (int place = 0; const Flag& flag : flags) {
        auto& button = m_tray->addNamed<Button>(QString("bt_flag_") + flag.key, cells.cell(place++));
        button.setVeil(Button::lightVeil);
        button.add<Picture>(QRectF(0, 6, button.width(), 18), pictureOf(flag), PictureStyle{.radius = 2});
        button.add<Text>(QRectF(0, 26, button.width(), 16), QString(flag.key).toUpper(),
                         theme::label.sized(13).coloured(theme::white).centred());
        // Kept in the order of the flags table, because frameOpen() pairs buttons and flags by
        // position.
        m_flagButtons.push_back(&button);
    }
}

void LanguagePicker::pose(int frame)
{
    // Runs from 0 on frame 1 to 1 on frame 8, with 4/7 on frame 5. Later frames give more than 1,
    // hence the cap below.
    const double opening = double(frame - 1) / (openFrame - 1);
    m_tray->setVisible(frame > 1 && frame <= openFrame);
    m_tray->setOpacity(std::min(opening, 1.0));
    const QRectF& hinted = m_tray->isVisible() ? places::flagTray : places::pickerButton;
    txt_change_lang->setPosition(hinted.topLeft() - QPointF(hintSize.width() + 12, 0));

    // Frame 11 gives 2, the French flag. Before frame 9 the difference is negative and becomes a
    // huge unsigned number, so the one comparison rules out both ends and the button keeps its
    // face.
    if (const auto chosen = static_cast<std::size_t>(frame - firstClosedFrame); chosen < flags.size()) {
        bt_flag_open->setIcon(pictureOf(flags[chosen]));
        bt_flag_open->setCaption(QString(flags[chosen].key).toUpper());
    }
}

void LanguagePicker::frameClosedAtStart()
{
    stop();
    // The handler stays on the button after frame 1, so the same tap also reopens the picker from
    // a frame reached by a choice.
    bt_flag_open->on(Event::Tap, "flag_open", [this] { gotoAndPlay(2); });
    showHintWhileOver(*bt_flag_open, "_", "Change language");
}

void LanguagePicker::frameOpen()
{
    stop();
    bt_flag_open->setVisible(false);
    for (std::size_t place = 0; const Flag& flag : flags) {
        Button& button = *m_flagButtons[place++];
        // The lambda may hold the flag by reference because the table lives as long as the
        // program.
        button.on(Event::Tap, QString("flag_") + flag.key, [this, &flag] { m_choose(flag.langue); });
        showHintWhileOver(button, flag.key + QString("_"), flag.hint);
    }
}

void LanguagePicker::frameClosedOnChoice()
{
    stop();
    bt_flag_open->setVisible(true);
}

// The infix keeps the handler names apart: "_" gives "flag_open_over", "uk_" gives
// "flag_openuk_over".
void LanguagePicker::showHintWhileOver(Button& button, const QString& handlerInfix, const QString& hint)
{
    button.on(Event::Over, "flag_open" + handlerInfix + "over",
              [this, hint] { txt_change_lang->setText(hint); });
    button.on(Event::Out, "flag_out" + handlerInfix + "over", [this] { txt_change_lang->setText({}); });
}

} // namespace corvane
