#pragma once

#include "scene/node.h"
#include "scene/text_style.h"

#include <QGlyphRun>

#include <optional>

namespace corvane {

// Plain text, wrapped at words within its box. "\n" breaks a line. Where a line breaks at a "•" or "·"
// between items, the dot goes; a "/" or a dash between words starts the next line, where it fits there with
// the word after it. A heading, whose style breaks evenly, keeps its lines nearly of a length.
class Text : public Node {
public:
    // What the breaker keeps from the end of a line, and the audit looks for there: the dots that part items,
    // which go where a line breaks between two words, and the separators that hold to the word after them.
    static constexpr QStringView dots = u"•·";
    static constexpr QStringView heldSeparators = u"/–—-";

    Text(const QRectF& box, QString text, const TextStyle& style);

    // The room that a text takes when it is wrapped at this width. An eliding text is cut where it would
    // pass the height.
    static QSizeF measure(const QString& text, const TextStyle& style, double width = 1e4,
                          double height = 1e4);

    NodeKind kind() const override { return NodeKind::Text; }
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);

    // The room that the words take, for setting the next thing after them.
    QSizeF textSize() const { return layout().size; }
    // Where the lines stand in the text's own units, as its alignment places them in its box.
    QRectF linesBox() const;
    // The text as it is broken into lines, with the no-break spaces and joiners that hold its parts together.
    QStringList lines() const { return layout().lines; }
    // The type size that the text is drawn at, after any shrinking to fit its box.
    int drawnSize() const { return layout().drawnSize; }
    bool fits() const;
    bool hasAllGlyphs() const;

protected:
    void paint(QPainter& painter) const override;
    QRectF paintedRect() const override;

private:
    struct Layout {
        QList<QGlyphRun> glyphs;
        QStringList lines;
        QSizeF size;
        QSizeF box;
        int drawnSize = 0;
    };

    static Layout layOut(const QString& given, const TextStyle& style, QSizeF box);
    const Layout& layout() const;

    QString m_text;
    TextStyle m_style;
    mutable std::optional<Layout> m_layout;
};

} // namespace corvane
