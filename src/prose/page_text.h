#pragma once

#include <QStringList>

#include <vector>

namespace corvane {

// What a page says of a product, ready to show in the page's language.

struct KeyFigure {
    QString label;
    QString value;
};

struct FeatureLine {
    QString icon;
    QString title;
    QString text;
};

struct TextTable {
    QStringList headings;
    std::vector<QStringList> rows;
};

} // namespace corvane
