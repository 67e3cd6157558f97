/*
 * Resolves dotted keys to JSON values, parsing a topic's file at its first lookup and keeping the
 * result. Readers pass through value(), which notes undefined keys, while has() goes straight to
 * find() and so notes nothing.
 */
#include "catalogue/content.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <utility>

namespace corvane {

Content::Content(QString folder)
    : m_folder(std::move(folder))
{
}

QString Content::text(Block block, const QString& key) const
{
    return value(block, key).toString(key);
}

QStringList Content::texts(Block block, const QString& key) const
{
    return value(block, key).toVariant().toStringList();
}

QJsonValue Content::value(Block block, const QString& key) const
{
    QJsonValue found = find(block, key);
    if (found.isUndefined())
        m_missing.insert(languageCode(block) + '/' + key.section('.', 0, 0)
                         + ".json: " + key.section('.', 1));
    return found;
}

QStringList Content::takeMissing() const
{
    return std::exchange(m_missing, {}).values();
}

QJsonValue Content::find(Block block, const QString& key) const
{
    // The first step picks the file and the rest walk into it; a step that is not a number reads
    // as 0 in an array.
    QStringList steps = key.split('.');
    QJsonValue found = topic(block, steps.takeFirst());
    for (const QString& step : steps)
        found = found.isArray() ? found.toArray().at(step.toInt()) : found.toObject().value(step);
    return found;
}

const QJsonObject& Content::topic(Block block, const QString& name) const
{
    const QString translated = languageCode(block) + '/' + name;
    if (!m_topics.contains(translated)) {
        QFile file(m_folder + '/' + translated + ".json");
        if (!file.exists())
            file.setFileName(m_folder + "/common/" + name + ".json");
        // A file that cannot be opened or parsed is kept as an empty object, so it is not tried
        // again.
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        m_topics.insert(translated, QJsonDocument::fromJson(bytes).object());
    }
    return m_topics[translated];
}

} // namespace corvane
