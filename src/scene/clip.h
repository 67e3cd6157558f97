#pragma once

#include "scene/frames.h"
#include "scene/node.h"

#include <map>
#include <optional>

namespace corvane {

// A node with a timeline. Its constructor gives the layout (add, onFrames, animate) and the scripts.
//
// On a jump the new frame's children are built, the clip's own script runs, and then the new clips run
// their frame 1, outermost first, all before the jump returns. A clip of several frames plays in a loop
// until something stops it.
class Clip : public Node {
public:
    explicit Clip(const QRectF& box = {}, int frameCount = 1);

    NodeKind kind() const override { return NodeKind::Clip; }

    // What `build` adds to this clip stands on these frames only: it is built afresh on entering them,
    // stays the same object across them, and keeps the depth of this call among its siblings.
    void onFrames(const Frames& frames, std::function<void()> build);
    // Poses the children for each frame, now and before that frame's script.
    void animate(std::function<void(int frame)> pose);
    void setScript(int frame, std::function<void()> script);
    void setLabel(int frame, const QString& label);

    int currentFrame() const { return m_frame; }
    int frameCount() const { return m_frameCount; }
    QString currentLabel() const;
    std::optional<int> frameOf(const QString& label) const;
    bool isPlaying() const { return m_playing && m_frameCount > 1; }

    // A jump to the current frame runs nothing, a number out of range gives the nearest frame, and an
    // unknown label changes nothing.
    void gotoAndStop(int frame);
    void gotoAndStop(const QString& label);
    void gotoAndPlay(int frame);
    void nextFrame() { gotoAndStop(m_frame + 1); }
    void prevFrame() { gotoAndStop(m_frame - 1); }
    void stop() { m_playing = false; }
    void play();

private:
    friend class Stage;

    struct Placement {
        Frames frames;
        std::function<void()> build;
        int layer;
    };

    void jump(int frame, bool playOn);
    void advance() { jump(m_frame % m_frameCount + 1, true); }
    void build(const Placement& placement);
    void runScript();
    void startNewClips();

    int m_frameCount;
    int m_frame = 1;
    bool m_playing = true;
    bool m_started = false;
    std::vector<Placement> m_placements;
    std::function<void(int)> m_pose;
    std::map<int, std::function<void()>> m_scripts;
    std::map<int, QString> m_labels;
};

} // namespace corvane
