/*
 * Tests that a failed table lookup throws MissingKey with a text that names both the key and the
 * table. The exception is turned into its text, so that whole strings are compared, first on a
 * small local table and then on the catalogue's own.
 */
#include "testing.h"

#include "catalogue/entries.h"
#include "catalogue/lookup.h"

namespace corvane {
namespace {

enum class Shade { Light, Dark, Black };

struct Row {
    QString key;
    Shade shade;
};

const std::vector<Row> rows{{"sky", Shade::Light}, {"slate", Shade::Dark}};

// A lookup that succeeds gives "nothing thrown", which no expectation equals.
std::string failureOf(const std::function<void()>& lookUp)
{
    try {
        lookUp();
    } catch (const MissingKey& missing) {
        return missing.what();
    }
    return "nothing thrown";
}

TEST(Lookup, FindsTheRowOrNamesTheKeyAndTheTable)
{
    // Addresses are compared, so the row must be the one in the table and not a copy.
    EXPECT_EQ(&rowOf(rows, QString("slate"), &Row::key, "rows"), &rows[1]);
    EXPECT_EQ(failureOf([] { rowOf(rows, QString("slat"), &Row::key, "rows"); }),
              "slat is missing from rows");
    // An enum key is named by its value: Black is the third enumerator, hence 2.
    EXPECT_EQ(failureOf([] { rowOf(rows, Shade::Black, &Row::shade, "rows"); }), "2 is missing from rows");
    EXPECT_EQ(failureOf([] {
                  rowWhere(
                      rows, [](const Row& row) { return row.key.isEmpty(); }, "no key", "rows");
              }),
              "no key is missing from rows");
}

TEST(Lookup, TheCataloguesTablesNameTheKeyThatTheyLack)
{
    EXPECT_EQ(failureOf([] { entry("cam99"); }), "cam99 is missing from entries()");
    EXPECT_EQ(failureOf([] { familyInfo(static_cast<Family>(9)); }), "9 is missing from families()");
}

} // namespace
} // namespace corvane
