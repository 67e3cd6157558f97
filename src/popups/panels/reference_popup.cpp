/*
 * Shows a recorder's reference table on a sheet, with a title, an optional lead and a note on
 * recording time. The clip has an empty closed frame and an open one, whose script wires the
 * sheet's close button back to the closed frame. Where the entry shows the ONVIF badge, the two
 * scripts also take and release the shared pop-up lock.
 */
#include "popups/panels/reference_popup.h"

#include "look/places.h"
#include "look/sheet.h"
#include "look/table.h"
#include "look/theme.h"
#include "popups/popup_lock.h"
#include "prose/recorder_phrasebook.h"
#include "prose/recorder_tables.h"

namespace corvane {

// The last frame's number, Open, doubles as the frame count. The entry is captured by reference
// and has to outlive the pop-up, while the market is copied, since its default argument is a
// temporary.
ReferencePopup::ReferencePopup(SharedState& state, const Entry& entry, Block block, const QString& market)
    : Clip({}, Open)
    , m_state(state)
    , m_takesLock(entry.showsOnvifBadge(block))
{
    setClassName(m_takesLock ? "clip_ref_nxl_pe_573" : "clip_ref_zok_724");
    onFrames(Open, [this, &entry, block, market] { placeSheet(entry, block, market); });
    setScript(Closed, [this] { closedFrame(); });
    setScript(Open, [this] { openFrame(); });
}

void ReferencePopup::placeSheet(const Entry& entry, Block block, const QString& market)
{
    constexpr double noteHeight = 36;
    const RecorderPhrasebook words(m_state.content, block);
    QString title = words("label.references");
    if (!market.isEmpty())
        title +=
            " · " + words("market." + market + ".name") + " (" + words("market." + market + ".mains") + ')';

    auto& sheet = add<Sheet>(places::pageSheet, title, "bt_fermer");
    QRectF body = sheet.body().adjusted(0, 0, 0, 12);
    const QString lead = referenceGuideLead(m_state.content, entry, block);
    if (!lead.isEmpty()) {
        constexpr double leadHeight = 24;
        sheet.add<Text>(QRectF(body.left() + 10, body.top(), body.width() - 10, leadHeight), lead,
                        theme::body.middle().shrinking());
        // Only a lead that exists takes room, 24 for the line and 8 below it; otherwise the table
        // starts at the top of the body.
        body.setTop(body.top() + leadHeight + 8);
    }
    // The table stops 40 above the bottom of the body: 36 for the note and 4 between them.
    sheet.add<Table>(body.adjusted(0, 0, 0, -noteHeight - 4),
                     recorderReferences(m_state.content, entry, block));
    sheet.add<Text>(body.adjusted(10, body.height() - noteHeight, 0, 0),
                    recordingTimeNote(m_state.content, block), theme::small.middle());
    bt_fermer = sheet.closeButton();
}

void ReferencePopup::closedFrame()
{
    stop();
    // A pop-up that never takes the lock must not clear it either, as another may hold it.
    if (m_takesLock)
        releasePopupLock(m_state, OverlayForm::Ip);
}

void ReferencePopup::openFrame()
{
    stop();
    if (m_takesLock)
        takePopupLock(m_state);
    bt_fermer->on(Event::Tap, "click_fermer", [this] { gotoAndStop(Closed); });
}

} // namespace corvane
