/*
 * Declares the loading screen, whose bar and percentage the root updates through show().
 */
#pragma once

#include "scene/clip.h"
#include "scene/text.h"

namespace corvane {

class Preloader : public Clip {
public:
    Preloader();

    void show(qint64 loaded, qint64 total);

private:
    Clip* preLoaderFill_mc = nullptr;
    Text* percent_txt = nullptr;
};

} // namespace corvane
