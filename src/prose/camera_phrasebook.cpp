/*
 * Looks up camera phrases in one language and writes figures with that language's decimal mark.
 * The mark is itself a phrase, fetched through the same lookup, and both kinds of range share one
 * helper.
 */
#include "prose/camera_phrasebook.h"

#include <array>

namespace corvane {

CameraPhrasebook::CameraPhrasebook(const Content& content, Block block)
    : m_content(content)
    , m_block(block)
{
}

QString CameraPhrasebook::operator()(const QString& key) const
{
    return m_content.text(m_block, "cameras." + key);
}

QString CameraPhrasebook::operator()(const QString& group, Lens lens) const
{
    // Indexed by the value of lens, so the names must keep the order of the enumerators of Lens.
    constexpr std::array keys{"fixed", "varifocal", "motorized", "interchangeable", "fisheye", "fourLenses"};
    return (*this)(group + '.' + keys[static_cast<std::size_t>(lens)]);
}

QString CameraPhrasebook::millimetres(double min, double max) const
{
    return range(min, max, "mm");
}

QString CameraPhrasebook::megapixels(int min, int max) const
{
    return range(min, max, "MP");
}

QString CameraPhrasebook::inches(const QString& figure) const
{
    return withDecimalMark(figure) + "”";
}

QString CameraPhrasebook::range(double min, double max, const QString& unit) const
{
    // 2.7 and 13.5 make "2.7–13.5"; when max is not above min, min stands alone. The mark is
    // replaced before the unit is added, so the unit stays untouched.
    QString figures = QString::number(min);
    if (max > min)
        figures += "–" + QString::number(max);
    return withDecimalMark(figures) + QChar(QChar::Nbsp) + unit;
}

QString CameraPhrasebook::withDecimalMark(QString figures) const
{
    return figures.replace('.', (*this)("decimalMark"));
}

QString capitalized(QString text)
{
    return text.replace(0, 1, text.left(1).toUpper());
}

QString housingRatings(const Entry& entry, const QString& separator)
{
    // Ip68 counts only together with Ip66; alone it adds no rating.
    QStringList ratings;
    // The maker's data does not tell IP66 from IP67.
    if (entry.has(Feature::Ip66))
        ratings << (entry.has(Feature::Ip68) ? "IP68" : "IP66/67");
    if (entry.has(Feature::Ik10))
        ratings << "IK10";
    return ratings.join(separator);
}

} // namespace corvane
