/*
 * Lays out a card with a head of fixed height, and keeps the card in step when the sheet's height
 * changes.
 */
#include "look/sheet.h"

#include "look/theme.h"

namespace corvane {

namespace {

constexpr double margin = 20;
constexpr double headMargin = 12;

} // namespace

Sheet::Sheet(const QRectF& box, const QString& title, const QString& closeButtonName)
    : Clip(box)
    , m_card(add<Shape>(rect(), theme::card))
    , m_title(add<Text>(
          QRectF(margin, headMargin, width() - margin - theme::target - 2 * headMargin, theme::target), title,
          theme::figure.middle().shrinking()))
    , m_closeButton(addNamed<PushButton>(
          closeButtonName,
          QRectF(width() - headMargin - theme::target, headMargin, theme::target, theme::target),
          ButtonFace{.icon = "icons/close"}))
{
    m_card.setSwallowsTaps(true);
}

void Sheet::setHeight(double height)
{
    setBox({QPointF(x(), y()), QSizeF(width(), height)});
    // Comes after setBox(), so that rect() has the new height.
    m_card.setBox(rect());
}

QRectF Sheet::body() const
{
    // The body starts 12 + 44 + 8 = 64 below the top and ends 20 above the bottom, so a sheet 300
    // high leaves 216.
    return rect().adjusted(margin, headMargin + theme::target + theme::gap, -margin, -margin);
}

} // namespace corvane
