#pragma once

#include <QColor>
#include <QFont>

namespace corvane {

// What a text does when its box is too small.
enum class Overflow {
    // Nothing: the layout is at fault, and the audit says so.
    Report,
    // Steps its size down, never below the smallest readable one.
    Shrink,
    // Ends in an ellipsis; for words that come from outside.
    Elide,
};

struct TextStyle {
    int size = 15;
    // Normal, DemiBold or Bold.
    QFont::Weight weight = QFont::Normal;
    QColor colour{0, 0, 0};
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    double lineHeight = 1.4;
    double letterSpacing = 0;
    Overflow overflow = Overflow::Report;
    // A list whose items are parted by "•" breaks between its items only.
    bool keepsItemsWhole = false;
    // A heading: its lines come out nearest in length, and none ends on a one-letter word.
    bool breaksEvenly = false;

    bool operator==(const TextStyle&) const = default;

    TextStyle sized(int value) const { return with(&TextStyle::size, value); }
    TextStyle weighted(QFont::Weight value) const { return with(&TextStyle::weight, value); }
    TextStyle coloured(const QColor& value) const { return with(&TextStyle::colour, value); }
    TextStyle aligned(Qt::Alignment value) const { return with(&TextStyle::align, value); }
    TextStyle centred() const { return aligned(Qt::AlignCenter); }
    // Left, halfway down the box.
    TextStyle middle() const { return aligned(Qt::AlignLeft | Qt::AlignVCenter); }
    TextStyle leading(double value) const { return with(&TextStyle::lineHeight, value); }
    TextStyle shrinking() const { return with(&TextStyle::overflow, Overflow::Shrink); }
    TextStyle eliding() const { return with(&TextStyle::overflow, Overflow::Elide); }
    TextStyle keepingItemsWhole() const { return with(&TextStyle::keepsItemsWhole, true); }
    TextStyle breakingEvenly() const { return with(&TextStyle::breaksEvenly, true); }

    QFont font() const;

private:
    template <typename T>
    TextStyle with(T TextStyle::*member, const T& value) const
    {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }
};

// Registers the embedded typeface. Call it once, after the application object is made.
void loadFonts();

} // namespace corvane
