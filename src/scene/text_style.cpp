#include "scene/text_style.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>

namespace corvane {

QFont TextStyle::font() const
{
    QFont font(QStringList{"Inter"}, -1, weight);
    font.setPixelSize(size);
    // Unhinted and without fallbacks, so that lines break alike at every scale and on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

void loadFonts()
{
    QDirIterator files(":/corvane/fonts", {"*.otf"});
    while (files.hasNext())
        QFontDatabase::addApplicationFontFromData(QResource(files.next()).uncompressedData());
}

} // namespace corvane
