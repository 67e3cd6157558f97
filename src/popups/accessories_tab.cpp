/*
 * Lays empty text fields over the tab's content, row after row as the grid places them, and
 * returns them in slot order.
 */
#include "popups/accessories_tab.h"

#include "look/grid.h"
#include "look/places.h"
#include "look/theme.h"

namespace corvane {

std::vector<Ref<Text>> addAccessoriesTab(Node& page, SharedState&, const Entry&, Block, int fieldCount)
{
    const Grid grid{.area = places::tabContent, .columns = 3, .rows = 3};
    std::vector<Ref<Text>> fields;
    // The grid has nine cells. Slots count from 0 but names from 1, so slot 0 is
    // text_accessories1.
    for (int slot = 0; slot < fieldCount; ++slot) {
        fields.emplace_back(page.addNamed<Text>(QString("text_accessories%1").arg(slot + 1), grid.cell(slot),
                                                QString(), theme::label.centred()));
    }
    return fields;
}

} // namespace corvane
