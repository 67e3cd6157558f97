/*
 * Works out where a tap on a tab leads, from a fixed table with one row per family and one column
 * per tab, then drops a target that the given language block does not offer.
 */
#include "selector/family_tabs.h"

namespace corvane {

// Rows follow the values of Family, which count from 1, and columns those of FamilyTab, which
// count from 0, so a change of order in either enum must be made in the table too.
std::optional<Family> familyBehind(FamilyTab tab, Family current, Block block)
{
    using enum Family;
    constexpr std::nullopt_t none = std::nullopt;
    // clang-format off
    static constexpr std::array<std::array<std::optional<Family>, 7>, 8> transitions{{
        //              first     Torvex     third    Analog     IP         Cameras   Recorders
        /* Altavo */    {none,    TorvexIp,  Lyra,    Pvx,       none,      none,     Nexalor},
        /* TorvexIp */  {Altavo,  none,      Lyra,    Pvx,       none,      none,     TorvexNvr},
        /* Pvx */       {Altavo,  TorvexIp,  none,    none,      TorvexIp,  none,     TorvexDvr},
        /* Nexalor */   {none,    TorvexNvr, Vigilon, TorvexDvr, none,      Altavo,   none},
        /* TorvexNvr */ {Nexalor, none,      Vigilon, TorvexDvr, none,      TorvexIp, none},
        /* TorvexDvr */ {Nexalor, none,      none,    none,      TorvexNvr, Pvx,      none},
        /* Lyra */      {Altavo,  TorvexIp,  none,    Pvx,       none,      none,     TorvexNvr},
        /* Vigilon */   {Nexalor, TorvexNvr, none,    TorvexDvr, none,      Altavo,   none},
    }};
    // clang-format on
    const auto target = transitions[static_cast<std::size_t>(current) - 1][static_cast<std::size_t>(tab)];
    // Callers get the same empty result for a family barred by language as for a tab that leads
    // nowhere.
    return target && familyInfo(*target).englishOnly && block != Block::English ? none : target;
}

std::optional<Family> englishOnlyFamilyBehind(Family current)
{
    // Asks in English whatever block is on screen, since the lookup would otherwise drop the very
    // family sought.
    const std::optional<Family> target = familyBehind(FamilyTab::ThirdSeries, current, Block::English);
    if (target && familyInfo(*target).englishOnly)
        return target;
    return std::nullopt;
}

} // namespace corvane
