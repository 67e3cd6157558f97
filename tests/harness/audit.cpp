#include "harness/audit.h"

#include "look/grid.h"
#include "look/theme.h"
#include "scene/picture.h"
#include "scene/shape.h"
#include "scene/text.h"
#include "scene/tree.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane {

namespace {

constexpr double tolerance = 0.01;

// Lines and backings may overhang on purpose. A clip with a box of its own is a card, and must not.
bool isCard(const Node& node)
{
    return node.kind() == NodeKind::Clip && node.parent() && !node.rect().isEmpty();
}

// A caption or an icon of a control keeps the margins of its plate.
bool inControl(const Node& node)
{
    for (const Node* step = node.parent(); step; step = step->parent()) {
        if (step->kind() == NodeKind::Button || step->kind() == NodeKind::Radio)
            return true;
    }
    return false;
}

// A photo covers its box, which is its edge. A drawing or an icon is fitted into its box, with room about it,
// and a picture on a control is part of its plate.
bool isPhoto(const Picture& picture)
{
    return picture.style().fit == Qt::KeepAspectRatioByExpanding && !inControl(picture);
}

// A separator may start a line, never end one; and "1920 × 1080" is one figure.
QStringList badBreaks(const Text& text)
{
    static const QString separators = Text::dots.toString() + Text::heldSeparators.toString();
    static const QRegularExpression badEnd("(\\s[" + QRegularExpression::escape(separators)
                                               + "]|\\d\\s+[×x])\\s*$",
                                           QRegularExpression::UseUnicodePropertiesOption);
    QStringList faults;
    const QStringList lines = text.lines();
    for (qsizetype line = 0; line + 1 < lines.size(); ++line) {
        if (lines[line].contains(badEnd))
            faults << "line ends on a separator or half a figure: " + lines[line].trimmed();
    }
    return faults;
}

// A bold or demibold text of two or more lines is a heading, and breaks evenly: a unit narrower, its words do
// not fit in as many lines, each one-letter word held to the next word and each hyphenated word whole. None
// of its lines ends on a one-letter word. Words from outside, cut to their box, keep their plain break.
QStringList unevenBreaks(const Text& text)
{
    static const QRegularExpression oneLetterEnd("(^|\\s)\\p{L}\\s*$",
                                                 QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression oneLetterWord("(?<!\\S)(\\p{L}) ",
                                                  QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression hyphen("(?<=\\S)-(?=[\\p{L}\\p{N}])",
                                           QRegularExpression::UseUnicodePropertiesOption);
    QStringList lines = text.lines();
    if (text.style().weight <= QFont::Normal || text.style().overflow == Overflow::Elide || lines.size() < 2)
        return {};
    QStringList faults;
    TextStyle drawn = text.style().sized(text.drawnSize());
    drawn.overflow = Overflow::Report;
    const double narrower = text.textSize().width() - 1;
    const QSizeF set = Text::measure(
        QString(text.text()).replace(oneLetterWord, "\\1\u00a0").replace(hyphen, "-\u2060"), drawn, narrower);
    if (set.width() <= narrower && set.height() <= text.textSize().height()) {
        for (QString& line : lines)
            line = line.trimmed();
        faults << "heading breaks unevenly: " + lines.join(" / ");
    }
    for (qsizetype line = 0; line + 1 < lines.size(); ++line) {
        if (lines[line].contains(oneLetterEnd))
            faults << "heading's line ends on a one-letter word: " + lines[line].trimmed();
    }
    return faults;
}

QStringList faultsOf(const Node& node, PictureCache& pictures)
{
    QStringList faults = node.faults();
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        if (!text->fits())
            faults << "text does not fit: " + text->text();
        if (!text->hasAllGlyphs())
            faults << "text lacks a glyph: " + text->text();
        faults << badBreaks(*text);
        faults << unevenBreaks(*text);
    }
    if (const auto* picture = dynamic_cast<const Picture*>(&node)) {
        if (!picture->source().isEmpty() && pictures.naturalSize(picture->source()).isEmpty())
            faults << "missing picture: " + picture->source();
    }
    const QRectF box = node.visibleBox();
    if (node.isTarget() && std::min(box.width(), box.height()) < theme::target - tolerance)
        faults << QString("target is only %1 x %2").arg(box.width()).arg(box.height());
    const QRectF inner = inset(box, tolerance);
    if (!box.isEmpty() && !QRectF({0, 0}, stageSize).contains(inner))
        faults << "off the stage";
    else if (isCard(node) && !node.parent()->stageBox().contains(inner))
        faults << "out of its parent's box";
    return faults;
}

void findMatches(Node& top, const QStringList& steps, std::vector<Node*>& matches)
{
    if (steps.isEmpty()) {
        matches.push_back(&top);
        return;
    }
    forEachNode(top, [&](Node& node) {
        if (&node != &top && (node.name() == steps.first() || node.className() == steps.first()))
            findMatches(node, steps.mid(1), matches);
    });
}

// The driver and the tests reach a control by its path, where the first shown match wins. Two controls of one
// name are sound under parents of different names, but not where the path to one leads to the other.
QStringList unreachableControls(Node& top)
{
    QStringList lines;
    forEachNode(top, [&](Node& node) {
        if (!node.isTarget() || !node.isShown() || node.name().isEmpty())
            return;
        const QString path = pathOf(node);
        const std::vector<Node*> matches = nodesOnPath(top, path);
        if (const Node* first = *std::ranges::find_if(matches, &Node::isShown); first != &node)
            lines << path + ": its path leads to " + pathOf(*first);
    });
    return lines;
}

// A bolder text that stands on another, from the same left edge, is its heading.
bool heads(const Text& heading, const Text& body)
{
    // Further apart than this, the two are blocks of their own.
    constexpr double nearest = 12;
    const QRectF above = heading.stageBox();
    const QRectF below = body.stageBox();
    const double gap = below.top() - above.bottom();
    return heading.style().weight > body.style().weight && std::abs(above.left() - below.left()) < tolerance
           && gap > -tolerance && gap < nearest;
}

// A heading may be set smaller than its body by design, as a table's are, but never shrinks below it to fit.
QStringList shrunkenHeadings(Node& top)
{
    QStringList lines;
    forEachNode(top, [&](const Node& parent) {
        std::vector<const Text*> texts;
        for (const auto& child : parent.children()) {
            if (const auto* text = dynamic_cast<const Text*>(child.get()); text && text->isShown())
                texts.push_back(text);
        }
        for (const Text* heading : texts) {
            for (const Text* body : texts) {
                if (heading->drawnSize() < std::min(heading->style().size, body->drawnSize())
                    && heads(*heading, *body)) {
                    lines << QString("%1: a heading shrinks to %2 over a body at %3: %4")
                                 .arg(pathOf(*heading))
                                 .arg(heading->drawnSize())
                                 .arg(body->drawnSize())
                                 .arg(heading->text());
                }
            }
        }
    });
    return lines;
}

// The labels of one list are set at one size. Shown texts that shrink to fit, of one style and with boxes of
// one size, standing in one row or one column, are one list's; one that is drawn smaller than another is
// reported.
QStringList smallerThanSiblings(Node& top)
{
    std::vector<const Text*> texts;
    forEachNode(top, [&](const Node& node) {
        const auto* text = dynamic_cast<const Text*>(&node);
        if (text && text->isShown() && text->style().overflow == Overflow::Shrink
            && !text->text().trimmed().isEmpty())
            texts.push_back(text);
    });
    const auto siblings = [](const Text& one, const Text& other) {
        const QRectF a = one.stageBox();
        const QRectF b = other.stageBox();
        const auto same = [](double x, double y) { return std::abs(x - y) < tolerance; };
        return one.style() == other.style() && same(a.width(), b.width()) && same(a.height(), b.height())
               && (same(a.left(), b.left()) || same(a.top(), b.top()));
    };
    QStringList lines;
    for (const Text* text : texts) {
        int largest = text->drawnSize();
        for (const Text* other : texts) {
            if (other != text && siblings(*text, *other))
                largest = std::max(largest, other->drawnSize());
        }
        if (text->drawnSize() < largest) {
            lines << QString("%1: a text is set at %2 beside a sibling at %3: %4")
                         .arg(pathOf(*text))
                         .arg(text->drawnSize())
                         .arg(largest)
                         .arg(text->text());
        }
    }
    return lines;
}

// A text's lines keep the theme's gap, the design's smallest margin, from the edges of the card that they are
// set on, and from the next text and the nearest picture above them on the same ground. A text of another
// weight is a heading or what it heads and stands close to it, as an eyebrow does over its title; a rule
// between two texts parts them. A text's ground is the last filled shape drawn before it that holds its
// lines, and a card is a white one. A caption on a control keeps the margins of its plate.
QStringList crampedTexts(Node& top)
{
    constexpr double margin = theme::gap;
    struct Ground {
        QRectF box;
        bool isCard;
    };
    struct Lines {
        const Text* text;
        QRectF box;
        int ground;
    };
    std::vector<Ground> grounds;
    std::vector<QRectF> shapes;
    // A control's box, and the number of grounds drawn before it. A text in a button, or that a control
    // covers on a plate drawn before it, is a caption.
    std::vector<std::pair<QRectF, int>> controls;
    std::vector<Lines> texts;
    std::vector<std::pair<QRectF, int>> pictures;
    const auto groundOf = [&grounds](const QRectF& box) {
        int ground = static_cast<int>(grounds.size()) - 1;
        while (ground >= 0 && !grounds.at(ground).box.contains(inset(box, tolerance)))
            --ground;
        return ground;
    };
    forEachNode(top, [&](const Node& node) {
        if (!node.isShown())
            return;
        if (node.isTarget())
            controls.emplace_back(node.stageBox(), static_cast<int>(grounds.size()));
        if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
            shapes.push_back(shape->stageBox());
            if (shape->style().fill.alpha() > 0)
                grounds.push_back({shape->stageBox(), shape->style().fill == theme::card.fill});
        }
        if (const auto* picture = dynamic_cast<const Picture*>(&node); picture && isPhoto(*picture))
            pictures.emplace_back(picture->stageBox(), groundOf(picture->stageBox()));
        const auto* text = dynamic_cast<const Text*>(&node);
        if (!text || text->text().trimmed().isEmpty())
            return;
        const QRectF box = text->toStage().mapRect(text->linesBox());
        texts.push_back({text, box, groundOf(box)});
    });
    std::erase_if(texts, [&controls](const Lines& each) {
        return inControl(*each.text) || each.ground < 0
               || std::ranges::any_of(controls, [&each](const auto& control) {
                      return control.second >= each.ground && control.first.contains(each.box);
                  });
    });

    const auto over = [](const QRectF& upper, const QRectF& lower) {
        return lower.top() > upper.top() && lower.left() < upper.right() && lower.right() > upper.left();
    };
    QStringList lines;
    for (const Lines& each : texts) {
        const auto fault = [&](const QString& what, double room) {
            lines << pathOf(*each.text) + QString(": text comes within %1 of %2: ").arg(room).arg(what)
                         + each.text->text();
        };
        if (const auto& [card, isCard] = grounds.at(each.ground); isCard) {
            const double room = std::min({each.box.left() - card.left(), card.right() - each.box.right(),
                                          each.box.top() - card.top(), card.bottom() - each.box.bottom()});
            if (room < margin - tolerance)
                fault("its card's edge", room);
        }
        // A text on a picture is its caption.
        double pictureAbove = -std::numeric_limits<double>::infinity();
        for (const auto& [picture, ground] : pictures) {
            if (ground == each.ground && over(picture, each.box) && !picture.contains(each.box))
                pictureAbove = std::max(pictureAbove, picture.bottom());
        }
        if (const double room = each.box.top() - pictureAbove; room < margin - tolerance)
            fault("the picture above it", room);
        const Lines* next = nullptr;
        for (const Lines& other : texts) {
            if (&other != &each && other.ground == each.ground && over(each.box, other.box)
                && (!next || other.box.top() < next->box.top()))
                next = &other;
        }
        if (!next || next->text->style().weight != each.text->style().weight
            || each.text->style() == theme::eyebrow)
            continue;
        const bool parted = std::ranges::any_of(shapes, [&](const QRectF& rule) {
            return over(each.box, rule) && over(rule, next->box)
                   && rule.top() >= each.box.bottom() - tolerance
                   && rule.bottom() <= next->box.top() + tolerance;
        });
        if (const double room = next->box.top() - each.box.bottom(); !parted && room < margin - tolerance)
            fault("the next text", room);
    }
    return lines;
}

} // namespace

std::vector<Node*> nodesOnPath(Node& top, const QString& path)
{
    std::vector<Node*> matches;
    findMatches(top, path.split('/', Qt::SkipEmptyParts), matches);
    return matches;
}

QString pathOf(const Node& node)
{
    QStringList steps;
    for (const Node* step = &node; step; step = step->parent()) {
        if (const QString name = step->name().isEmpty() ? step->className() : step->name(); !name.isEmpty())
            steps.prepend(name);
    }
    return steps.isEmpty() ? "the root" : steps.join('/');
}

QStringList auditScene(Stage& stage)
{
    QStringList lines;
    forEachNode(stage.root(), [&](const Node& node) {
        if (!node.isShown())
            return;
        for (const QString& fault : faultsOf(node, stage.pictures()))
            lines << pathOf(node) + ": " + fault;
    });
    lines << smallerThanSiblings(stage.root());
    return lines + shrunkenHeadings(stage.root()) + crampedTexts(stage.root())
           + unreachableControls(stage.root());
}

} // namespace corvane
