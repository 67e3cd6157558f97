#pragma once

#include <QRectF>

// Where the parts of the screen stand, in stage units.
namespace corvane::places {

inline constexpr QRectF topBar{0, 0, 1280, 56};
inline constexpr QRectF aboutButton{1064, 6, 112, 44};
inline constexpr QRectF pickerButton{1184, 6, 80, 44};

inline constexpr QRectF kindTabs{16, 68, 260, 44};
inline constexpr QRectF signalTabs{284, 68, 192, 44};
inline constexpr QRectF seriesTabs{16, 120, 460, 44};
inline constexpr QRectF tiles{16, 172, 460, 400};
inline constexpr QRectF familyPanel{16, 584, 460, 144};
inline constexpr QRectF skuButton{16, 740, 148, 44};
inline constexpr QRectF calculatorButton{172, 740, 148, 44};
inline constexpr QRectF glossaryButton{328, 740, 148, 44};
inline constexpr QRectF skuSheet{16, 120, 460, 608};

// The intro, the calculator and About.
inline constexpr QRectF pane{492, 68, 772, 612};
inline constexpr QRectF filterStrip{492, 688, 772, 96};

// A product page runs on under the filter strip, where it keeps only its small print.
inline constexpr QRectF page{492, 68, 772, 716};
// The corner of the page's header that is left to the ONVIF logos and badge.
inline constexpr QRectF onvifLogos{1136, 92, 104, 44};
inline constexpr QRectF onvifBadge{1040, 92, 84, 44};

// In the page's own units: what lies under its tabs, which a pop-up covers...
inline constexpr QRectF pageBody{24, 156, 724, 456};
// ...and the part of it that a tab's content may fill, above the row of document buttons.
inline constexpr QRectF tabContent{24, 156, 724, 400};

} // namespace corvane::places
