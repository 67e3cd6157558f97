#pragma once

#include "catalogue/entries.h"
#include "catalogue/links.h"
#include "look/push_button.h"
#include "look/tab_row.h"
#include "pages/product_picture.h"
#include "state/shared_state.h"

namespace corvane {

// What camera and recorder pages have in common: a card with a header, a row of tabs, the product picture
// and the small print. It has one frame for each tab; the page that derives from it fills and scripts them.
class ProductPage : public Clip {
public:
    enum Tab { Description = 1, Features, Ordering, Dimensions, Last };

protected:
    struct Outline {
        QString className;
        QString title;
        QString pictureName;
        // Their captions may be left empty, for the first tab's script to write.
        std::vector<TabRow::Tab> tabs;
    };

    ProductPage(SharedState& state, const Entry& entry, Block block, const Outline& outline);

    // Makes each tab's button lead to its frame, under the handler's name given for it.
    void wireTabs(const QStringList& handlerNames);
    // Adds a button that leaves for the browser. Its caption, once written, is in the field of that name.
    PushButton& addLinkButton(const QString& name, const QRectF& box, const QString& captionName,
                              ButtonLook look = ButtonLook::Action);
    PicturePlace descriptionPicture() const;
    QString caption(const QString& base) const { return m_state.caption(m_block, base); }

    SharedState& m_state;
    const Entry& m_entry;
    const Block m_block;
    Ref<TabRow> m_tabs;
    // Stands behind everything that a tab adds.
    Ref<ProductPicture> m_picture;

private:
    void addHeader(const QString& title);
    double headerEnd() const;
};

} // namespace corvane
