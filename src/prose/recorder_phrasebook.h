#pragma once

#include "catalogue/content.h"

namespace corvane {

// The phrases of recorders.json, and those of the recorders that have English pages only.
class RecorderPhrasebook {
public:
    RecorderPhrasebook(const Content& content, Block block);

    QString operator()(const QString& key) const;
    // Puts the value in, if the phrase has a place for one.
    QString operator()(const QString& key, const QString& value) const;
    QString operator()(const QString& key, int value) const { return (*this)(key, QString::number(value)); }

private:
    const Content& m_content;
    Block m_block;
};

} // namespace corvane
