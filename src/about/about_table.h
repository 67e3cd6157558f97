#pragma once

#include "catalogue/language.h"

#include <QUrl>

#include <optional>

namespace corvane {

// How the About clip of one language differs from the others.
struct AboutVariant {
    QString className;
    // Ends the names of the four link buttons.
    QString buttonSuffix = "_en";
    // Ends the names of the terms and maker handlers; the other two take the language's code.
    QString handlerSuffix;
    QString privacyPath;
};

const AboutVariant& aboutVariant(Block block);

// The English clip follows the choice of UK or US, and has no address in any other language.
std::optional<QUrl> regionalAddress(Block block, Langue chosen);

// As it is printed: without the scheme or a last slash.
QString shownAddress(const QUrl& address);

} // namespace corvane
