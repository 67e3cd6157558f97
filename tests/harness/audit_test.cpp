#include "testing.h"

#include "look/push_button.h"
#include "look/theme.h"
#include "scene/shape.h"

#include <cmath>

namespace corvane {
namespace {

TEST_F(AppTest, TheAuditSeesEachKindOfFault)
{
    ASSERT_THAT(app.audit(), IsEmpty());
    Clip& root = app.root();
    root.addNamed<Text>("long", QRectF(0, 0, 60, 20), "far too many words", theme::body);
    root.addNamed<Text>("odd", QRectF(0, 0, 60, 30), "漢", theme::body);
    root.addNamed<Picture>("blank", QRectF(0, 0, 12, 12), "products/none");
    root.addNamed<Button>("tiny", QRectF(0, 0, 43, 60));
    root.addNamed<Shape>("astray", QRectF(1270, 0, 20, 20), theme::card);
    root.addNamed<Clip>("grid", QRectF(0, 0, 60, 60)).add<Clip>(QRectF(0, 60, 60, 60));
    root.addNamed<Clip>("crowded").reportFault("a note has no room");
    root.addNamed<Text>("halved", QRectF(0, 150, 55, 42), "1920 × 1080", theme::body);
    // A heading that fits its line at 13 only, over a body at 14.
    const TextStyle heading = theme::label.shrinking();
    const double width = std::ceil(Text::measure("Heading", heading.sized(13)).width());
    Clip& note = root.addNamed<Clip>("note");
    note.addNamed<Text>("squeezed", QRectF(0, 100, width, 21), "Heading", heading);
    note.add<Text>(QRectF(0, 121, 200, 20), "Body", theme::note);
    Clip& hidden = root.addNamed<Clip>("hidden");
    hidden.add<Clip>().reportFault("unseen");
    hidden.setVisible(false);
    app.state().content.text(Block::French, "intro.nothing");

    EXPECT_THAT(app.audit(),
                ElementsAre("long: text does not fit: far too many words", "odd: text lacks a glyph: 漢",
                            "blank: missing picture: products/none", "tiny: target is only 43 x 60",
                            "astray: off the stage", "grid: out of its parent's box",
                            "crowded: a note has no room",
                            "halved: line ends on a separator or half a figure: 1920 ×",
                            "note/squeezed: a heading shrinks to 13 over a body at 14: Heading",
                            "missing content: fr/intro.json: nothing"));
}

TEST_F(AppTest, TheAuditSeesATextNearerToItsCardsEdgeOrToTheNextTextThanTheMargin)
{
    ASSERT_THAT(app.audit(), IsEmpty());
    Clip& card = app.root().addNamed<Clip>("card", QRectF(100, 100, 300, 200));
    card.add<Shape>(card.rect(), theme::card);
    // Lines of 21 from 20 to 41, and the next text's from 45.
    card.addNamed<Text>("upper", QRectF(20, 20, 260, 21), "A paragraph", theme::body);
    card.addNamed<Text>("lower", QRectF(20, 45, 260, 21), "Another", theme::body);
    // A heading stands close over its body, and a rule parts two rows.
    card.addNamed<Text>("heading", QRectF(20, 80, 260, 22), "Heading", theme::heading);
    card.addNamed<Text>("body", QRectF(20, 104, 260, 21), "Body", theme::body);
    card.add<Shape>(QRectF(20, 127, 260, 1), theme::rule);
    card.addNamed<Text>("row", QRectF(20, 129, 260, 21), "Row", theme::body);
    // Its lines end 4 above the card's bottom. The other's box does, but its lines stand halfway up it.
    card.addNamed<Text>("low", QRectF(150, 175, 130, 21), "Set low", theme::body);
    card.addNamed<Text>("centred", QRectF(20, 150, 120, 46), "Centred", theme::body.middle());
    // A control's caption keeps the margins of its plate.
    card.addNamed<Button>("control", QRectF(200, 2, 96, 44))
        .add<Text>(QRectF(0, 0, 96, 21), "Tap", theme::body);

    EXPECT_THAT(app.audit(), ElementsAre("card/upper: text comes within 4 of the next text: A paragraph",
                                         "card/low: text comes within 4 of its card's edge: Set low"));
}

// A list's labels stand in a row or a column, in boxes of one size and one style.
TEST_F(AppTest, TheAuditSeesALabelSetSmallerThanItsSiblings)
{
    ASSERT_THAT(app.audit(), IsEmpty());
    const TextStyle label = theme::label.sized(14).shrinking();
    Clip& row = app.root().addNamed<Clip>("row");
    row.addNamed<Text>("box", QRectF(100, 100, 138, 68), "Aansluitdoos", label);
    row.addNamed<Text>("pole", QRectF(344, 100, 138, 68), "Mastverbindingsstuk", label);
    Clip& column = app.root().addNamed<Clip>("column");
    column.addNamed<Text>("corner", QRectF(344, 300, 138, 68), "Hoekverbindingsstuk", label);
    column.addNamed<Text>("wall", QRectF(344, 400, 138, 68), "Wandbeugel", label);
    // Neither in line with the others nor of their size: a text of its own.
    app.root().addNamed<Text>("alone", QRectF(600, 200, 137, 68), "Mastverbindingsstuk", label);

    EXPECT_THAT(
        app.audit(),
        ElementsAre("row/pole: a text is set at 13 beside a sibling at 14: Mastverbindingsstuk",
                    "column/corner: a text is set at 13 beside a sibling at 14: Hoekverbindingsstuk"));
}

TEST_F(AppTest, TheAuditSeesATextNearerToAPhotoAboveItThanTheMargin)
{
    ASSERT_THAT(app.audit(), IsEmpty());
    Clip& card = app.root().addNamed<Clip>("card", QRectF(100, 100, 560, 200));
    card.add<Shape>(card.rect(), theme::card);
    const PictureStyle photo{.fit = Qt::KeepAspectRatioByExpanding};
    // A photo ends at 80: one text's lines start 4 under it, the other's keep the margin.
    card.add<Picture>(QRectF(20, 20, 160, 60), "demos/fisheye", photo);
    card.addNamed<Text>("close", QRectF(20, 84, 160, 21), "Too close", theme::body);
    card.add<Picture>(QRectF(200, 20, 160, 60), "demos/fisheye", photo);
    card.addNamed<Text>("apart", QRectF(200, 88, 160, 21), "Apart", theme::body);
    // A drawing is fitted into its box, with room about it.
    card.add<Picture>(QRectF(380, 20, 160, 60), "demos/fisheye");
    card.addNamed<Text>("named", QRectF(380, 82, 160, 21), "Named", theme::body);
    // A text on a photo is its caption, and a photo on a control is part of its plate.
    card.add<Picture>(QRectF(20, 120, 160, 60), "demos/fisheye", photo);
    card.addNamed<Text>("caption", QRectF(28, 128, 100, 21), "On it", theme::body);
    card.addNamed<Button>("control", QRectF(200, 120, 160, 44))
        .add<Picture>(QRectF(0, 0, 160, 44), "demos/fisheye", photo);
    card.addNamed<Text>("under", QRectF(200, 166, 160, 21), "Under", theme::body);

    EXPECT_THAT(app.audit(),
                ElementsAre("card/close: text comes within 4 of the picture above it: Too close"));
}

TEST_F(AppTest, TheAuditSeesAShownControlThatItsPathDoesNotReach)
{
    Clip& root = app.root();
    root.addNamed<Clip>("left", QRectF()).addNamed<Button>("twin", QRectF(0, 60, 60, 60));
    root.addNamed<Button>("twin", QRectF(100, 60, 60, 60));
    Clip& pair = root.addNamed<Clip>("pair", QRectF());
    pair.addNamed<Button>("copy", QRectF(200, 60, 60, 60));
    pair.addNamed<Button>("copy", QRectF(300, 60, 60, 60));
    // Parents of their own names tell two knobs apart.
    root.addNamed<Clip>("one", QRectF()).addNamed<Button>("knob", QRectF(0, 200, 60, 60));
    root.addNamed<Clip>("other", QRectF()).addNamed<Button>("knob", QRectF(100, 200, 60, 60));
    // Only shown controls count, and a text may bear a control's name.
    root.addNamed<Button>("btn_fov_on", QRectF(200, 200, 60, 60)).setVisible(false);
    root.addNamed<Text>("btn_skus_on", QRectF(300, 200, 60, 60), "On", theme::body);

    EXPECT_THAT(app.audit(),
                ElementsAre("twin: its path leads to left/twin", "pair/copy: its path leads to pair/copy"));
}

// A bolder style made outside the theme, that does not break evenly, breaks as body text does.
TEST_F(AppTest, TheAuditSeesAHeadingThatBreaksUnevenlyOrAfterAOneLetterWord)
{
    ASSERT_THAT(app.audit(), IsEmpty());
    const QString words = "Boîte de connexion à pattes";
    const double width = std::ceil(Text::measure("Boîte de connexion à", theme::label).width()) + 1;
    app.root().addNamed<Text>("plain", QRectF(0, 100, width, 44), words,
                              theme::body.weighted(QFont::DemiBold));
    app.root().addNamed<Text>("even", QRectF(0, 200, width, 44), words, theme::label);
    app.root().addNamed<Text>("body", QRectF(0, 300, width, 44), words, theme::body);

    EXPECT_THAT(app.audit(),
                ElementsAre("plain: heading breaks unevenly: Boîte de connexion à / pattes",
                            "plain: heading's line ends on a one-letter word: Boîte de connexion à"));
}

} // namespace
} // namespace corvane
