#pragma once

#include "look/sheet.h"
#include "tools/sku_list.h"
#include "tools/tool_panel.h"

namespace corvane {

// Opens and closes the SKU list, over the left column.
class SkuPanel final : public ToolPanel {
public:
    explicit SkuPanel(const SkuList::Neighbours& neighbours);

    void followLanguage() override;

private:
    void layOutSheet();

    void frame1();
    void frame2();
    void Click_skus_on();
    void Click_skus_off();
    void writeInstructions();

    SkuList::Neighbours m_neighbours;
    Ref<SkuList> m_list;
    Ref<Button> btn_skus_off2;
    Ref<Text> txt_skulist1;
    Ref<Text> txt_skulist2;
};

} // namespace corvane
