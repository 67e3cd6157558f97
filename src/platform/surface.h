#pragma once

#include <QRegion>
#include <QSize>

#include <functional>

class QPainter;

namespace corvane {

inline constexpr QSize stageSize{1280, 800};
inline constexpr int ticksPerSecond = 30;

// What a window shows and feeds. All places are in stage units.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void pointerMove(QPointF point) = 0;
    virtual void pointerPress() = 0;
    virtual void pointerRelease() = 0;
    // The pointer is gone: what it pressed is not tapped.
    virtual void pointerCancel() = 0;

    virtual void tick() = 0;
    virtual bool needsTicks() const = 0;

    virtual QRegion takeDamage() = 0;
    virtual void paint(QPainter& painter, const QRegion& area) = 0;

    // The observer hears when there is damage to take or a need for ticks, possibly in the middle of a
    // handler, so it must only schedule its work.
    virtual void setObserver(std::function<void()> observer) = 0;
};

} // namespace corvane
