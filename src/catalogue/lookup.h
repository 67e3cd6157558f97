#pragma once

#include <QString>

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace corvane {

// What a look-up throws when its table has no row for the key.
struct MissingKey : std::out_of_range {
    MissingKey(const QString& key, const QString& table)
        : std::out_of_range((key + " is missing from " + table).toStdString())
    {
    }
};

inline QString keyText(const QString& key)
{
    return key;
}

inline QString keyText(std::string_view key)
{
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// A number, or the value of an enumerator.
template <typename Key>
requires std::is_arithmetic_v<Key> || std::is_enum_v<Key> QString keyText(Key key)
{
    if constexpr (std::is_enum_v<Key>)
        return QString::number(static_cast<std::underlying_type_t<Key>>(key));
    else
        return QString::number(key);
}

// The row whose projection equals the key. Throws MissingKey, which names the key and the table.
template <std::ranges::forward_range Table, typename Key, typename Projection>
std::ranges::range_reference_t<Table> rowOf(Table&& table, const Key& key, Projection projection,
                                            const QString& tableName)
{
    const auto found = std::ranges::find(table, key, projection);
    if (found == std::ranges::end(table))
        throw MissingKey(keyText(key), tableName);
    return *found;
}

// The first row that the predicate accepts. Throws MissingKey, which names what was wanted and the table.
template <std::ranges::forward_range Table, typename Predicate>
std::ranges::range_reference_t<Table> rowWhere(Table&& table, Predicate predicate, const QString& wanted,
                                               const QString& tableName)
{
    const auto found = std::ranges::find_if(table, predicate);
    if (found == std::ranges::end(table))
        throw MissingKey(wanted, tableName);
    return *found;
}

} // namespace corvane
