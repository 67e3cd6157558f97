#pragma once

#include <QString>

#include <array>

namespace corvane {

// What the user has chosen with the flags.
enum class Langue { UkEnglish = 0, French = 1, Italian = 2, Spanish = 3, Dutch = 5, UsEnglish = 7 };

// The language of a block of the root timeline, and of the pages on it, in the timeline's order.
// The English block serves UK and US English.
enum class Block { English, French, Dutch, Italian, Spanish };

inline constexpr std::array allBlocks{Block::English, Block::French, Block::Dutch, Block::Italian,
                                      Block::Spanish};

Block blockOf(Langue langue);
// "en", "fr", "nl", "it" or "es": the folder of the block's words, and the suffix of most names.
QString languageCode(Block block);
// The same with "uk" for English, as frame labels and page classes have it.
QString pageSuffix(Block block);

// One value for each block, in the order English, French, Dutch, Italian, Spanish.
template <typename T>
struct PerBlock {
    T en{};
    T fr{};
    T nl{};
    T it{};
    T es{};

    const T& operator[](Block block) const
    {
        return *std::array{&en, &fr, &nl, &it, &es}[static_cast<std::size_t>(block)];
    }
};

} // namespace corvane
