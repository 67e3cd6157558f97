/*
 * Adds a two-frame panel to the page of an entry that has a row in the members table: a button on
 * frame 1, and on frame 2 a sheet that compares the models. The row decides the class name, the
 * handler names and what the panel does to the shared state. Tapping the buttons moves between the
 * frames, and each frame's script sets the lock and the ONVIF overlays for its own side, so
 * whatever frame 2 hides or takes, frame 1 gives back.
 */
#include "popups/panels/comparison_panel.h"

#include "catalogue/camera_facts.h"
#include "look/grid.h"
#include "look/table.h"
#include "popups/demos/artwork.h"
#include "popups/features/demo_sheet.h"
#include "popups/popup_lock.h"
#include "prose/camera_tables.h"

#include <set>

namespace corvane {

namespace {

// The shared state that a panel touches as it opens and closes.
enum class Touches { Nothing, Overlays, LockAndOverlays };

// The panel keeps a reference to its row, which works because the members table lasts as long as
// the program.
struct Member {
    const char* entry;
    // Without one, the row serves the languages that have no row above it.
    std::optional<Block> block;
    const char* className;
    // The start of both handler names: "comp1" gives comp1_open_Click and comp1_close_Click.
    const char* handlerPrefix;
    Touches touches;
};

// clang-format off
constexpr std::array members{
    Member{"cam3", Block::Spanish, "clip_t7q_comp_es_953", "comp1", Touches::LockAndOverlays},
    Member{"cam3", {},             "clip_t7q_comp_327",    "comp1", Touches::Overlays},
    Member{"cam5", Block::French,  "clip_q9q_comp_fr_648", "comp2", Touches::LockAndOverlays},
    Member{"cam5", Block::Spanish, "clip_q9q_comp_es_957", "comp2", Touches::Nothing},
    Member{"cam5", {},             "clip_q9q_comp_353",    "comp2", Touches::Overlays},
    Member{"cam7", Block::Spanish, "clip_qcq_comp_es_962", "comp3", Touches::LockAndOverlays},
    Member{"cam7", Block::Dutch,   "clip_qcq_comp_nl_765", "comp3", Touches::Nothing},
    Member{"cam7", {},             "clip_qcq_comp_370",    "comp3", Touches::Overlays},
};
// clang-format on

// Its own button on frame 1, and the models of the line side by side on frame 2. It tests no lock.
class ComparisonPanel : public Clip {
public:
    ComparisonPanel(SharedState& state, const Member& member, const Entry& entry, Block block,
                    const QRectF& buttonBox)
        : Clip({}, 2)
        , m_state(state)
        , m_member(member)
        , m_entry(entry)
        , m_block(block)
    {
        setClassName(member.className);
        onFrames(1, [this, buttonBox] {
            bt_comp = addNamed<PushButton>("bt_comp", buttonBox,
                                           ButtonFace{.caption = word("button"), .icon = "icons/compare"});
        });
        onFrames(2, [this] { layOutSheet(); });
        setScript(1, [this] { frame1(); });
        setScript(2, [this] { frame2(); });
    }

private:
    QString word(const QString& key) const
    {
        return m_state.content.text(m_block, "popups.comparison." + key);
    }

    void layOutSheet()
    {
        // The sheet brings its own close button, which is kept here because frame2() wires it.
        auto& sheet = add<DemoSheet>(word("title"), "bt_comp_close");
        bt_comp_close = sheet.closeButton();
        QRectF room = sheet.body();
        // The table leaves the lowest 96 units of the body for the note and the close-ups.
        const auto& table = sheet.add<Table>(room.adjusted(0, 0, 0, -96),
                                             cameraComparison(m_state.content, m_entry, m_block));
        // The note hangs from the table's actual bottom edge, not from the box the table was
        // given, and the close-ups take what is left under it.
        room.setTop(6
                    + artwork::addParagraph(sheet, {room.left(), table.bottom() + 6}, room.width(),
                                            word("closeUps"), theme::note));

        // The set drops duplicates and sorts: models of 4, 2 and 4 megapixels give two close-ups,
        // 2 and then 4, each in a column of its own.
        std::set<int> resolutions;
        for (const CameraModel& model : cameraFacts(m_state.content, m_entry).models)
            resolutions.insert(model.megapixels);
        const Grid cells{.area = room, .columns = static_cast<int>(resolutions.size()), .gap = theme::gap};
        for (int index = 0; const int megapixels : resolutions)
            artwork::addCloseUp(sheet, cells.cell(index++), megapixels);
    }

    // Needs bt_comp, so the content of frame 1 has to be in place before this script runs. The
    // Touches branches must mirror those of frame2(); a state changed in only one of them would
    // stay changed after the panel closes.
    void frame1()
    {
        stop();
        if (m_member.touches == Touches::LockAndOverlays)
            releasePopupLock(m_state, OverlayForm::Ip);
        else if (m_member.touches == Touches::Overlays)
            m_state.showOnvifOverlays(true);
        bt_comp->on(Event::Tap, m_member.handlerPrefix + QString("_open_Click"), [this] { gotoAndStop(2); });
    }

    void frame2()
    {
        stop();
        // Taking the lock hides the overlays as well, so the two cases exclude each other.
        if (m_member.touches == Touches::LockAndOverlays)
            takePopupLock(m_state);
        else if (m_member.touches == Touches::Overlays)
            m_state.showOnvifOverlays(false);
        bt_comp_close->on(Event::Tap, m_member.handlerPrefix + QString("_close_Click"),
                          [this] { gotoAndStop(1); });
    }

    SharedState& m_state;
    const Member& m_member;
    // Held by reference for layOutSheet(), so the entry has to outlive the panel.
    const Entry& m_entry;
    Block m_block;
    Ref<Button> bt_comp;
    Ref<Button> bt_comp_close;
};

} // namespace

void addComparisonPanel(Node& page, SharedState& state, const Entry& entry, Block block,
                        const QRectF& buttonBox)
{
    // The first match wins, and a row without a block matches every language, so it has to stand
    // below the specific rows of its entry. For cam5 in Dutch the French and Spanish rows fail,
    // then value_or(block) yields Dutch itself and the third row is taken.
    const auto member = std::ranges::find_if(members, [&](const Member& row) {
        return entry.key == row.entry && row.block.value_or(block) == block;
    });
    // An entry without a row gets no panel, and the page is left as it was.
    if (member != members.end())
        page.add<ComparisonPanel>(state, *member, entry, block, buttonBox);
}

} // namespace corvane
