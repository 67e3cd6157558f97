/*
 * Shows a product turning under a slider: a clip with one frame per picture, whose current frame
 * follows the knob. The spins table says which entries have pictures and how far the knob moves
 * for each picture; hasSpin and addSpinView both consult it through findSpin. A view builds its
 * picture, hint and knob first; then the script of frame 1 stops playback and installs a tick
 * handler that turns the knob's position into a frame number.
 */
#include "popups/views/spin_view.h"

#include "look/grid.h"
#include "look/slider.h"
#include "look/theme.h"
#include "scene/picture.h"
#include "scene/text.h"

#include <algorithm>
#include <array>

namespace corvane {

namespace {

constexpr int picturesPerTurn = 36;

struct Spin {
    // Also names the folder under spins/ that the pictures are read from.
    const char* entry;
    const char* className;
    const char* knobName = "sld_tmj9kuk";
    // The knob's travel from one picture to the next.
    double k = 4.5;
};

// clang-format off
constexpr std::array spins{
    Spin{.entry = "cam1",  .className = "tov727sfm_285", .k = 5.3},
    Spin{.entry = "cam2",  .className = "clp360_qqi_321", .knobName = "sld_qqi"},
    Spin{.entry = "cam3",  .className = "clp360_z6c_326", .knobName = "sld_z6c", .k = 4.7},
    Spin{.entry = "cam7",  .className = "clp360_tnv_368", .knobName = "sld_tnv"},
    Spin{.entry = "cam8",  .className = "clp360_zaz_382", .knobName = "sld_zaz"},
    Spin{.entry = "cam9",  .className = "clp360_koq5_387", .knobName = "sld_koq5"},
    Spin{.entry = "cam18", .className = "clp360_v4v2ba6_451", .knobName = "sld_k2i"},
    Spin{.entry = "cam24", .className = "clp360_tc454mr5_483"},
    Spin{.entry = "cam39", .className = "copiequc53ki0_542", .knobName = "sld_zara", .k = 4.8},
    Spin{.entry = "cam40", .className = "clp360_vto9pum6_545", .k = 4},
    Spin{.entry = "rec11", .className = "kere1292_612", .k = 5.5},
};
// clang-format on

const Spin* findSpin(const Entry& entry)
{
    // The projection builds a QString so that text is compared, not pointers. The result points
    // into spins, so it stays valid for the whole run.
    const auto found =
        std::ranges::find(spins, entry.key, [](const Spin& spin) { return QString(spin.entry); });
    return found == spins.end() ? nullptr : &*found;
}

// A frame for each picture of the turn, chosen on every tick by the knob.
class SpinView : public Clip {
public:
    SpinView(const QRectF& box, const Spin& spin, const QString& hint)
        : Clip(box, picturesPerTurn)
        , m_spin(spin)
    {
        setClassName(spin.className);
        // Comes before the script is set, as frame1 reads m_knob, which is null until layOut fills
        // it.
        layOut(hint);
        setScript(1, [this] { frame1(); });
    }

private:
    void layOut(const QString& hint)
    {
        // A tall room for the knob keeps hold of a finger that strays up or down.
        const QRectF knobRoom(0, height() - 100, width(), 96);
        // In a box 400 high the knob's room spans y 300 to 396 and the picture 20 to 324, so the
        // two overlap by 24.
        auto& picture = add<Picture>(QRectF(12, 20, width() - 24, knobRoom.y() + 4), QString());
        animate([this, &picture](int frame) {
            // Frame 7 of cam1 takes spins/cam1/07; the number is padded to two digits.
            picture.setSource(QString::asprintf("spins/%s/%02d", m_spin.entry, frame));
        });
        addHint({0, height() - 28, width(), 20}, hint);

        // The travel ends halfway into the last picture, out of the reach of rounding.
        m_knob = &addNamed<Slider>(m_spin.knobName, inset(knobRoom, 8, 0),
                                   SliderModel{.className = "slider360_list_286",
                                               .travel = (picturesPerTurn + 0.5) * m_spin.k,
                                               .overrun = 100});
    }

    void addHint(const QRectF& line, const QString& hint)
    {
        const double indent = line.height() + 6;
        const double words = std::ceil(Text::measure(hint, theme::small).width()) + 1;
        const double left = std::round(line.center().x() - (indent + words) / 2);
        add<Picture>(QRectF(left, line.y(), line.height(), line.height()), "icons/rotate",
                     theme::overBackdrop);
        add<Text>(QRectF(left + indent, line.y(), words, line.height()), hint,
                  theme::small.coloured(theme::overBackdrop).middle());
    }

    void frame1()
    {
        stop();
        readKnob();
        on(Event::Tick, "followKnob", [this] {
            readKnob();
            gotoAndStop(static_cast<int>(sliderValue5));
        });
    }

    // The cast drops the fraction: with k at 4.5 the travel is 164.25, and its end gives 36.5, so
    // picture 36.
    void readKnob() { sliderValue5 = static_cast<std::uint32_t>(m_knob->knobX() / m_spin.k); }

    // Refers to a row of the static table, which outlives the view.
    const Spin& m_spin;
    Slider* m_knob = nullptr;
    std::uint32_t sliderValue5 = 0;
};

} // namespace

bool hasSpin(const Entry& entry)
{
    return findSpin(entry) != nullptr;
}

void addSpinView(Node& page, SharedState& state, const Entry& entry, Block block, const QRectF& box)
{
    if (const Spin* spin = findSpin(entry))
        page.add<SpinView>(box, *spin, state.content.text(block, "views.spinHint"));
}

} // namespace corvane
