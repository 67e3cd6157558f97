#pragma once

#include <QRectF>

// Where the parts of the screen stand, in stage units.
namespace corvane::places {

inline constexpr QRectF topBar{0, 0, 1280, 56};
// Two lines at most. Beside the open tray they start where the bar's title ends.
inline constexpr QRectF partNumbers{300, 11, 756, 34};
inline constexpr QRectF flagTray{806, 6, 264, 44};
inline constexpr QRectF pickerButton{1074, 6, 70, 44};
// About on an intro, home on a page.
inline constexpr QRectF cornerButton{1152, 6, 112, 44};

inline constexpr QRectF kindTabs{16, 68, 260, 44};
inline constexpr QRectF signalTabs{284, 68, 192, 44};
inline constexpr QRectF seriesTabs{16, 120, 460, 44};
inline constexpr QRectF tiles{16, 172, 460, 400};
inline constexpr QRectF familyPanel{16, 584, 460, 144};
inline constexpr QRectF skuButton{16, 740, 148, 44};
inline constexpr QRectF calculatorButton{172, 740, 148, 44};
inline constexpr QRectF glossaryButton{328, 740, 148, 44};
inline constexpr QRectF skuSheet{16, 120, 460, 608};

// The intro, About, and the calculator over the intro.
inline constexpr QRectF pane{492, 68, 772, 612};
// The calculator over a product page, whose head it leaves in sight. Over the intro it fills the pane.
inline constexpr QRectF calculator{492, 156, 772, 524};
inline constexpr QRectF filterStrip{492, 688, 772, 96};

// A product page runs on under the filter strip, where it keeps only its small print.
inline constexpr QRectF page{492, 68, 772, 716};
// The corner of the page's header that is left to the ONVIF logos and badge.
inline constexpr QRectF onvifLogos{1136, 92, 104, 44};
inline constexpr QRectF onvifBadge{1040, 92, 84, 44};

// The badge's note lies between the page's buttons and its small print, clear of a filter bar's icons.
inline constexpr QRectF onvifNote{508, 688, 740, 42};

// In the page's own units: what a tab may fill, between the tabs and the row of document buttons...
inline constexpr QRectF tabContent{24, 156, 724, 400};
// ...and the sheet of a pop-up, which covers that and leaves both rows free.
inline constexpr QRectF pageSheet{16, 146, 740, 412};
inline constexpr QRectF smallPrint{24, 666, 724, 42};

} // namespace corvane::places
