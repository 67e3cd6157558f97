#pragma once

#include <QPainter>

namespace corvane {

// While it lives, the painter's unit is one pixel of its device.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter)
        : m_painter(painter)
        , m_own(painter.transform())
    {
        painter.setTransform(painter.deviceTransform().inverted(), true);
    }
    ~DevicePixels() { m_painter.setTransform(m_own); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    QPainter& m_painter;
    QTransform m_own;
};

} // namespace corvane
