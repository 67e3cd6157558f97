/*
 * Finds a phrase by its short key, preferring the "english_recorders." set in the English block
 * and falling back to "recorders.".
 */
#include "prose/recorder_phrasebook.h"

namespace corvane {

// Only a reference to the content is kept, so it must outlive the phrasebook.
RecorderPhrasebook::RecorderPhrasebook(const Content& content, Block block)
    : m_content(content)
    , m_block(block)
{
}

QString RecorderPhrasebook::operator()(const QString& key) const
{
    const QString englishOnly = "english_recorders." + key;
    const bool untranslated = m_block == Block::English && m_content.has(m_block, englishOnly);
    return m_content.text(m_block, untranslated ? englishOnly : "recorders." + key);
}

QString RecorderPhrasebook::operator()(const QString& key, const QString& value) const
{
    return (*this)(key).replace("%1", value);
}

} // namespace corvane
