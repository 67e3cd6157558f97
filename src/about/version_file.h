#pragma once

#include <QHash>
#include <QString>

namespace corvane {

// The document server's note of the newest release. The default one is empty: every element is missing.
class VersionFile {
public:
    // A body that is not well-formed XML, that declares a document type or that has a tag of more than 64
    // attributes gives the empty file, in whatever encoding it is written.
    static VersionFile parse(const QByteArray& body);

    // The text of a child of the root element; empty if there is none.
    QString text(const QString& element) const { return m_texts.value(element); }
    // False also when ver_current is missing, or is not a number.
    bool isNewerThan(double version) const;

private:
    QHash<QString, QString> m_texts;
};

} // namespace corvane
