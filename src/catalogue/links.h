#pragma once

#include "catalogue/hosts.h"
#include "catalogue/language.h"

#include <QUrl>

#include <optional>

namespace corvane {

enum class Scheme { Http, Https };

QUrl webAddress(Scheme scheme, const QString& host, const QString& path = "/");
QUrl documentServerAddress(Scheme scheme, const QString& path);
// The PDF of that name in the language's folder: "/pdfs/cctv/fr/French-<name>.pdf" and its like.
QUrl documentAddress(Scheme scheme, Langue langue, const QString& name);
// The 360-degree viewer page of a model or an accessory.
QUrl viewerAddress(Scheme scheme, const QString& code);

// The language of the documents that a clip of this block opens. An English clip follows the user's choice
// of UK or US, and opens nothing in any other language; the others keep to their own.
std::optional<Langue> documentLanguage(Block block, Langue chosen);

} // namespace corvane
