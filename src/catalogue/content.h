#pragma once

#include "catalogue/language.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

namespace corvane {

// The words and facts under content/. The key "cameras.cam1.name" is that path within cameras.json, in the
// language's folder or, for a topic that has no translations, in common/. A number steps into an array.
// A file is parsed when it is first asked for.
class Content {
public:
    explicit Content(QString folder = ":/corvane/content");

    // A key that is missing gives the key itself, and is noted.
    QString text(Block block, const QString& key) const;
    QStringList texts(Block block, const QString& key) const;
    QJsonValue value(Block block, const QString& key) const;
    // For the topics in common/.
    QString text(const QString& key) const { return text(Block::English, key); }
    QJsonValue value(const QString& key) const { return value(Block::English, key); }

    bool has(Block block, const QString& key) const { return !find(block, key).isUndefined(); }
    // "fr/cameras.json: cam1.name" for each key that was missed since the last call.
    QStringList takeMissing() const;

private:
    QJsonValue find(Block block, const QString& key) const;
    const QJsonObject& topic(Block block, const QString& name) const;

    QString m_folder;
    mutable QHash<QString, QJsonObject> m_topics;
    mutable QSet<QString> m_missing;
};

} // namespace corvane
