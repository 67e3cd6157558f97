/*
 * Shows one product at a time, with a frame for each row of skuRows(). The constructor lays out
 * the nodes, and a frame fills them in two ways: showArtwork() as the frame callback and
 * enterFrame() as the frame's script. Both read row() and texts from m_state, so a change of
 * language has to run them again. The compatibility columns, the cells and the signs of a row
 * belong together by index, so their order must agree.
 */
#include "tools/sku_card.h"

#include "catalogue/entries.h"
#include "look/grid.h"
#include "look/theme.h"
#include "prose/part_description.h"
#include "tools/picture_clip.h"

namespace corvane {

namespace {

// The frames of a cell, and of the mark beside the remark.
enum Mark { Blank = 1, Compatible, NotCompatible, Qualified };

constexpr double markSize = 20;

Mark markOf(char sign)
{
    // '*' and '+' have marks of their own, and any other sign counts as not compatible.
    if (sign == '*')
        return Qualified;
    return sign == '+' ? Compatible : NotCompatible;
}

} // namespace

SkuCard::SkuCard(const QRectF& box, const SharedState& state)
    : Clip(box, static_cast<int>(skuRows().size()))
    , m_state(state)
{
    setClassName("clip_list_skus4_uk_29");
    layOutProduct();
    layOutCompatibility();
    m_smallPrint = &add<Text>(QRectF(0, height() - 34, width(), 34), QString(), theme::small.middle());
    animate([this](int) { showArtwork(); });
    // Frames count from 1. They all share one script, since what differs between them comes from
    // row().
    for (int frame = 1; frame <= frameCount(); ++frame)
        setScript(frame, [this] { enterFrame(); });
}

// The frame stays the same here, so neither the callback nor the script would run by itself.
void SkuCard::followLanguage()
{
    showArtwork();
    enterFrame();
}

void SkuCard::layOutProduct()
{
    add<Shape>(pictureBox,
               ShapeStyle{.fill = theme::wash, .edge = theme::controlEdge, .radius = theme::radius});
    m_picture = &add<Picture>(pictureBox.adjusted(12, 12, -12, -40), QString());

    const double left = pictureBox.right() + 14;
    const double room = width() - left;
    m_partNumber = &add<Text>(QRectF(left, 0, room, 28), QString(), theme::figure.sized(22));
    txt_sld_descr = &addNamed<Text>("txt_sld_descr", QRectF(left, 31, room, 120), QString(),
                                    theme::note.sized(15).leading(1.33).shrinking());
    // enterFrame() picks frame 2 for an analog family and frame 1 for the rest.
    clp_rj_bnc = &addNamed<PictureClip>("clp_rj_bnc", QRectF(left, 152, 42, 28),
                                        PictureClip::Sources{{1, "marks/rj45"}, {2, "marks/bnc"}});
    m_connectorName =
        &add<Text>(QRectF(left + 52, 152, room - 52, 28), QString(), theme::label.sized(14).middle());
}

void SkuCard::layOutCompatibility()
{
    constexpr double top = 232;
    // Room under the rows for a remark of two lines, the design's margin from either side.
    constexpr double pitch = 23;
    const Grid halves{.area = {0, 211, width(), 18}, .columns = 2, .gap = 24};
    const TextStyle groupStyle = theme::small.weighted(QFont::DemiBold);
    txt_compat = &addNamed<Text>("txt_compat", QRectF(0, 191, width(), 18), QString(), theme::eyebrow);
    m_recordersHeading = &add<Text>(halves.cell(0), QString(), groupStyle);
    m_softwareHeading = &add<Text>(halves.cell(1), QString(), groupStyle);

    // Blank has no entry, so a cell on that frame shows no mark.
    const PictureClip::Sources marks{
        {Compatible, "marks/yes"}, {NotCompatible, "marks/no"}, {Qualified, "marks/conditional"}};
    // Each side keeps its own next line, so the two kinds of column may come in any order.
    std::array<double, 2> nextLine{top, top};
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        const CompatibilityColumn& column = compatibilityColumns.at(index);
        // A column with a firm belongs to the software on the right, one without to the recorders
        // on the left.
        const int side = column.firm ? 1 : 0;
        const QRectF line(halves.cell(side).x(), nextLine.at(side), halves.cell(side).width(), pitch);
        nextLine.at(side) += pitch;
        add<Shape>(QRectF(line.topLeft(), QSizeF(line.width(), 1)), theme::rule);
        // A firm's name is written once, here. The other headings are words that showArtwork()
        // fills in for the language. The text stops short of the mark at the right end of the
        // line.
        m_cells.at(index) = {.heading = &add<Text>(line.adjusted(0, 0, -markSize, 0), column.firm,
                                                   theme::body.sized(14).middle()),
                             .mark = &addNamed<PictureClip>(
                                 QString("clp_compat_") + column.key,
                                 QRectF(line.right() - markSize, line.y() + 3, markSize, markSize), marks)};
    }

    // The remark starts under the longer column and keeps its first line beside its mark.
    const TextStyle remark = theme::small.coloured(theme::ink);
    // Four rows on the longer side would end at 232 + 4 × 23 = 324, with the remark one gap below.
    const double remarkTop = std::ranges::max(nextLine) + theme::gap;
    // Measured from a sample letter, so that the mark and the two lines of room follow the text
    // style.
    const double firstLine = Text::measure("X", remark).height();
    // Centred on the first line: if that is 16 high, the mark of 20 starts 2 above the text.
    clp_compat_comment = &addNamed<PictureClip>(
        "clp_compat_comment", QRectF(0, remarkTop + (firstLine - markSize) / 2, markSize, markSize),
        PictureClip::Sources{{Qualified, marks.at(Qualified)}});
    txt_comment =
        &addNamed<Text>("txt_comment", QRectF(28, remarkTop, width() - 28, 2 * firstLine), QString(), remark);
}

void SkuCard::showArtwork()
{
    m_picture->setSource(entry(row().entry).picture());
    m_partNumber->setText(row().partNumber);
    m_connectorName->setText(word(isAnalog() ? "bnc" : "rj45"));
    txt_compat->setText(word("compatibility").toUpper());
    m_recordersHeading->setText(word("recorders"));
    m_softwareHeading->setText(word("software"));
    m_smallPrint->setText(m_state.content.text(m_state.block(), "pages.smallPrint"));
    // Headings with a firm are passed over and keep the name they got at layout.
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        if (const CompatibilityColumn& column = compatibilityColumns.at(index); !column.firm)
            m_cells.at(index).heading->setText(word(QString("columns.") + column.key));
    }
}

void SkuCard::enterFrame()
{
    const bool hasRemark = row().remark != Remark::None;
    // The constructor does not stop the card, so the script does it on whichever frame is reached.
    stop();
    txt_compat->setVisible(true);
    clp_rj_bnc->gotoAndStop(isAnalog() ? 2 : 1);
    // A row needs a sign for each cell, in the order of compatibilityColumns.
    for (std::size_t index = 0; index < m_cells.size(); ++index)
        m_cells.at(index).mark->gotoAndStop(markOf(row().compatibility.at(index)));
    txt_comment->setVisible(hasRemark);
    // Without a remark the mark goes blank, and the text is both hidden and emptied.
    clp_compat_comment->gotoAndStop(hasRemark ? Qualified : Blank);
    txt_sld_descr->setText(partDescription(m_state.content, row().partNumber, m_state.block()));
    // The number of the remark is part of the key: 2 reads sku_list.comment2.
    txt_comment->setText(hasRemark ? word("comment" + QString::number(static_cast<int>(row().remark)))
                                   : QString());
}

bool SkuCard::isAnalog() const
{
    // The family decides, by way of the row's entry. The connector's mark and its name both ask
    // here, so they agree.
    return familyInfo(entry(row().entry).family).analog;
}

QString SkuCard::word(const QString& key) const
{
    // Callers leave out the sku_list. prefix, so "software" reads sku_list.software.
    return m_state.content.text(m_state.block(), "sku_list." + key);
}

} // namespace corvane
