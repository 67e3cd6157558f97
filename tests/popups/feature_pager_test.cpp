/*
 * Opens the Features tab of recorders and checks the pager there: captions on its buttons, titles
 * and texts on its pages, and their place above the product picture. The fixture finds nodes
 * through the pager's model, and the tests tap page buttons and measure what is then shown.
 * Helpers that read shown features depend on the page tapped last, whereas captions can be read
 * from any page.
 */
#include "testing.h"

#include "pages/recorders/recorder_records.h"
#include "scene/picture.h"
#include "scene/text.h"
#include "scene/tree.h"

#include <set>

namespace corvane {
namespace {

constexpr Langue langues[]{Langue::UkEnglish, Langue::French, Langue::Dutch, Langue::Italian,
                           Langue::Spanish};

class FeaturePagerTest : public AppTest {
protected:
    // Opens the recorder's Features tab and returns its pager's model.
    const FeaturePager::Model& openFeatures(Langue langue, const QString& key)
    {
        // The language is chosen before the page is opened. The result of pagerOn() is
        // dereferenced unchecked, so a caller must pass a recorder that has a pager in that
        // language.
        app.chooseLanguage(langue);
        app.openPage(key);
        const RecorderRecord& record = recorderRecord(entry(key));
        app.tap(QString("bt2_%1").arg(record.tabNumber));
        return *record.pagerOn(blockOf(langue));
    }

    // Pages count from 1: page 2 of a pager with buttonNumber 7 has the button "bt2_7".
    static QString pageButton(const FeaturePager::Model& model, int page)
    {
        return QString("bt%1_%2f").arg(page).arg(model.buttonNumber);
    }

    // Collects the Text nodes under each page button, in page order, which the test of the folded
    // pager relies on when it joins them.
    std::vector<const Text*> captions(const FeaturePager::Model& model) const
    {
        std::vector<const Text*> found;
        for (int page = 1; page <= model.pages; ++page) {
            forEachNode(app.node(pageButton(model, page)), [&](const Node& node) {
                if (const auto* caption = dynamic_cast<const Text*>(&node))
                    found.push_back(caption);
            });
        }
        return found;
    }

    // The titles and texts of the features on the page shown.
    std::vector<const Text*> featureWords(const FeaturePager::Model& model) const
    {
        std::vector<const Text*> words;
        // Only direct children of the pager count as features. This keeps out text nested deeper,
        // and isShown() keeps out the features of other pages.
        Node& pager = app.node(model.className);
        forEachNode(pager, [&](const Node& node) {
            const auto* text = dynamic_cast<const Text*>(&node);
            if (text && text->isShown() && node.parent() == &pager)
                words.push_back(text);
        });
        return words;
    }

    // The tops of the rows of features on the page shown, in the pager's units, from their titles.
    QString rowTops(const FeaturePager::Model& model) const
    {
        // The set sorts the tops and merges equal ones, so titles side by side at 216 give a
        // single "216". Titles are told from texts by their DemiBold weight; a title in another
        // weight would drop out of the list.
        std::set<double> tops;
        for (const Text* words : featureWords(model)) {
            if (words->style().weight == QFont::DemiBold)
                tops.insert(words->y());
        }
        QStringList shown;
        for (const double top : tops)
            shown << QString::number(top);
        return shown.join(' ');
    }

    // Where the product stands at full strength below the row of page buttons, if it does.
    QRectF shownProduct(const Entry& recorder, const FeaturePager::Model& model) const
    {
        // The bottom of the first page button separates the product from a copy of the same
        // picture higher on the page, which must not be measured.
        const double below = app.node(pageButton(model, 1)).stageBox().bottom();
        // Stays empty when no picture matches, and callers test for that. If several match, the
        // last one visited wins.
        QRectF product;
        forEachNode(app.page(), [&](const Node& node) {
            const auto* picture = dynamic_cast<const Picture*>(&node);
            if (picture && picture->isShown() && picture->source() == recorder.picture()
                && node.stageBox().top() > below)
                product = node.stageBox();
        });
        return product;
    }
};

TEST_F(FeaturePagerTest, EveryCaptionTakesOneLineAndEveryPageSetsItsTitlesAtOneSizeClearOfTheProduct)
{
    for (const Langue langue : langues) {
        for (const Entry& recorder : entries()) {
            // Recorders without pages or without a pager in this language are passed over, which
            // also meets the precondition of openFeatures().
            if (recorder.kind() != Kind::Recorder || !recorder.hasPagesIn(blockOf(langue))
                || !recorderRecord(recorder).pagerOn(blockOf(langue)))
                continue;
            const FeaturePager::Model& model = openFeatures(langue, recorder.key);
            const QString where = recorder.key + ' ' + languageCode(blockOf(langue));
            for (const Text* caption : captions(model)) {
                EXPECT_EQ(caption->lines().size(), 1) << where << ": " << caption->lines().join('|');
                EXPECT_EQ(caption->drawnSize(), 15) << where << ": " << caption->text();
            }
            // Gathers the title sizes of all pages of one recorder, so that two pages with
            // different sizes leave two entries.
            std::set<int> sizes;
            for (int page = 1; page <= model.pages; ++page) {
                app.tap(pageButton(model, page));
                // Looked up again after each tap, since the product may be shown on one page and
                // not on another.
                const QRectF product = shownProduct(recorder, model);
                for (const Text* words : featureWords(model)) {
                    if (words->style().weight == QFont::DemiBold)
                        sizes.insert(words->drawnSize());
                    // A page without the product has no lower bound to check.
                    if (!product.isEmpty()) {
                        // The bottom is worked out from the height of the text itself, not from
                        // that of its box, so empty room in the box does not count as a collision.
                        // Touching the product is allowed.
                        EXPECT_LE(words->stageBox().top() + words->textSize().height(), product.top())
                            << where << " page " << page << ": " << words->text();
                    }
                }
            }
            // Exactly one size, 15, may occur. An empty set fails too, so a pager on which no
            // title is found cannot pass.
            EXPECT_THAT(sizes, ElementsAre(15)) << where;
        }
    }
}

// Above the product, three rows of 56 share out the 50 of 218 that they leave: 16 between rows and 8 above
// the first, a pitch of 72 from 216. A page of two topics and four rows runs on into the product's place at
// that pitch.
TEST_F(FeaturePagerTest, APageOfTwoTopicsSetsItsRowsAtItsNeighboursPitch)
{
    // With 8 above the first row at 216, the place begins at 208 and ends 218 lower, at 426. The
    // third row runs from 360 to 416 and fits; a fourth runs from 432 to 488 and passes that end.
    // Page 1 of rec5 in English has three rows and page 2 has four, and both must start at 216 and
    // step by 72.
    const struct {
        Langue langue;
        QString recorder;
        int page;
        QString tops;
    } cases[]{
        // clang-format off
        {Langue::UkEnglish, "rec5", 1, "216 288 360"},
        {Langue::UkEnglish, "rec5", 2, "216 288 360 432"},
        {Langue::French, "rec7", 2, "216 288 360 432"},
        {Langue::Dutch, "rec8", 2, "216 288 360 432"},
        {Langue::Italian, "rec5", 2, "216 288 360 432"},
        {Langue::Spanish, "rec7", 1, "216 288 360"},
        {Langue::Spanish, "rec7", 2, "216 288 360 432"},
        // clang-format on
    };
    for (const auto& [langue, recorder, page, tops] : cases) {
        // Every case opens the recorder afresh, so the page tapped next does not depend on the
        // case before.
        const FeaturePager::Model& model = openFeatures(langue, recorder);
        app.tap(pageButton(model, page));
        EXPECT_EQ(rowTops(model), tops)
            << recorder << ' ' << languageCode(blockOf(langue)) << " page " << page;
    }
}

// Where two pairs of neighbouring topics have as few features between them, the first pair shares a page.
TEST_F(FeaturePagerTest, FoldedPagerShowsTheFirstOfTheTwoTopicsWithFewestFeaturesTogether)
{
    // Five topics share four buttons. The pair on one page is joined by a middle dot, and the bars
    // here separate the buttons.
    const struct {
        Langue langue;
        QString recorder;
        QString captions;
    } cases[]{
        // clang-format off
        {Langue::UkEnglish, "rec5", "Recording|Storage · Cameras|Installation|Range"},
        {Langue::UkEnglish, "rec7", "Recording|Storage · Cameras|Installation|Range"},
        {Langue::UkEnglish, "rec8", "Recording|Storage · Cameras|Installation|Range"},
        {Langue::French, "rec5", "Enregistrement|Stockage · Caméras|Installation|Gamme"},
        {Langue::French, "rec7", "Enregistrement|Stockage · Caméras|Installation|Gamme"},
        {Langue::French, "rec8", "Enregistrement|Stockage · Caméras|Installation|Gamme"},
        {Langue::Dutch, "rec5", "Opname|Opslag · Camera’s|Installatie|Assortiment"},
        {Langue::Dutch, "rec7", "Opname|Opslag · Camera’s|Installatie|Assortiment"},
        {Langue::Dutch, "rec8", "Opname|Opslag · Camera’s|Installatie|Assortiment"},
        {Langue::Italian, "rec5", "Registrazione|Archivio · Telecamere|Installazione|Gamma"},
        {Langue::Italian, "rec7", "Registrazione|Archivio · Telecamere|Installazione|Gamma"},
        {Langue::Italian, "rec8", "Registrazione|Archivio · Telecamere|Installazione|Gamma"},
        {Langue::Spanish, "rec5", "Grabación|Capacidad · Cámaras|Instalación|Gama"},
        {Langue::Spanish, "rec7", "Grabación|Capacidad · Cámaras|Instalación|Gama"},
        {Langue::Spanish, "rec8", "Grabación|Capacidad · Cámaras|Instalación|Gama"},
        // clang-format on
    };
    for (const auto& [langue, recorder, expected] : cases) {
        QStringList shown;
        // No page has to be tapped, because the captions belong to the buttons. The lines of a
        // caption are joined without a separator, so a caption that wraps still gives one item
        // between bars.
        for (const Text* caption : captions(openFeatures(langue, recorder)))
            shown << caption->lines().join("");
        EXPECT_EQ(shown.join('|'), expected) << recorder << ' ' << languageCode(blockOf(langue));
    }
}

} // namespace
} // namespace corvane
