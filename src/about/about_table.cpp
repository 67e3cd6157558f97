/*
 * Holds what differs between the languages' About clips, and builds and prints the regional site's
 * address.
 */
#include "about/about_table.h"

#include "catalogue/links.h"

namespace corvane {

// The table is built once and lives as long as the program, so a clip may keep the reference. An
// entry without a buttonSuffix takes the default "_en", while Italian sets an empty one on purpose
// to have none.
const AboutVariant& aboutVariant(Block block)
{
    // clang-format off
    static const PerBlock<AboutVariant> variants{
        .en = {.className = "clip_about_en_250", .handlerSuffix = "_en", .privacyPath = "/privacy-statement"},
        .fr = {.className = "clip_about_fr_627", .handlerSuffix = "_en",
               .privacyPath = "/privacy-statement/ps-french"},
        .nl = {.className = "clip_about_nl2_739", .buttonSuffix = "_nl", .handlerSuffix = "_nl",
               .privacyPath = "/privacy-statement/ps-dutch"},
        .it = {.className = "clip_about_it_839", .buttonSuffix = "", .handlerSuffix = "_it",
               .privacyPath = "/privacy-statement/ps-italian"},
        .es = {.className = "clip_about_es_937", .handlerSuffix = "_es",
               .privacyPath = "/privacy-statement/ps-spanish"},
    };
    // clang-format on
    return variants[block];
}

std::optional<QUrl> regionalAddress(Block block, Langue chosen)
{
    const std::optional<Langue> langue = documentLanguage(block, chosen);
    if (!langue)
        return std::nullopt;
    // US English gets the root of the site; the rest get a page named after their block.
    return webAddress(Scheme::Https, hosts::regionalSite,
                      langue == Langue::UsEnglish ? "/" : '/' + pageSuffix(block));
}

QString shownAddress(const QUrl& address)
{
    // Only a path of just "/" is dropped: "/abc" stays behind the host.
    return address.authority() + (address.path() == "/" ? QString() : address.path());
}

} // namespace corvane
