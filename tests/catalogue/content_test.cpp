#include "testing.h"

#include "catalogue/content_files.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace corvane {
namespace {

const QString folder = ":/corvane/content/";

QJsonDocument parse(const QString& path)
{
    QFile file(path);
    return QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

// Each key down to its text, with the places for values that the text has.
QStringList shapeOf(const QJsonValue& value, const QString& key = {})
{
    QStringList keys;
    const QJsonObject object = value.toObject();
    const QJsonArray array = value.toArray();
    for (auto member = object.begin(); member != object.end(); ++member)
        keys << shapeOf(member.value(), key + '.' + member.key());
    for (qsizetype index = 0; index < array.size(); ++index)
        keys << shapeOf(array[index], key + '.' + QString::number(index));
    if (!value.isObject() && !value.isArray())
        keys << key.mid(1);
    for (const char* place : {"%1", "%2", "%3"}) {
        if (value.toString().contains(place))
            keys << key.mid(1) + " with " + place;
    }
    return keys;
}

// "fr/cameras.json at byte 53: unterminated object" for each file under the folder that does not parse.
QStringList malformedFiles(const QString& top)
{
    QStringList malformed;
    QDirIterator files(top, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (const QString error = parseErrorOf(path); !error.isEmpty())
            malformed << QDir(top).relativeFilePath(path) + ' ' + error;
    }
    return malformed;
}

// "missing from fr/cameras.json: cam1.name" for each key that a file has in one language and lacks in
// another. A file that does not parse is left out, as its error says all there is to say about it.
QStringList missingKeys(const QString& top, const QStringList& languages)
{
    std::map<QString, QSet<QString>> keysByLanguage;
    QSet<QString> allKeys;
    QSet<QString> malformed;
    for (const QString& language : languages) {
        const QDir files(QDir(top).filePath(language));
        for (const QString& file : files.entryList(QDir::Files)) {
            const QString path = files.filePath(file);
            if (!parseErrorOf(path).isEmpty()) {
                malformed << language + '/' + file;
                continue;
            }
            for (const QString& key : shapeOf(parse(path).object()))
                keysByLanguage[language].insert(file + ": " + key);
        }
        allKeys.unite(keysByLanguage[language]);
    }
    QStringList missing;
    for (const QString& language : languages) {
        for (const QString& key : allKeys - keysByLanguage[language]) {
            if (!malformed.contains(language + '/' + key.section(':', 0, 0)))
                missing << "missing from " + language + '/' + key;
        }
    }
    missing.sort();
    return missing;
}

const QStringList languages{"en", "fr", "it", "es", "nl"};

TEST(Content, EveryFileIsWellFormed)
{
    ASSERT_TRUE(QDirIterator(folder, QDir::Files, QDirIterator::Subdirectories).hasNext());
    for (const QString& fault : malformedFiles(folder))
        ADD_FAILURE() << fault;
}

// "Seven camera lines" would turn false with the next product. A count belongs in a phrase with a %1.
TEST(Content, NoProseCountsTheProducts)
{
    // The folders, the words that count in their language, and the words for what is counted.
    struct Language {
        QStringList folders;
        QString counts;
        QString products;
    };
    const std::vector<Language> languages{
        {{"en", "common"},
         "two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|\\w+teen",
         "lines|models|editions|appliances|products"},
        {{"fr"},
         "deux|trois|quatre|cinq|six|sept|huit|neuf|dix|onze|douze|treize|quatorze|quinze|seize",
         "lignes|gammes|modèles|éditions|appareils|produits"},
        {{"it"},
         "due|tre|quattro|cinque|sei|sette|otto|nove|dieci|undici|dodici|\\w+dici",
         "linee|gamme|modelli|edizioni|apparecchi|prodotti"},
        {{"es"},
         "dos|tres|cuatro|cinco|seis|siete|ocho|nueve|diez|once|doce|trece|catorce|quince|dieci\\w+",
         "líneas|gamas|modelos|ediciones|equipos|productos"},
        {{"nl"},
         "twee|drie|vier|vijf|zes|zeven|acht|negen|tien|elf|twaalf|\\w+tien",
         "lijnen|series|modellen|edities|apparaten|producten"},
    };
    for (const Language& language : languages) {
        const QRegularExpression count(
            QString("\\b(%1) (\\w+ ){0,2}(%2)(?!\\w)").arg(language.counts, language.products),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        for (const QString& place : language.folders) {
            QDirIterator files(folder + place, QDir::Files);
            while (files.hasNext()) {
                QFile file(files.next());
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(count.match(QString::fromUtf8(file.readAll())).captured(), QString())
                    << files.filePath();
            }
        }
    }
}

// "50 Hz" must not end one line and begin the next: a figure and its unit are joined by a no-break space, and
// so are the figures of "1920 × 1080". An inch is told from the word "in" by the place for its figure.
TEST(Content, NoFigureIsPartedFromItsUnit)
{
    const QRegularExpression parted(
        "(\\d|%\\d) +(Hz|MP|Megapixel|TB|GB|MB|mm|cm|m|W|V|A|mA|fps|ch|dB|lux|kg|g|"
        "ms|°C|Mbps|Mbit/s|Gbit/s|pixels?|pixeles|píxeles)(?!\\w)|%\\d +(in|inch|po|poll|pulg)(?!\\w)|"
        "(\\d|%\\d) *[×x] +(\\d|%\\d)|(\\d|%\\d) +[×x] *(\\d|%\\d)");
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& match : parted.globalMatch(QString::fromUtf8(file.readAll())))
            ADD_FAILURE() << files.filePath().mid(folder.size()) << ": \"" << match.captured() << '"';
    }
}

// "PVX-PK" must not end one line on "PVX-": a hyphen between two capitals or digits stands inside a code or a
// pair of abbreviations, and is the no-break hyphen. "Wi-Fi", "360°-weergave" and "PTZ-dome" may break. The
// part numbers of the facts are the maker's keys, matched as they are written, and left out.
TEST(Content, NoCodeBreaksAtItsHyphen)
{
    const QRegularExpression breakable("[A-Z0-9]-[A-Z0-9]");
    const std::function<void(const QJsonValue&, const QString&)> check = [&](const QJsonValue& value,
                                                                             const QString& key) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (member.key() != "number" && member.key() != "partNumbers")
                check(member.value(), key + '.' + member.key());
        }
        for (qsizetype index = 0; const QJsonValue item : value.toArray())
            check(item, key + '.' + QString::number(index++));
        if (value.toString().contains(breakable))
            ADD_FAILURE() << key << ": \"" << value.toString() << '"';
    };
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        check(parse(path).object(), path.mid(folder.size()));
    }
}

TEST(Content, EveryLanguageHasEveryKey)
{
    for (const QString& fault : missingKeys(folder, languages))
        ADD_FAILURE() << fault;
}

TEST(Content, AFileThatDoesNotParseGivesItsErrorAlone)
{
    const QTemporaryDir fixture;
    for (const auto& [name, json] : {
             std::pair("en/cameras.json", R"({"cam1": {"name": "Dome", "description": "By night."}})"),
             std::pair("fr/cameras.json", R"({"cam1": {"name": "Dôme", "description": "De nuit."})"),
             std::pair("it/cameras.json", R"({"cam1": {"name": "Dome"}})"),
         }) {
        QDir(fixture.path()).mkpath(QFileInfo(name).path());
        QFile file(fixture.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    EXPECT_EQ(malformedFiles(fixture.path()), QStringList{"fr/cameras.json at byte 53: unterminated object"});
    // The file is still held against itself in the other languages.
    EXPECT_EQ(missingKeys(fixture.path(), {"en", "fr", "it"}),
              QStringList{"missing from it/cameras.json: cam1.description"});
}

} // namespace
} // namespace corvane
