/*
 * Shows a bar and a percentage that grow with the bytes loaded. The fill is a full-width clip
 * scaled horizontally from 0 to 1, so progress needs no new layout.
 */
#include "shell/preloader.h"

#include "look/theme.h"
#include "platform/surface.h"
#include "scene/picture.h"

namespace corvane {

// It loops over two frames, which keeps the clock running however long the bar stands still.
Preloader::Preloader()
    : Clip(QRectF({0, 0}, stageSize), 2)
{
    constexpr QRectF bar{472, 440, 336, 4};
    add<Shape>(rect(), ShapeStyle{.fill = theme::ink});
    add<Picture>(QRectF(472, 332, 336, 64), "brand/logo");
    add<Shape>(bar, ShapeStyle{.fill = theme::edgeOnInk});
    preLoaderFill_mc = &addNamed<Clip>("preLoaderFill_mc", bar);
    preLoaderFill_mc->add<Shape>(preLoaderFill_mc->rect(), ShapeStyle{.fill = theme::red});
    preLoaderFill_mc->setScale(0, 1);
    percent_txt = &addNamed<Text>("percent_txt", QRectF(472, 460, 336, 24), "0%",
                                  theme::label.coloured(theme::mutedOnInk).centred());
}

void Preloader::show(qint64 loaded, qint64 total)
{
    // An unknown or empty total would divide by zero; the last figures stay instead.
    if (total <= 0)
        return;
    preLoaderFill_mc->setScale(static_cast<double>(loaded) / static_cast<double>(total), 1);
    // Integer division rounds down: 999 of 1000 bytes read 99%, and 100% waits for the last byte.
    percent_txt->setText(QString::number(loaded * 100 / total) + '%');
}

} // namespace corvane
