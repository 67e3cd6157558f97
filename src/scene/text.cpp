#include "scene/text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr int smallestReadableSize = 13;

bool fitsIn(QSizeF size, QSizeF box)
{
    constexpr double tolerance = 0.5;
    return size.width() <= box.width() + tolerance && size.height() <= box.height() + tolerance;
}

double lineStep(const TextStyle& style)
{
    return std::round(style.size * style.lineHeight);
}

// Unicode would let a line break inside "H.265" or "2.7–13.5", and inside "2,8" or "5/6" where they begin the
// text or follow a "\n". A word joiner forbids it.
void keepFiguresWhole(QString& text)
{
    constexpr QChar wordJoiner(0x2060);
    for (qsizetype at = text.size() - 1; at > 1; --at) {
        const bool followsJoint =
            text[at - 1] == u'–'
            || (QStringView(u".,:/").contains(text[at - 1]) && text[at - 2].isLetterOrNumber());
        if (followsJoint && text[at].isDigit())
            text.insert(at, wordJoiner);
    }
}

// Lines aligned as the style says, and broken at words; an eliding text may break within a word.
QTextOption wrapping(const TextStyle& style)
{
    QTextOption option(style.align & Qt::AlignHorizontal_Mask);
    option.setUseDesignMetrics(true);
    option.setWrapMode(style.overflow == Overflow::Elide ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                         : QTextOption::WordWrap);
    return option;
}

QSizeF breakLines(QTextLayout& lines, const TextStyle& style, double width, int mostLines);

// Whether the first line of a piece of text fits a line of the width.
bool fitsOnALine(const QString& piece, const TextStyle& style, double width)
{
    QTextLayout line(piece, style.font());
    return fitsIn(breakLines(line, style, width, 1), {width, lineStep(style)});
}

// A "/" or a dash between words says something of the words after it, and holds to them: a break puts it at
// the start of the next line, never at the end of one, unless it cannot fit there with the next word; a list
// that keeps its items whole holds them wherever they are. Unicode would break after a dash even before a
// no-break space, so a word joiner follows it.
void holdSlashesAndDashesToWhatFollows(QString& text, const TextStyle& style, double width)
{
    constexpr QChar wordJoiner(0x2060);
    constexpr QChar noBreakSpace(0x00a0);
    for (qsizetype at = text.size() - 2; at > 0; --at) {
        if (!Text::heldSeparators.contains(text[at]) || text[at - 1] != u' ' || text[at + 1] != u' ')
            continue;
        qsizetype word = at + 1;
        while (word < text.size() && text[word] == u' ')
            ++word;
        qsizetype end = word;
        while (end < text.size() && text[end] != u' ' && text[end] != QChar::LineSeparator)
            ++end;
        const QString held = QString(text[at]) + wordJoiner + QString(word - at - 1, noBreakSpace);
        if (style.keepsItemsWhole || fitsOnALine(held + text.sliced(word, end - word), style, width))
            text.replace(at, word - at, held);
    }
}

// The gap of spaces and dots about a line break, where it holds a "•" or "·" and parts two words, or an empty
// range.
std::pair<qsizetype, qsizetype> dotAtABreak(const QString& text, qsizetype breaksAt)
{
    const auto isGap = [](QChar c) {
        return c.category() == QChar::Separator_Space || Text::dots.contains(c);
    };
    qsizetype start = breaksAt;
    while (start > 0 && isGap(text[start - 1]))
        --start;
    qsizetype end = breaksAt;
    while (end < text.size() && isGap(text[end]))
        ++end;
    const bool partsWords = start > 0 && end < text.size() && text[start - 1] != QChar::LineSeparator
                            && text[end] != QChar::LineSeparator;
    const QStringView gap = QStringView(text).sliced(start, end - start);
    if (partsWords && std::ranges::any_of(Text::dots, [gap](QChar dot) { return gap.contains(dot); }))
        return {start, end};
    return {breaksAt, breaksAt};
}

// A "•" or "·" that parts two words parts nothing where the line breaks beside it: the dot and the spaces
// about it give way to a line separator. The lines are found in one pass, as they come out without those
// dots: where the break comes before a dot, the next line has the room of the gap besides the width.
void dropDotsAtBreaks(QString& text, const TextStyle& style, double width)
{
    if (std::ranges::none_of(Text::dots, [&text](QChar dot) { return text.contains(dot); }))
        return;
    QTextLayout lines(text, style.font());
    lines.setTextOption(wrapping(style));
    std::vector<std::pair<qsizetype, qsizetype>> gaps;
    // Where the first word of the next line starts, past a gap that goes.
    qsizetype firstWord = 0;
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(width);
        if (firstWord > line.textStart()) {
            const auto gapEnd =
                static_cast<int>(std::min<qsizetype>(firstWord, line.textStart() + line.textLength()));
            line.setLineWidth(width + line.cursorToX(gapEnd) - line.cursorToX(line.textStart()));
        }
        const auto gap = dotAtABreak(text, line.textStart() + line.textLength());
        if (gap.first < gap.second && (gaps.empty() || gaps.back() != gap))
            gaps.push_back(gap);
        firstWord = gap.second;
    }
    lines.endLayout();
    for (auto gap = gaps.rbegin(); gap != gaps.rend(); ++gap)
        text.replace(gap->first, gap->second - gap->first, QChar::LineSeparator);
}

// Makes every space but those beside a "•" a no-break space.
void keepItemsWhole(QString& text)
{
    constexpr QChar bullet(0x2022);
    constexpr QChar noBreakSpace(0x00a0);
    for (qsizetype start = 0; start < text.size(); ++start) {
        if (text[start] != u' ')
            continue;
        qsizetype end = start;
        while (end < text.size() && text[end] == u' ')
            ++end;
        const bool besideBullet =
            (start > 0 && text[start - 1] == bullet) || (end < text.size() && text[end] == bullet);
        if (!besideBullet)
            std::fill(text.begin() + start, text.begin() + end, noBreakSpace);
        start = end;
    }
}

// Breaks the text into lines, at most as many as given, and returns the room they take.
QSizeF breakLines(QTextLayout& lines, const TextStyle& style, double width, int mostLines)
{
    lines.setTextOption(wrapping(style));
    lines.setCacheEnabled(true);

    QSizeF size(0, 0);
    lines.beginLayout();
    while (lines.lineCount() < mostLines) {
        QTextLine line = lines.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const double baseline = std::round((lineStep(style) + line.ascent() - line.descent()) / 2);
        line.setPosition({0, size.height() + baseline - line.ascent()});
        size = {std::max(size.width(), line.naturalTextWidth()), size.height() + lineStep(style)};
    }
    lines.endLayout();
    return size;
}

// A one-letter word such as "à" or "y" belongs with the word after it, and holds to it with a no-break space.
QString oneLetterWordsBound(QString text)
{
    constexpr QChar noBreakSpace(0x00a0);
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        const bool startsWord = at == 0 || text[at - 1].isSpace();
        if (startsWord && text[at].isLetter() && text[at + 1] == u' ')
            text[at + 1] = noBreakSpace;
    }
    return text;
}

// Unicode would break "grand-angle" or "IP-zoomdome" after its hyphen. A word joiner forbids it.
QString hyphenatedWordsWhole(QString text)
{
    constexpr QChar wordJoiner(0x2060);
    for (qsizetype at = text.size() - 2; at > 0; --at) {
        if (text[at] == u'-' && !text[at - 1].isSpace() && text[at + 1].isLetterOrNumber())
            text.insert(at + 1, wordJoiner);
    }
    return text;
}

// Holds a heading's one-letter words to the words they belong to and its hyphenated words whole, each where
// that costs no line and leaves no word too wide for the box. Returns the room the lines take at that width.
QSizeF holdWordsTogether(QTextLayout& lines, const TextStyle& style, double width, QSizeF size)
{
    const int count = lines.lineCount();
    bool laidOut = true;
    for (const auto hold : {oneLetterWordsBound, hyphenatedWordsWhole}) {
        const QString text = lines.text();
        const QString held = hold(text);
        if (held == text)
            continue;
        lines.setText(held);
        const QSizeF heldSize = breakLines(lines, style, width, count + 1);
        laidOut = lines.lineCount() == count && fitsIn(heldSize, {width, size.height()});
        if (laidOut)
            size = heldSize;
        else
            lines.setText(text);
    }
    return laidOut ? size : breakLines(lines, style, width, count);
}

// A heading keeps as many lines as the box's width gives it, and breaks where they come out nearest in
// length: at the narrowest width that keeps them so many and holds each word, its lines placed as the
// alignment places them in the box. Each step sets the lines a little narrower than the longest of them,
// until that costs a line. Returns the room the lines take.
QSizeF breakEvenly(QTextLayout& lines, const TextStyle& style, double width, QSizeF size)
{
    const int count = lines.lineCount();
    if (count < 2)
        return size;
    size = holdWordsTogether(lines, style, width, size);
    // Finer than the audit looks.
    constexpr double step = 0.25;
    double even = width;
    for (;;) {
        const double narrower = size.width() - step;
        const QSizeF tried = breakLines(lines, style, narrower, count + 1);
        if (lines.lineCount() != count || tried.width() > narrower)
            break;
        even = narrower;
        size = tried;
    }
    breakLines(lines, style, even, count);
    double shift = 0;
    if (style.align & Qt::AlignHCenter)
        shift = (width - even) / 2;
    else if (style.align & Qt::AlignRight)
        shift = width - even;
    for (int line = 0; line < lines.lineCount(); ++line) {
        QTextLine each = lines.lineAt(line);
        each.setPosition(each.position() + QPointF(shift, 0));
    }
    return size;
}

// Only what the box can show is laid out: a piece of the text that is long enough to fill the box, from a
// guess that is doubled until the box is full or the text has run out.
QString elided(const QString& whole, const TextStyle& style, QSizeF box)
{
    // More than any box can hold, and little enough to shape at once.
    constexpr qsizetype longest = 8000;
    constexpr qsizetype firstGuessPerLine = 160;
    QString text = whole.trimmed().left(longest);
    if (text.isEmpty())
        return text;
    // As many lines as the box can show, one at least, and no more than there are letters to show.
    const double fit = box.height() / lineStep(style);
    const int mostLines = fit >= 1 ? static_cast<int>(std::min<double>(fit, longest)) : 1;
    for (qsizetype piece = firstGuessPerLine * mostLines;; piece *= 2) {
        const QString part = text.left(piece);
        QTextLayout lines(part, style.font());
        breakLines(lines, style, box.width(), mostLines);
        const QTextLine last = lines.lineAt(lines.lineCount() - 1);
        const qsizetype end = last.textStart() + last.textLength();
        if (end >= text.size())
            return text;
        if (end < part.size()) {
            const QString ending = text.mid(last.textStart(), last.textLength()).trimmed() + "…";
            return text.left(last.textStart())
                   + QFontMetricsF(style.font()).elidedText(ending, Qt::ElideRight, box.width() - 2);
        }
    }
}

} // namespace

Text::Text(const QRectF& box, QString text, const TextStyle& style)
    : Node(box)
    , m_text(std::move(text))
    , m_style(style)
{
}

QSizeF Text::measure(const QString& text, const TextStyle& style, double width, double height)
{
    return layOut(text, style, {width, height}).size;
}

void Text::setText(const QString& text)
{
    if (text != m_text)
        m_layout.reset();
    change(m_text, text);
}

void Text::setStyle(const TextStyle& style)
{
    if (style != m_style)
        m_layout.reset();
    change(m_style, style);
}

bool Text::fits() const
{
    return fitsIn(layout().size, rect().size());
}

bool Text::hasAllGlyphs() const
{
    return std::ranges::none_of(layout().glyphs,
                                [](const QGlyphRun& run) { return run.glyphIndexes().contains(0); });
}

QRectF Text::paintedRect() const
{
    // Accents and the tails of some letters reach past their line.
    const double overhang = m_style.size / 4.0;
    return rect().adjusted(-overhang, -overhang, overhang, overhang);
}

QRectF Text::linesBox() const
{
    const QSizeF spare = rect().size() - layout().size;
    double left = 0;
    if (m_style.align & Qt::AlignHCenter)
        left = spare.width() / 2;
    else if (m_style.align & Qt::AlignRight)
        left = spare.width();
    double top = 0;
    if (m_style.align & Qt::AlignVCenter)
        top = std::round(spare.height() / 2);
    else if (m_style.align & Qt::AlignBottom)
        top = spare.height();
    return {QPointF(left, top), layout().size};
}

void Text::paint(QPainter& painter) const
{
    const double top = linesBox().y();
    painter.setPen(m_style.colour);
    for (const QGlyphRun& run : layout().glyphs)
        painter.drawGlyphRun({0, top}, run);
}

Text::Layout Text::layOut(const QString& given, const TextStyle& style, QSizeF box)
{
    if (given.isEmpty())
        return {.size = {0, 0}, .box = box, .drawnSize = style.size};
    QString text = QString(given).replace('\n', QChar::LineSeparator);
    const bool elides = style.overflow == Overflow::Elide;
    if (!elides) {
        keepFiguresWhole(text);
        holdSlashesAndDashesToWhatFollows(text, style, box.width());
    }
    if (style.keepsItemsWhole)
        keepItemsWhole(text);
    if (!elides)
        dropDotsAtBreaks(text, style, box.width());
    QTextLayout lines(elides ? elided(text, style, box) : text, style.font());
    QSizeF size = breakLines(lines, style, box.width(), std::numeric_limits<int>::max());
    if (style.overflow == Overflow::Shrink && !fitsIn(size, box) && style.size > smallestReadableSize)
        return layOut(given, style.sized(style.size - 1), box);
    if (style.breaksEvenly && !elides)
        size = breakEvenly(lines, style, box.width(), size);
    QStringList broken;
    for (int line = 0; line < lines.lineCount(); ++line) {
        broken << lines.text().mid(lines.lineAt(line).textStart(), lines.lineAt(line).textLength());
        if (broken.back().endsWith(QChar::LineSeparator))
            broken.back().chop(1);
    }
    return {.glyphs = lines.glyphRuns(), .lines = broken, .size = size, .box = box, .drawnSize = style.size};
}

const Text::Layout& Text::layout() const
{
    if (!m_layout || m_layout->box != rect().size())
        m_layout = layOut(m_text, m_style, rect().size());
    return *m_layout;
}

} // namespace corvane
