#include "about/version_file.h"

#include <QXmlStreamReader>

#include <cmath>

namespace corvane {

namespace {

// A few nested entities can keep the reader busy for hours, and a list of attribute defaults for seconds. The
// file has no use for a document type, nor for anything that one declares.
bool declaresType(QByteArray body)
{
    // Without its zero bytes, markup in UTF-16 or UTF-32 reads as it does in UTF-8.
    return body.replace('\0', "").contains("<!DOCTYPE");
}

} // namespace

VersionFile VersionFile::parse(const QByteArray& body)
{
    if (declaresType(body))
        return {};

    constexpr int childDepth = 2;
    VersionFile file;
    QXmlStreamReader reader(body);
    int depth = 0;
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
        } else if (reader.isCharacters() && depth >= childDepth) {
            text += reader.text();
        } else if (reader.isEndElement() && depth-- == childDepth) {
            file.m_texts.insert(reader.name().toString(), text);
            text.clear();
        }
    }
    return reader.hasError() ? VersionFile() : file;
}

bool VersionFile::isNewerThan(double version) const
{
    bool isNumber = false;
    const double newest = text("ver_current").toDouble(&isNumber);
    return isNumber && std::isfinite(newest) && newest > version;
}

} // namespace corvane
