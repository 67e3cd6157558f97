#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>

namespace corvane {

// Where the drawing of that name is embedded.
QString vectorFile(const QString& name);

// Decodes the embedded pictures when they are first drawn, and keeps them at the size they are drawn at.
// A picture is named by its path under assets/ or art/svg/, without the ending: "products/cam1".
class PictureCache {
public:
    struct Request {
        QString name;
        // The whole picture is scaled to this many pixels...
        QSize size;
        // ...and this part of it is kept.
        QRect crop;
        double cornerRadius = 0;
        QColor tint;
    };

    PictureCache();

    // Empty if there is no such picture.
    QSizeF naturalSize(const QString& name);
    QImage image(const Request& request);

private:
    QImage decode(const QString& name, QSize size);

    QHash<QString, QSizeF> m_sizes;
    QCache<QString, QImage> m_images;
};

} // namespace corvane
