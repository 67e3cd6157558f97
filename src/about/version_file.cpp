#include "about/version_file.h"

#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <optional>

namespace corvane {

namespace {

// How the bytes of a body are laid out, as its mark or its first character shows.
struct Form {
    // Bytes of a code unit: 1 for UTF-8 and the single-byte encodings, 2 for UTF-16, 4 for UTF-32.
    int width = 1;
    bool isBigEndian = false;
    // Where there is a mark, it decides the encoding, and the declaration does not.
    qsizetype markSize = 0;
};

Form formOf(QByteArrayView body)
{
    const auto begins = [&](const char* bytes, qsizetype size) { return body.startsWith({bytes, size}); };
    struct Start {
        const char* bytes;
        qsizetype size;
        Form form;
    };
    // A UTF-32 little-endian mark begins as a UTF-16 one does; a file begins with '<' where it has no mark.
    static constexpr std::array starts{
        Start{"\xEF\xBB\xBF", 3, {.width = 1, .markSize = 3}},
        Start{"\0\0\xFE\xFF", 4, {.width = 4, .isBigEndian = true, .markSize = 4}},
        Start{"\xFF\xFE\0\0", 4, {.width = 4, .markSize = 4}},
        Start{"\xFE\xFF", 2, {.width = 2, .isBigEndian = true, .markSize = 2}},
        Start{"\xFF\xFE", 2, {.width = 2, .markSize = 2}},
        Start{"\0\0\0<", 4, {.width = 4, .isBigEndian = true}},
        Start{"<\0\0\0", 4, {.width = 4}},
        Start{"\0<", 2, {.width = 2, .isBigEndian = true}},
        Start{"<\0", 2, {.width = 2}},
    };
    for (const Start& start : starts) {
        if (begins(start.bytes, start.size))
            return start.form;
    }
    return {};
}

std::optional<QString> fromUtf8(QByteArrayView bytes)
{
    // Stateless, so that a sequence cut short at the end is an error too.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// UTF-16 or UTF-32. Qt's own decoders let a lone surrogate and a number past U+10FFFF through.
std::optional<QString> fromWide(QByteArrayView bytes, const Form& form)
{
    if (bytes.size() % form.width != 0)
        return std::nullopt;
    QString text;
    text.reserve(bytes.size() / form.width);
    bool awaitsLowSurrogate = false;
    for (qsizetype at = 0; at < bytes.size(); at += form.width) {
        char32_t unit = 0;
        for (int byte = 0; byte < form.width; ++byte) {
            const qsizetype next = form.isBigEndian ? at + byte : at + form.width - 1 - byte;
            unit = unit << 8 | static_cast<uchar>(bytes[next]);
        }
        if (form.width == 4) {
            if (unit > QChar::LastValidCodePoint || QChar::isSurrogate(unit))
                return std::nullopt;
            if (QChar::requiresSurrogates(unit)) {
                text += QChar(QChar::highSurrogate(unit));
                text += QChar(QChar::lowSurrogate(unit));
                continue;
            }
        }
        if (QChar::isLowSurrogate(unit) != awaitsLowSurrogate)
            return std::nullopt;
        awaitsLowSurrogate = QChar::isHighSurrogate(unit);
        text += QChar(static_cast<char16_t>(unit));
    }
    if (awaitsLowSurrogate)
        return std::nullopt;
    return text;
}

// US-ASCII, or windows-1252, which is what a file labelled ISO-8859-1 or latin1 holds, as browsers know.
std::optional<QString> fromSingleBytes(QByteArrayView bytes, bool isAscii)
{
    // Bytes 0x80 to 0x9F of windows-1252; 0 where it leaves one undefined.
    static constexpr std::array<char16_t, 32> windows1252{
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    };
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<uchar>(bytes[at]);
        const bool isWindowsOwn = byte >= 0x80 && byte < 0xA0;
        const char16_t character = isWindowsOwn ? windows1252[byte - 0x80] : byte;
        if ((byte >= 0x80 && isAscii) || (isWindowsOwn && character == 0))
            return std::nullopt;
        text[at] = QChar(character);
    }
    return text;
}

// The encoding that the XML declaration at the start of the text names, in lower case; empty if it names
// none. No value if the declaration is broken.
std::optional<QString> declaredEncoding(const QString& text)
{
    if (!text.startsWith(u"<?xml"))
        return QString();
    QXmlStreamReader declaration(text.left(text.indexOf(u"?>") + 2));
    if (declaration.readNext() != QXmlStreamReader::StartDocument)
        return std::nullopt;
    return declaration.documentEncoding().toString().toLower();
}

enum class Encoding { Utf8, Ascii, Windows1252, Unicode };

// The names that makers write; any other is no version file.
std::optional<Encoding> encodingNamed(const QString& name)
{
    static const QHash<QString, Encoding> names{
        {"", Encoding::Utf8},
        {"utf-8", Encoding::Utf8},
        {"us-ascii", Encoding::Ascii},
        {"iso-8859-1", Encoding::Windows1252},
        {"latin1", Encoding::Windows1252},
        {"windows-1252", Encoding::Windows1252},
        {"utf-16", Encoding::Unicode},
        {"utf-16le", Encoding::Unicode},
        {"utf-16be", Encoding::Unicode},
        {"utf-32", Encoding::Unicode},
        {"utf-32le", Encoding::Unicode},
        {"utf-32be", Encoding::Unicode},
    };
    const auto found = names.find(name);
    if (found == names.end())
        return std::nullopt;
    return *found;
}

// The body as text, if it decodes cleanly: UTF-16 and UTF-32 by their mark or their first bytes, UTF-8 by
// its mark, and the rest by the encoding that the declaration names, UTF-8 if it names none. Where the
// bytes decide, as browsers have it, the declaration may still name only a known encoding.
std::optional<QString> decoded(const QByteArray& body)
{
    const Form form = formOf(body);
    const QByteArrayView content = QByteArrayView(body).sliced(form.markSize);
    if (form.width > 1 || form.markSize > 0) {
        std::optional<QString> text = form.width > 1 ? fromWide(content, form) : fromUtf8(content);
        const std::optional<QString> named = text ? declaredEncoding(*text) : std::nullopt;
        if (!named || !encodingNamed(*named))
            return std::nullopt;
        return text;
    }
    // The declaration is in ASCII, whatever follows it.
    const qsizetype declarationEnd = content.indexOf("?>");
    const std::optional<QString> named =
        declaredEncoding(QString::fromLatin1(content.first(declarationEnd < 0 ? 0 : declarationEnd + 2)));
    const std::optional<Encoding> encoding = named ? encodingNamed(*named) : std::nullopt;
    if (encoding == Encoding::Utf8)
        return fromUtf8(content);
    if (encoding == Encoding::Ascii || encoding == Encoding::Windows1252)
        return fromSingleBytes(content, encoding == Encoding::Ascii);
    // An unknown name, or a wide encoding where the bytes are narrow.
    return std::nullopt;
}

// The reader expands the entities of a document type as it reads the declarations, before it reports the
// type: a few nested ones keep it busy for hours. The file has no use for a document type, nor for anything
// that one declares.
bool declaresType(const QString& text)
{
    return text.contains(u"<!DOCTYPE");
}

// The reader compares each attribute of a tag with all the others before it reports the tag: 32 KB of them
// take it 40 ms or more. Only the equals signs of tags count, outside their quoted values; comments, CDATA
// sections and processing instructions hold none.
bool hasCrowdedTag(QStringView text)
{
    constexpr int mostAttributes = 64;
    static const std::array<std::pair<QString, QString>, 3> plainMarkup{{
        {"<!--", "-->"},
        {"<![CDATA[", "]]>"},
        {"<?", "?>"},
    }};
    qsizetype at = 0;
    while ((at = text.indexOf(u'<', at)) >= 0) {
        const auto plain = std::ranges::find_if(
            plainMarkup, [&](const auto& markup) { return text.sliced(at).startsWith(markup.first); });
        if (plain != plainMarkup.end()) {
            at = text.indexOf(plain->second, at + plain->first.size());
            if (at < 0)
                return false;
            continue;
        }
        int attributes = 0;
        QChar quote;
        for (++at; at < text.size() && (!quote.isNull() || text[at] != u'>'); ++at) {
            if (!quote.isNull()) {
                if (text[at] == quote)
                    quote = QChar();
            } else if (text[at] == u'"' || text[at] == u'\'') {
                quote = text[at];
            } else if (text[at] == u'=' && ++attributes > mostAttributes) {
                return true;
            }
        }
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
    // Far deeper than any version file goes, and shallow enough to read at once.
    constexpr int deepest = 256;
    VersionFile file;
    // Given text rather than bytes, the reader keeps to it whatever encoding the declaration names. The
    // file has no use for namespaces, and looking each name up through thousands of declarations is slow.
    QXmlStreamReader reader(*text);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    QString childText;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (++depth > deepest)
                return {};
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
