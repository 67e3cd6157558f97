/*
 * Builds the nodes of the open calculator and arranges them. The constructor adds five bands to
 * the panel and fills them, leaving pointers in the public members, through which the panel reads
 * the knobs and writes its results. What stands around the picture gets its place from
 * showAspect(), which has to run before the scene is complete. fitTo() moves whole bands, so the
 * nodes inside keep their positions within them.
 */
#include "tools/fov_sheet.h"

#include "catalogue/lookup.h"
#include "look/grid.h"
#include "look/segment_radio.h"
#include "look/theme.h"
#include "scene/path_shape.h"
#include "tools/angle_fan.h"
#include "tools/picture_clip.h"

namespace corvane {

namespace {

// From the sheet's units to the panel's.
constexpr QRectF at(double x, double y, double width, double height)
{
    // Only x shifts, because the panel's origin lies inside the sheet sideways but level with its
    // top. An x of 20 becomes -56.
    return {x - FovSheet::indent, y, width, height};
}

constexpr QRectF sceneCard = at(20, 226, 584, 206);
constexpr QRectF angleCards = at(612, 226, 140, 206);
constexpr QRectF densityCard = at(20, 438, 732, 74);

struct Outline {
    const Aspect* aspect;
    const char* name;
    QSizeF size;
    double heightTextX;
    double picturesX;

    QRectF box() const
    {
        // The outline ends 14 to the left of the height text, which leaves room for the measuring
        // line. For 4/3 that is 295 - 14 - 216 = 65. Sitting 13 below the card's middle leaves
        // room above for the width text.
        return {QPointF(heightTextX - 14 - size.width(), sceneCard.center().y() + 13 - size.height() / 2),
                size};
    }
};

// A wider outline reaches further left, 16/9 as far as -40, so that the height text and pictures
// to its right still fit on the card. Each aspect that a resolution uses needs a row here, or
// showAspect() finds none.
constexpr std::array<Outline, 3> outlines{{
    {&aspect43, "clp_ecran43", {216, 162}, 295, 395},
    {&aspect169, "clp_ecran169", {274, 154}, 248, 350},
    {&aspect32, "clp_ecran32", {243, 162}, 275, 375},
}};

TextStyle labelStyle()
{
    return theme::note.middle();
}

// A measuring line with a tick across each end.
QPainterPath measure(QPointF from, QPointF to, QPointF tick)
{
    // The points run back over each tick, so that a single line draws both ticks and the stretch
    // between them.
    return lineThrough({{from - tick, from + tick, from, to, to - tick, to + tick}}, {.width = 1});
}

PictureClip::Sources picturesByDensity(const QString& stem)
{
    PictureClip::Sources sources;
    // The key is the frame, the number goes into the name: class 3 puts face_3 on frame 4. Frames
    // between the keys stay blank.
    for (const DensityClass& density : densityClasses())
        sources[density.ppm2] = "calculator/" + stem + '_' + QString::number(density.number);
    return sources;
}

// One lit bar for each class reached.
Clip& addClassMeter(Clip& band, const QRectF& box)
{
    static constexpr QColor amber{0xb8, 0x6e, 0x00};
    // One colour for each class. The lit bars all take the colour of the class reached: at 3 the
    // first three bars are amber and the other two keep the edge colour.
    static constexpr std::array colours{theme::red, amber, amber, theme::green, theme::green};
    // The cells are in the meter's own coordinates, so the row starts at zero and not at the box's
    // corner.
    const Grid row{.area = {QPointF(), box.size()}, .columns = colours.size(), .gap = 4};
    auto& meter = band.addNamed<Clip>("clp_okko", box, row.columns);
    std::vector<Shape*> bars;
    bars.reserve(row.columns);
    for (int bar = 0; bar < row.columns; ++bar)
        bars.push_back(&meter.add<Shape>(row.cell(bar), ShapeStyle{}));
    // The bars are copied in, because the callback outlives the local vector.
    meter.animate([bars](int reached) {
        for (int bar = 0; bar < std::ssize(bars); ++bar)
            bars[bar]->setStyle(
                {.fill = bar < reached ? colours.at(reached - 1) : theme::controlEdge, .radius = 4});
    });
    meter.stop();
    return meter;
}

} // namespace

FovSheet::FovSheet(Clip& panel)
{
    // The layout methods below reach their band through m_bands, so all five must exist first.
    for (Clip*& band : m_bands)
        band = &panel.add<Clip>();
    layOutHead();
    layOutSliders();
    layOutChoices();
    layOutScene();
    layOutAngles();
    layOutDensity();
}

void FovSheet::showAspect(const Aspect& aspect)
{
    // Matching by address works because the aspects are inline constants, with one object for the
    // whole program.
    for (const auto& [outlined, clip] : m_outlines)
        clip->setVisible(outlined == &aspect);
    const Outline& outline = rowOf(
        outlines, std::string_view(aspect.text),
        [](const Outline& known) { return std::string_view(known.aspect->text); }, "outlines");
    const QRectF box = outline.box();
    // One unit inside the box, so that the picture's rim lies under the outline's edge, which is 2
    // wide.
    preview->fitTo(inset(box, 1));
    // The overlay keeps 6 from the left and bottom edges of the outline, whichever size it has.
    m_overlay->setPosition(box.bottomLeft() + QPointF(6, -6 - m_overlay->height()));
    // The text ends 10 above the outline, just clear of the ticks, which reach up 9.5.
    larg_txt->setBox({box.x(), box.y() - 32, box.width(), 22});
    // Here and for the pictures x is enough, since the outlines share one centre line and the
    // heights were set in layOutScene().
    haut_txt->setX(outline.heightTextX);
    for (Node* picture : std::array<Node*, 3>{m_detailLabel, clp_face, clp_plate})
        picture->setX(outline.picturesX);
}

void FovSheet::fitTo(const QRectF& place)
{
    // Zero over a product page, where the place is places::calculator itself.
    const double gained = places::calculator.top() - place.top();
    const double lastBand = static_cast<double>(m_bands.size() - 1);
    // The first band takes the whole gain, the last stays, and the others share it evenly: a gain
    // of 80 moves them up by 80, 60, 40, 20 and 0.
    for (std::size_t index = 0; index < m_bands.size(); ++index)
        m_bands.at(index)->setPosition({0, -gained * (lastBand - static_cast<double>(index)) / lastBand});
    // The sheet stands in the head band and has moved up with it, so it needs the new height to
    // reach down behind the other bands again.
    m_sheet->setHeight(place.height());
}

void FovSheet::layOutHead()
{
    Clip& head = band(Band::Head);
    // Translating by -origin puts the sheet's left edge at -76 and its top at 0 in the panel's
    // units, which is what at() counts on.
    m_sheet = &head.addNamed<Sheet>("clp_cache_4bt", places::calculator.translated(-origin), "Field of view",
                                    "btn_fov_close");
    btn_fov_close = &m_sheet->closeButton();

    const Grid row{.area = at(528, 12, 176, theme::target), .columns = 2};
    head.add<Shape>(row.area, theme::track);
    radio_units_m = &head.addNamed<SegmentRadio>("radio_units_m", row.cell(0), "units", 0, "Meters");
    radio_units_f = &head.addNamed<SegmentRadio>("radio_units_f", row.cell(1), "units", 1, "Feet");
    // Matches the unit that a new FieldOfView starts with.
    radio_units_m->select();
}

void FovSheet::layOutSliders()
{
    Clip& room = band(Band::Sliders);
    // The name of a slider and its value share a cell, one at the left and the other at the right.
    const Grid labels{.area = at(20, 58, 732, 22), .columns = 2, .gap = 28};
    const Grid rooms{.area = at(20, 72, 732, 56), .columns = 2, .gap = 28};
    const TextStyle valueStyle = theme::heading.aligned(Qt::AlignRight | Qt::AlignVCenter);
    addText(room, {}, labels.cell(0), labelStyle(), "Distance");
    addText(room, "lab_foc_txt", labels.cell(1), labelStyle(), "Focal length");
    dist_txt = addText(room, "dist_txt", labels.cell(0), valueStyle);
    foca_txt = addText(room, "foca_txt", labels.cell(1), valueStyle);

    // The knobs run to 60 m and 135 mm, and start at 10 m and 4 mm.
    sld_dist = &room.addNamed<Slider>("sld_dist", rooms.cell(0),
                                      SliderModel{.className = "sliderD_fov_66",
                                                  .knobName = "slider_d",
                                                  .trackName = "sliderTrack_d",
                                                  .handlerSuffix = "d",
                                                  .travel = 59.5 * FieldOfView::distanceStep,
                                                  .start = 9.5 * FieldOfView::distanceStep,
                                                  .boundsTop = 1,
                                                  .boundsHeight = 1});
    // The extra half step keeps the result clear of the point where a rounding error would cost a
    // millimetre. The start gives 2.5 + 2 = 4.5, cut to 4, and the end 133.5 + 2 = 135.5, cut to
    // 135.
    sld_zoom = &room.addNamed<Slider>("sld_zoom", rooms.cell(1),
                                      SliderModel{.className = "sliderZ_fov_73",
                                                  .knobName = "slider_z",
                                                  .trackName = "sliderTrack_z",
                                                  .handlerSuffix = "z",
                                                  .travel = 133.5 * FieldOfView::focalStep,
                                                  .start = 2.5 * FieldOfView::focalStep,
                                                  .boundsHeight = 1});
}

void FovSheet::layOutChoices()
{
    Clip& room = band(Band::Choices);
    // Lays the label and the track, and returns the grid so that the caller can put its radios on
    // the cells.
    const auto addRow = [this, &room](const QString& label, double y, std::size_t count) {
        const Grid row{.area = at(108, y, 644, theme::target), .columns = static_cast<int>(count)};
        addText(room, {}, at(20, y, 84, theme::target), labelStyle(), label);
        room.add<Shape>(row.area, theme::track);
        return row;
    };

    const Grid resolutionRow = addRow("Resolution", 128, resolutions().size());
    for (int index = 0; index < resolutionRow.columns; ++index) {
        const Resolution& resolution = resolutions().at(index);
        // The radio carries Resolution::value, by which click_ppm() finds the row again.
        radio_ppm.push_back(&room.addNamed<SegmentRadio>("radio_ppm" + QString::number(index + 1),
                                                         resolutionRow.cell(index), "resolution",
                                                         resolution.value, resolution.text));
    }
    // The last resolution is also the one that FieldOfView opens with.
    radio_ppm.back()->select();

    const Grid sensorRow = addRow("Sensor", 176, sensors.size());
    QColor haze = theme::track.fill;
    haze.setAlphaF(0.72F);
    // Counts from 1 because the radio's value is the sensor number. Radios and covers are stored
    // at that number less one, where chooseResolution() looks for them.
    for (int sensor = 1; sensor <= sensorRow.columns; ++sensor) {
        const QRectF cell = sensorRow.cell(sensor - 1);
        radio_size.push_back(
            &room.addNamed<SegmentRadio>("radio_size" + QString::number(sensor == 4 ? 44 : sensor), cell,
                                         "sensor", sensor, sensors.at(sensor - 1).format));
        // A translucent cover in the colour of the track dims a sensor that the resolution does
        // not allow. All covers show until chooseResolution() sets them.
        auto& cover = room.addNamed<Clip>("cache_" + QString::number(sensor), cell);
        cover.add<Shape>(inset(cover.rect(), 4), ShapeStyle{.fill = haze});
        cache.push_back(&cover);
    }
}

void FovSheet::layOutScene()
{
    Clip& room = band(Band::Scene);
    room.add<Shape>(sceneCard, theme::patch);
    preview = &room.add<ScenePreview>();
    // All three outlines are built now, and showAspect() later picks the visible one.
    for (const Outline& outline : outlines) {
        auto& clip = room.addNamed<Clip>(outline.name, outline.box());
        const QRectF edge = clip.rect();
        clip.add<Shape>(edge, ShapeStyle{.edge = theme::ink, .radius = 3, .edgeWidth = 2});
        // At -6.5 a line of width 1 fills the row from -7 to -6 exactly. Both measuring lines lie
        // outside the clip's box, so the clip must not cut off its children.
        clip.add<PathShape>(measure({0.5, -6.5}, {edge.right() - 0.5, -6.5}, {0, 3}), theme::muted);
        clip.add<PathShape>(
            measure({edge.right() + 6.5, 0.5}, edge.bottomRight() + QPointF(6.5, -0.5), {3, 0}),
            theme::muted);
        m_outlines[outline.aspect] = &clip;
    }

    const TextStyle overlayStyle = theme::small.coloured(theme::white).centred();
    m_overlay = &room.add<Clip>(QRectF(0, 0, 116, 22));
    m_overlay->add<Shape>(m_overlay->rect(), ShapeStyle{.fill = {20, 24, 31, 190}, .radius = 5});
    // The two texts share the plate's width: 3 + 78 + 32 + 3 = 116.
    res_txt = &m_overlay->addNamed<Text>("res_txt", QRectF(3, 0, 78, 22), QString(), overlayStyle);
    ratio_txt = &m_overlay->addNamed<Text>("ratio_txt", QRectF(81, 0, 32, 22), QString(), overlayStyle);

    // Any row would do, because box() centres them all on the same height.
    const double middle = outlines.front().box().center().y();
    // The empty box is a placeholder until showAspect() sets it. The height text and the pictures
    // likewise start at x = 0.
    larg_txt = addText(room, "larg_txt", {}, theme::heading.centred());
    haut_txt = addText(room, "haut_txt", {0, middle - 11, 96, 22}, theme::heading.middle());
    m_detailLabel = addText(room, {}, {0, middle - 110, 120, 22}, theme::note.centred(), "Detail");
    clp_face =
        &room.addNamed<PictureClip>("clp_face", QRectF(0, middle - 84, 120, 126), picturesByDensity("face"),
                                    PictureStyle{.fit = Qt::KeepAspectRatioByExpanding, .radius = 6});
    clp_plate =
        &room.addNamed<PictureClip>("clp_plate", QRectF(0, middle + 45, 120, 32), picturesByDensity("plate"));
}

void FovSheet::layOutAngles()
{
    // The angle cards stand beside the scene and share its band, so that fitTo() moves the two
    // together.
    Clip& room = band(Band::Scene);
    const Grid cards{.area = angleCards, .rows = 2, .gap = theme::gap};
    const auto addCard = [&](int index, const QString& label, char axis, AngleFan::View view) {
        const QRectF card = cards.cell(index);
        // The label and the angle share this box. It ends 28 below the card's top, and the fan
        // starts at 32.
        const QRectF head(card.x() + 10, card.y() + 6, card.width() - 20, 22);
        room.add<Shape>(card, theme::patch);
        addText(room, {}, head, theme::small.middle(), label);
        return std::pair(
            addText(room, QString("angle_txt") + axis, head,
                    theme::heading.aligned(Qt::AlignRight | Qt::AlignVCenter)),
            &room.addNamed<AngleFan>(QString("clp_angle") + axis, card.adjusted(6, 32, -6, -6), view));
    };
    // Seen from above the fan spreads sideways and seen from the side up and down, to suit the
    // angle that each card shows.
    std::tie(angle_txtH, clp_angleH) = addCard(0, "Horizontal", 'H', AngleFan::View::FromAbove);
    std::tie(angle_txtV, clp_angleV) = addCard(1, "Vertical", 'V', AngleFan::View::FromTheSide);
}

void FovSheet::layOutDensity()
{
    Clip& room = band(Band::Density);
    const double top = densityCard.y();
    room.add<Shape>(densityCard, theme::patch);
    // The number and its unit are 140 + 40 wide, the same 180 as the meter below them.
    ppm_txt = addText(room, "ppm_txt", at(36, top + 5, 140, 48), theme::display.middle());
    // Starts with the label for metres. click_units() replaces it when the unit changes.
    lab_ppm_txt = addText(room, "lab_ppm_txt", at(176, top + 25, 40, 20),
                          theme::label.coloured(theme::muted).aligned(Qt::AlignRight), metres.densityLabel);
    clp_okko = &addClassMeter(room, at(36, top + 55, 180, 8));
    lab_ppm_status = addText(room, "lab_ppm_status", at(244, top + 7, 492, 22), theme::heading);
    txt_ppm = addText(room, "txt_ppm", at(244, top + 31, 492, 38), theme::note.leading(1.3));
}

// Texts that the panel fills in later are added without any text.
Text* FovSheet::addText(Clip& room, const QString& name, const QRectF& box, const TextStyle& style,
                        const QString& text)
{
    return &room.addNamed<Text>(name, box, text, style);
}

} // namespace corvane
