/*
 * Builds a document's address for one edition from its name, scheme and separator.
 */
#include "pages/document.h"

#include <algorithm>

namespace corvane {

QUrl Document::address(Langue edition) const
{
    const QString& regional = edition == Langue::UsEnglish ? us : uk;
    // The most specific name wins. For cam25 the US edition takes "VO61NI7", while the French one
    // falls back to the common name.
    const QString own =
        PerBlock<QString>{regional.isEmpty() ? en : regional, fr, nl, it, es}[blockOf(edition)];
    QUrl address = documentAddress(schemeOn(blockOf(edition), https), edition, own.isEmpty() ? name : own);
    if (std::ranges::count(underscored, edition) > 0) {
        QString path = address.path();
        address.setPath(path.replace(path.indexOf('-'), 1, '_'));
    }
    return address;
}

Scheme schemeOn(Block page, const std::vector<Block>& httpsPages)
{
    return std::ranges::count(httpsPages, page) > 0 ? Scheme::Https : Scheme::Http;
}

} // namespace corvane
