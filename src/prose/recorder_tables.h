#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"
#include "prose/page_text.h"

namespace corvane {

// The figures and tables of a recorder's pages, composed from its facts and the phrases of recorders.json.

// Always four.
std::vector<KeyFigure> recorderKeyFigures(const Content& content, const Entry& entry, Block block);
// A row for each version.
TextTable recorderOrdering(const Content& content, const Entry& entry, Block block);
// A column for each version.
TextTable recorderReferences(const Content& content, const Entry& entry, Block block);
// What that table leaves to words: a part number that every version shares, or that only the beginnings of
// the numbers are known. Empty where the table says it all.
QString referenceGuideLead(const Content& content, const Entry& entry, Block block);
// How the recording times of that table were arrived at.
QString recordingTimeNote(const Content& content, Block block);
// A column for each recorder of the entry's family.
TextTable recorderComparison(const Content& content, const Entry& entry, Block block);
// The server that the software needs, by number of channels.
TextTable softwareRequirements(const Content& content, Block block);

} // namespace corvane
