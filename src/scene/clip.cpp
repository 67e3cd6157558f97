/*
 * Moves a clip through its frames, each of which can have layers, a pose, a script and a label.
 * Every move goes through jump(), which removes the layers that end, builds those that begin,
 * poses them, runs the script and then starts the clips that are new on the stage.
 */
#include "scene/clip.h"

#include "scene/stage.h"
#include "scene/tree.h"

#include <utility>

namespace corvane {

Clip::Clip(const QRectF& box, int frameCount)
    : Node(box)
    , m_frameCount(frameCount)
{
}

void Clip::onFrames(const Frames& frames, std::function<void()> build)
{
    m_placements.push_back({frames, std::move(build), ++m_layerCount});
    if (frames.contains(m_frame))
        this->build(m_placements.back());
}

void Clip::animate(std::function<void(int frame)> pose)
{
    m_pose = std::move(pose);
    m_pose(m_frame);
}

void Clip::setScript(int frame, std::function<void()> script)
{
    m_scripts[frame] = std::move(script);
}

void Clip::setLabel(int frame, const QString& label)
{
    m_labels[frame] = label;
}

QString Clip::currentLabel() const
{
    const auto found = m_labels.find(m_frame);
    return found == m_labels.end() ? QString() : found->second;
}

std::optional<int> Clip::frameOf(const QString& label) const
{
    for (const auto& [frame, known] : m_labels) {
        if (known == label)
            return frame;
    }
    return std::nullopt;
}

void Clip::gotoAndStop(int frame)
{
    jump(frame, false);
}

void Clip::gotoAndStop(const QString& label)
{
    if (const auto frame = frameOf(label))
        jump(*frame, false);
}

void Clip::gotoAndPlay(int frame)
{
    jump(frame, true);
}

void Clip::play()
{
    // Wakes the stage only on the change from stopped to playing; a clip without a stage is woken
    // later by startNewClips().
    if (!std::exchange(m_playing, true) && stage())
        stage()->wake();
}

void Clip::jump(int frame, bool playOn)
{
    // With 10 frames, 0 becomes 1 and 12 becomes 10.
    frame = std::clamp(frame, 1, m_frameCount);
    // A clip that is moved as soon as it is built still gets its frame 1.
    if (frame != m_frame && !m_started)
        startNewClips();
    if (playOn)
        play();
    else
        stop();
    if (frame == m_frame)
        return;

    const int previous = std::exchange(m_frame, frame);
    // Layers that span both frames are left alone and keep their state.
    for (const Placement& placement : m_placements) {
        if (placement.frames.contains(previous) && !placement.frames.contains(frame))
            removeLayer(placement.layer);
    }
    for (const Placement& placement : m_placements) {
        if (!placement.frames.contains(previous) && placement.frames.contains(frame))
            build(placement);
    }
    if (m_pose)
        m_pose(frame);
    runScript();
    startNewClips();
}

void Clip::build(const Placement& placement)
{
    m_openLayer = placement.layer;
    placement.build();
    m_openLayer = 0;
}

void Clip::runScript()
{
    const auto script = m_scripts.find(m_frame);
    if (script != m_scripts.end() && stage())
        script->second();
}

void Clip::startNewClips()
{
    const auto isNew = [](const Clip& clip) { return !clip.m_started && clip.stage(); };
    // Gathered beforehand, since the scripts can change the tree during the loop.
    for (const Ref<Clip>& clip : collect<Clip>(*this, isNew)) {
        // An earlier script may have moved or removed this one.
        if (!clip || !isNew(*clip))
            continue;
        // Set before the script runs: a jump() in it would otherwise take the clip for a new one
        // again.
        clip->m_started = true;
        clip->runScript();
        if (clip->isPlaying() && clip->stage())
            clip->stage()->wake();
    }
}

} // namespace corvane
