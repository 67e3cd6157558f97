#pragma once

#include <QFile>
#include <QJsonDocument>

namespace corvane {

// Why a content file is not a JSON object, as "at byte 53: unterminated object"; empty where it is one.
inline QString parseErrorOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "cannot be read";
    QJsonParseError error{};
    if (QJsonDocument::fromJson(file.readAll(), &error).isObject())
        return {};
    if (error.error == QJsonParseError::NoError)
        return "is not an object";
    return QString("at byte %1: %2").arg(error.offset).arg(error.errorString());
}

} // namespace corvane
