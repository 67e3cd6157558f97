#pragma once

#include "catalogue/links.h"

#include <vector>

namespace corvane {

// A PDF on the document server, in its six editions. The server knows each by its exact address, so the
// odd names, schemes and separators are not ours to tidy.
struct Document {
    QString name;
    // The editions that go by another name. `en` stands for both English ones.
    QString en;
    QString uk;
    QString us;
    QString fr;
    QString nl;
    QString it;
    QString es;
    // The pages that link to it over HTTPS.
    std::vector<Block> https;
    // The editions whose name follows the language word after an underscore instead of a hyphen.
    std::vector<Langue> underscored;

    QUrl address(Langue edition) const;
};

Scheme schemeOn(Block page, const std::vector<Block>& httpsPages);

} // namespace corvane
