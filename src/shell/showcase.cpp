/*
 * Cycles through eight cameras in the intro pane, giving each the same number of frames. pose()
 * works out picture, opacity and texts from the frame number alone, so nothing has to be
 * remembered between frames. Two buttons share one place and take turns: one halts the loop, the
 * other resumes it.
 */
#include "shell/showcase.h"

#include "catalogue/entries.h"
#include "look/theme.h"
#include "scene/stage.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr std::array shownEntries{"cam2", "cam1", "cam3", "cam43", "cam26", "cam13", "cam27", "cam39"};
constexpr int framesPerEntry = 5 * ticksPerSecond;
constexpr int fadeFrames = 10;

} // namespace

Showcase::Showcase(const Content& content, Block block)
    : Clip({}, framesPerEntry * shownEntries.size())
    , m_content(content)
    , m_block(block)
{
    setClassName("Symbole76_410");
    constexpr QRectF toggle{40, 540, theme::target, theme::target};
    m_picture = &add<Picture>(QRectF(292, 246, 440, 290), QString());
    m_name = &add<Text>(QRectF(98, 541, 420, 22), QString(), theme::label.middle());
    m_family = &add<Text>(QRectF(98, 562, 420, 22), QString(), theme::note.middle());
    btn_pause = &addNamed<PushButton>("btn_pause", toggle, ButtonFace{.icon = "icons/pause"});
    btn_auto = &addNamed<PushButton>("btn_auto", toggle, ButtonFace{.icon = "icons/play"});
    showPauseButton(true);

    animate([this](int frame) { pose(frame); });
    setScript(1, [this] { frame1(); });
}

void Showcase::pose(int frame)
{
    // Under the calculator or About it changes nothing, or they would be repainted for it.
    if (stage() && stage()->nodeAt(m_picture->stageBox().center()))
        return;

    // The loop begins with its first picture fully there, and ends by fading it in again.
    const int time = (frame - 1 + fadeFrames) % frameCount();
    // The offset puts frame 1 at age 10, past the fade, and the start of the first picture's fade
    // at the tenth frame from the end.
    const int age = time % framesPerEntry;
    const Entry& shown = entry(shownEntries[time / framesPerEntry]);
    m_picture->setSource(shown.picture());
    // Opacity rises over the first ten frames of a picture and falls over the last ten: age 3
    // gives 0.3. A halted loop shows the picture in full, even in mid-fade.
    m_picture->setOpacity(
        isPlaying() ? std::min(1.0, double(std::min(age, framesPerEntry - age)) / fadeFrames) : 1);
    m_name->setText(m_content.text(m_block, "cameras." + shown.key + ".name"));
    m_family->setText(familyInfo(shown.family).title);
}

void Showcase::frame1()
{
    btn_pause->on(Event::Tap, "pause", [this] {
        // Stepping on by one frame ends the playing and has the picture posed again, now at full
        // opacity.
        nextFrame();
        showPauseButton(false);
    });
    btn_auto->on(Event::Tap, "resume", [this] {
        play();
        showPauseButton(true);
    });
}

void Showcase::showPauseButton(bool playing)
{
    btn_pause->setVisible(playing);
    btn_auto->setVisible(!playing);
}

} // namespace corvane
