#include "scene/picture_cache.h"

#include "scene/shape.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace corvane {

namespace {

constexpr qsizetype cacheBytes = qsizetype{24} * 1024 * 1024;

QString rasterFile(const QString& name)
{
    return ":/corvane/assets/" + name + ".webp";
}

void finish(QImage& image, const PictureCache::Request& request)
{
    if (!request.tint.isValid() && request.cornerRadius <= 0)
        return;
    QPainter painter(&image);
    if (request.tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), request.tint);
    }
    if (request.cornerRadius > 0) {
        QPainterPath corners = roundedPath(image.rect(), request.cornerRadius);
        corners.addRect(image.rect());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(corners, Qt::black);
    }
}

} // namespace

QString vectorFile(const QString& name)
{
    return ":/corvane/art/svg/" + name + ".svg";
}

PictureCache::PictureCache()
    : m_images(cacheBytes)
{
}

QSizeF PictureCache::naturalSize(const QString& name)
{
    if (const auto known = m_sizes.constFind(name); known != m_sizes.cend())
        return *known;
    QSizeF size;
    if (QFile::exists(rasterFile(name)))
        size = QImageReader(rasterFile(name), "webp").size();
    else if (QFile::exists(vectorFile(name)))
        size = QSvgRenderer(vectorFile(name)).viewBoxF().size();
    m_sizes.insert(name, size);
    return size;
}

QImage PictureCache::image(const Request& request)
{
    const QString key =
        QString::asprintf("%dx%d %d,%d %dx%d %.1f %x ", request.size.width(), request.size.height(),
                          request.crop.x(), request.crop.y(), request.crop.width(), request.crop.height(),
                          request.cornerRadius, request.tint.isValid() ? request.tint.rgba() : 0)
        + request.name;
    if (const QImage* cached = m_images.object(key))
        return *cached;

    QImage image = decode(request.name, request.size);
    if (request.crop != image.rect())
        image = image.copy(request.crop);
    finish(image, request);
    m_images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QImage PictureCache::decode(const QString& name, QSize size)
{
    if (!QFile::exists(rasterFile(name))) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(vectorFile(name)).render(&painter, image.rect());
        return image;
    }

    const QString twin = name + ".small";
    const bool twinWillDo = naturalSize(twin).width() >= size.width();
    QImage image = QImageReader(rasterFile(twinWillDo ? twin : name), "webp").read();
    // Opaque pictures too: Qt rounds a faded RGB32 picture differently under different clips.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace corvane
