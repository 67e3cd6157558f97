#pragma once

#include "scene/node.h"
#include "scene/picture_cache.h"

#include <optional>

namespace corvane {

struct PictureStyle {
    // KeepAspectRatio fits the box, KeepAspectRatioByExpanding covers it and crops the rest.
    Qt::AspectRatioMode fit = Qt::KeepAspectRatio;
    double radius = 0;
    // Recolours a one-colour drawing.
    QColor tint;
    // If given, the picture is fitted to this rectangle, in the node's units, and the box crops it.
    QRectF bleed;

    bool operator==(const PictureStyle&) const = default;
};

// An embedded picture, centred in its box. An empty source shows nothing.
class Picture : public Node {
public:
    Picture(const QRectF& box, QString source, const PictureStyle& style = {});
    Picture(const QRectF& box, QString source, const QColor& tint);

    NodeKind kind() const override { return NodeKind::Picture; }
    const QString& source() const { return m_source; }
    void setSource(const QString& source) { change(m_source, source); }
    const PictureStyle& style() const { return m_style; }
    void setStyle(const PictureStyle& style) { change(m_style, style); }
    void setTint(const QColor& tint);

protected:
    void prepare(const QTransform& toDevice) const override;
    void paint(QPainter& painter) const override;

private:
    std::optional<PictureCache::Request> request(const QTransform& toDevice) const;

    QString m_source;
    PictureStyle m_style;
};

} // namespace corvane
