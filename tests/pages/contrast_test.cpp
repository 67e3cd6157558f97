/*
 * Measures how well each word on the product pages stands out from what lies behind it. Two shots
 * of the stage, with and without the words, show which pixels the glyphs cover and what colour the
 * ground has there. The luminance and contrast formulas are those of WCAG.
 */
#include "testing.h"

#include "harness/audit.h"
#include "harness/screen.h"
#include "scene/text.h"
#include "scene/tree.h"

#include <QRegularExpression>

namespace corvane {
namespace {

double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// Runs from 1 for equal colours to 21 for black on white, 1.05 / 0.05, whichever comes first.
double contrast(QRgb one, QRgb other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

class PageWords : public AppTest {
protected:
    // Each shown word of the page whose glyphs stand on a ground too close to its colour, with the ratio.
    QStringList faintWords()
    {
        std::vector<Text*> words;
        forEachNode(app.page(), [&](Node& node) {
            if (auto* text = dynamic_cast<Text*>(&node); text && text->isShown() && !text->text().isEmpty())
                words.push_back(text);
        });
        const QImage written = Screen::shot(app.stage(), 1);
        // Only words that were shown are hidden, so showing them all again restores the page.
        for (Text* word : words)
            word->setVisible(false);
        const QImage bare = Screen::shot(app.stage(), 1);
        for (Text* word : words)
            word->setVisible(true);

        QStringList faint;
        for (const Text* word : words) {
            const QRect box = word->visibleBox().toAlignedRect() & bare.rect();
            const QRgb colour = word->style().colour.rgb();
            // The highest ratio there is; a word without a changed pixel keeps it and passes.
            double worst = 21;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    // A pixel that changes belongs to a glyph. The word's full colour is compared
                    // with the ground there, so softened edges do not count as faint.
                    if (written.pixel(x, y) != bare.pixel(x, y))
                        worst = std::min(worst, contrast(colour, bare.pixel(x, y)));
                }
            }
            if (worst < 4.5)
                faint << QString("%1 \"%2\" %3")
                             .arg(pathOf(*word), word->text().left(24))
                             .arg(worst, 0, 'f', 2);
        }
        return faint;
    }
};

TEST_F(PageWords, KeepTheirContrastOnEveryTabAndOverEveryBackdrop)
{
    const QRegularExpression tabButton("^bt(\\d)_");
    for (const Entry& entry : entries()) {
        if (entry.withdrawn)
            continue;
        app.openPage(entry.key);
        // Kept as paths and gathered before the first tap, since tapping changes the page.
        QStringList tabs;
        forEachNode(app.page(), [&](const Node& node) {
            if (node.isShown() && node.isTarget() && tabButton.match(node.name()).hasMatch())
                tabs << pathOf(node);
        });
        for (const QString& tab : tabs) {
            app.tap(tab);
            app.settle();
            EXPECT_THAT(faintWords(), IsEmpty()) << entry.key.toStdString() << ' ' << tab.toStdString();
        }
    }
}

} // namespace
} // namespace corvane
