#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QThreadPool>

#include <functional>
#include <future>
#include <map>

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
        // ...and this part of it is kept, which may reach beyond it.
        QRect crop;
        double cornerRadius = 0;
        QColor tint;
    };

    PictureCache();

    // Empty if there is no such picture.
    QSizeF naturalSize(const QString& name);
    // Starts decoding on another core, so that a screen's pictures are made side by side while it is painted.
    void prepare(const Request& request);
    // Only the part of the crop that the picture fills. Its offset() says where in the crop that lies.
    QImage image(const Request& request);
    // Keeps anything else that is too slow to paint afresh each time.
    QImage kept(const QString& key, const std::function<QImage()>& make);
    // Starts making that on another core. make() must touch no shared state.
    void prepareKept(const QString& key, std::function<QImage()> make);
    // Forgets what was prepared and then not drawn.
    void dropPrepared() { m_preparing.clear(); }

private:
    QString fileFor(const Request& request);

    QHash<QString, QSizeF> m_sizes;
    QCache<QString, QImage> m_images;
    std::map<QString, std::future<QImage>> m_preparing;
    QThreadPool m_decoders;
};

} // namespace corvane
