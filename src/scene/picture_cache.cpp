/*
 * Makes pictures at the exact size and crop they are shown at, and keeps them in memory under a
 * text key. Work started by prepare or prepareKept runs on a thread pool and is left as a future;
 * kept then takes the image from the cache, from that future, or makes it on the spot. The cache
 * and its maps are used without a lock, so the public methods belong on one thread, and a
 * picture's task carries its request and file by value.
 */
#include "scene/picture_cache.h"

#include "scene/shape.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace corvane {

namespace {

// The cost of an entry is its bytes: at 4 bytes a pixel, six pictures of 1000x1000 fit. The least
// recently used are dropped first.
constexpr qsizetype cacheBytes = qsizetype{24} * 1024 * 1024;

QString rasterFile(const QString& name)
{
    return ":/corvane/assets/" + name + ".webp";
}

// Whatever changes the pixels must be in the key. The radius counts to one decimal, so 8.01 and
// 8.04 share an image.
QString keyOf(const PictureCache::Request& request)
{
    const QRect& crop = request.crop;
    return QString::asprintf("%dx%d %d,%d %dx%d %.1f %x ", request.size.width(), request.size.height(),
                             crop.x(), crop.y(), crop.width(), crop.height(), request.cornerRadius,
                             request.tint.isValid() ? request.tint.rgba() : 0)
           + request.name;
}

// Reads no further than the drawing's first tag, where its viewBox stands.
QSizeF drawingSize(const QString& file)
{
    QFile drawing(file);
    if (!drawing.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&drawing);
    reader.readNextStartElement();
    static const QRegularExpression separators("[\\s,]+");
    const QStringList box =
        reader.attributes().value("viewBox").toString().split(separators, Qt::SkipEmptyParts);
    // A viewBox of "0 0 24 32" gives 24x32; without four values the whole drawing is loaded to
    // find its size.
    return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble())
                           : QSvgRenderer(file).viewBoxF().size();
}

QImage decode(const QString& file)
{
    QImage image = QImageReader(file, "webp").read();
    // Opaque pictures too: Qt rounds a faded RGB32 picture differently under different clips.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// Paints the whole picture over a canvas that has room for a part of it only.
template <typename Paint>
QImage paintPart(QSize size, const QRect& part, const Paint& paint)
{
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(painter, QRect(-part.topLeft(), size));
    return image;
}

QImage render(const QString& file, QSize size, const QRect& part)
{
    if (file.endsWith(".svg"))
        return paintPart(size, part, [&](QPainter& painter, const QRect& whole) {
            QSvgRenderer(file).render(&painter, whole);
        });

    const QImage source = decode(file);
    // A painter enlarges well and fast, but it skips pixels when it reduces.
    if (source.width() < size.width())
        return paintPart(size, part,
                         [&](QPainter& painter, const QRect& whole) { painter.drawImage(whole, source); });
    const QImage reduced = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return part == reduced.rect() ? reduced : reduced.copy(part);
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
        // The image may be smaller than the crop, so the corners are placed by the crop and not by
        // the image's own edges.
        const QRect crop(-image.offset(), request.crop.size());
        QPainterPath corners = roundedPath(crop, request.cornerRadius);
        corners.addRect(crop);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(corners, Qt::black);
    }
}

// Touches no shared state: it runs on the decoders' threads too.
QImage make(const PictureCache::Request& request, const QString& file)
{
    const QRect part = request.crop & QRect({0, 0}, request.size);
    QImage image = render(file, request.size, part);
    // A crop from (-10, 0) leaves a part from (0, 0) and an offset of (10, 0).
    image.setOffset(part.topLeft() - request.crop.topLeft());
    finish(image, request);
    return image;
}

} // namespace

QString vectorFile(const QString& name)
{
    return ":/corvane/art/svg/" + name + ".svg";
}

PictureCache::PictureCache()
    : m_images(cacheBytes)
{
    m_decoders.setMaxThreadCount(3);
    m_decoders.setExpiryTimeout(-1);
}

QSizeF PictureCache::naturalSize(const QString& name)
{
    if (const auto known = m_sizes.constFind(name); known != m_sizes.cend())
        return *known;
    QSizeF size;
    if (QFile::exists(rasterFile(name)))
        size = QImageReader(rasterFile(name), "webp").size();
    else if (QFile::exists(vectorFile(name)))
        size = drawingSize(vectorFile(name));
    // A name without a file is remembered too, with an empty size.
    m_sizes.insert(name, size);
    return size;
}

void PictureCache::prepare(const Request& request)
{
    // Checked here as well as in prepareKept, to spare fileFor its file lookups. That call comes
    // before the task starts because it may write m_sizes.
    const QString key = keyOf(request);
    if (!m_images.contains(key) && !m_preparing.contains(key))
        prepareKept(key, [request, file = fileFor(request)] { return make(request, file); });
}

QImage PictureCache::image(const Request& request)
{
    return kept(keyOf(request), [&] { return make(request, fileFor(request)); });
}

QImage PictureCache::kept(const QString& key, const std::function<QImage()>& make)
{
    if (const QImage* cached = m_images.object(key))
        return *cached;
    auto prepared = m_preparing.extract(key);
    // Waits if the task is still running. A future gives its result only once, hence the
    // extraction.
    QImage image = prepared ? prepared.mapped().get() : make();
    // The cache owns this copy and deletes it at once if it alone exceeds the limit, so the local
    // image is returned.
    m_images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void PictureCache::prepareKept(const QString& key, std::function<QImage()> make)
{
    if (m_images.contains(key) || m_preparing.contains(key))
        return;
    // A packaged_task can't be copied, but the function handed to the pool may have to be, so it
    // holds a shared pointer.
    const auto task = std::make_shared<std::packaged_task<QImage()>>(std::move(make));
    m_preparing.emplace(key, task->get_future());
    m_decoders.start([task] { (*task)(); });
}

QString PictureCache::fileFor(const Request& request)
{
    if (!QFile::exists(rasterFile(request.name)))
        return vectorFile(request.name);
    const QString twin = request.name + ".small";
    // A twin 400 wide serves a request for 300 but not one for 500. A missing twin has a width of
    // -1, so the full picture is read.
    return rasterFile(naturalSize(twin).width() >= request.size.width() ? twin : request.name);
}

} // namespace corvane
