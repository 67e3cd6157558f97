#include "about/version_file.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

namespace corvane {

namespace {

// The body as the reader would decode it: by its first bytes, or by the encoding that its XML declaration
// names. Only the declaration is shown to the reader here; the rest is read once the whole text is known.
std::optional<QString> decoded(const QByteArray& body)
{
    QStringDecoder decoder(QStringConverter::encodingForData(body, u'<').value_or(QStringConverter::Utf8));
    QString text = decoder.decode(body);
    if (text.startsWith(u"<?xml")) {
        QXmlStreamReader declaration(text.left(text.indexOf(u"?>") + 2));
        if (declaration.readNext() != QXmlStreamReader::StartDocument)
            return std::nullopt;
        if (const QString named = declaration.documentEncoding().toString(); !named.isEmpty()) {
            decoder = QStringDecoder(named.toLatin1().constData());
            text = decoder.isValid() ? decoder.decode(body) : QString();
        }
    }
    if (!decoder.isValid() || decoder.hasError())
        return std::nullopt;
    return text;
}

// The reader expands the entities of a document type as it reads the declarations, before it reports the
// type: a few nested ones keep it busy for hours. The file has no use for a document type, nor for anything
// that one declares.
bool declaresType(const QString& text)
{
    return text.contains(u"<!DOCTYPE");
}

// The reader compares each attribute of a tag with all the others before it reports the tag: 32 KB of them
// take it 40 ms or more. An attribute has an equals sign, and no '<' comes between a tag's own.
bool hasCrowdedTag(const QString& text)
{
    constexpr int mostAttributes = 64;
    int signs = 0;
    for (const QChar character : text) {
        if (character == u'<')
            signs = 0;
        else if (character == u'=' && ++signs > mostAttributes)
            return true;
    }
    return false;
}

} // namespace

VersionFile VersionFile::parse(const QByteArray& body)
{
    const std::optional<QString> text = decoded(body);
    if (!text || declaresType(*text) || hasCrowdedTag(*text))
        return {};

    constexpr int childDepth = 2;
    VersionFile file;
    // Given text rather than bytes, the reader keeps to it whatever encoding the declaration names.
    QXmlStreamReader reader(*text);
    int depth = 0;
    QString childText;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
        } else if (reader.isCharacters() && depth >= childDepth) {
            childText += reader.text();
        } else if (reader.isEndElement() && depth-- == childDepth) {
            file.m_texts.insert(reader.name().toString(), childText);
            childText.clear();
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
