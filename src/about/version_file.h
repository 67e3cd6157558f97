#pragma once

#include <QHash>
#include <QString>

namespace corvane {

// The document server's note of the newest release. The default one is empty: every element is missing.
class VersionFile {
public:
    // A body gives the empty file where it does not decode cleanly, is in an encoding that no maker uses, is
    // not well-formed XML, declares a document type, nests elements more than 256 deep or has a tag of more
    // than 64 attributes.
    static VersionFile parse(const QByteArray& body);

    // The text of a child of the root element; empty if there is none.
    QString text(const QString& element) const { return m_texts.value(element); }
    // False also when ver_current is missing, or is not a number.
    bool isNewerThan(double version) const;

private:
    QHash<QString, QString> m_texts;
};

} // namespace corvane
