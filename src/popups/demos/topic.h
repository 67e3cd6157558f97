#pragma once

#include "catalogue/content.h"

namespace corvane {

// The words under one key, such as "popups.wdr", in one language.
struct Topic {
    const Content& content;
    Block block;
    QString key;

    QString operator()(const QString& name) const { return content.text(block, key + '.' + name); }
    QStringList list(const QString& name) const { return content.texts(block, key + '.' + name); }
    Topic operator/(const QString& name) const { return {content, block, key + '.' + name}; }
};

} // namespace corvane
