// The shop's two pop-ups, which describe the selected goods and offer them.

#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/Scenes/Shop/shopScene.h"
#include "client/Classes/Utilities/PanelTables.h"
#include "client/Classes/Widgets/EquipDetail.h"
#include "client/Classes/Widgets/ItemDetail.h"

using namespace engine;
using namespace TextColor;

namespace {

/// The price is a label of its own, which stands in the blanks.
constexpr char kPriceCaption[] = "价格：              ";

constexpr PanelData autoShopPanels[] = {{{651, 17}, {610, 680}, false, 3, "PanelItemDetail"}};
constexpr ImageData autoShopImages[] = {
    {{101, 539}, 0, "", "xzbk.png"},
    {{101, 539}, 3, "ImageItem", "xzbk_icon01.png"},
    {{101, 539}, 4, "ImageItemQuality", "xzbk_icon01.png"},
    {{305, 449}, 1, "", "bg_hx.png"},
    {{305, 255}, 1, "", "bg_hx.png"},
};
constexpr ButtonData autoShopButtons[] = {{{516, 49}, 1, "ButtonBuy", "sd_gm.png", "sd_gm_p.png"}};
constexpr TextAreaData autoShopTextAreas[] = {
    {{354, 341}, {470, 160}, Green, 1, "TextAreaItemXiaoguoDetail", "效果很好"}};
constexpr LabelData autoShopLabels[] = {
    {{72, 655}, Orange, 1, "LableItemName", "道具"},
    {{215, 558}, White, 1, "", "类别： "},
    {{346, 558}, White, 1, "LabelItemType"},
    {{215, 514}, White, 1, "", "等级： "},
    {{349, 514}, White, 1, "LabelItemLv"},
    {{81, 407}, Green, 1, "", "效果： "},
    {{155, 230}, Peach, 1, "LableItemPriceCap", "价格：         银两"},
    {{151, 230}, Peach, 5, "LableItemPrice"},
};

// What the shop adds to the usual panel of a piece of equipment.
constexpr ButtonData autoButtons1[] = {{{516, 23}, 1, "ButtonBuy", "sd_gm.png", "sd_gm_p.png"}};
constexpr LabelData autoLabels1[] = {
    {{209, 31}, Peach, 1, "LabelEquipPriceCap"},
    {{219, 31}, Peach, 2, "LabelEquipPrice"},
};

}  // namespace

// Both panels hang from the same parent and are built once; showDetail later switches which of
// them is visible. The tables have to be turned into widgets first, since the lines below look
// those widgets up by name.
void shopScene::createDetailPanels() {
    createPanelUI(panel("Panel"), {autoShopPanels, autoShopImages, autoShopButtons, autoShopTextAreas, autoShopLabels});
    EquipDetail::createPanel(panel("Panel"), {.buttons = autoButtons1, .labels = autoLabels1});
    // Both panels have a button named ButtonBuy, so each is looked up inside its own panel. One
    // handler serves both.
    for (const char* name : {"PanelItemDetail", "PanelEquipDetail"}) {
        panel(name).button("ButtonBuy").onRelease({this, &shopScene::onBuyRelease});
    }
    // Centred, a long name or caption would reach over the frame.
    label("LableItemName").setAnchor({0.1f, 0.5f});

    // The currency name follows the blanks, so the number of the price label stands between the
    // caption and the currency.
    const std::string caption = kPriceCaption + moneyName(moneyKind());
    label("LabelEquipPriceCap").setText(caption);
    // The item caption in the table already ends in 银两, so a shop that takes silver keeps it. For
    // any other currency the caption built here replaces it and gets an anchor of its own.
    if (moneyKind() == EMONEY::Silver) return;
    label("LableItemPriceCap").setText(caption);
    label("LableItemPriceCap").setAnchor({0.42f, 0.5f});
}

/// Null brings the shopkeeper back.
void shopScene::showDetail(const EquipCell* cell) {
    // Stays false for a null cell, so the loops below hide all four detail widgets and the keeper
    // is left.
    const bool isItem = cell && cell->item()->kind == BgData::Kind::Item;
    widget("PanelKeeper").setVisible(!cell);
    for (const char* name : {"PanelItemGround", "PanelItemDetail"}) widget(name).setVisible(isItem);
    for (const char* name : {"PanelEquipGround", "PanelEquipDetail"}) widget(name).setVisible(cell && !isItem);
    if (!cell) return;

    // The price is looked up by shop type and item id together, so the same goods can cost
    // something else in another shop.
    const unsigned price = getShopDataParam(m_shopType, cell->item()->itemId, ShopConfigColumn::ListPrice);
    if (isItem) {
        ItemDetail::show(panel("PanelItemDetail"), *cell, price);
    } else {
        showEquipDetail(*cell, price);
    }
}

void shopScene::showEquipDetail(const EquipCell& cell, unsigned price) {
    EquipDetail::showSummary(panel("PanelEquipDetail"), cell);
    label("LabelEquipPrice").setText(price);

    // Of the bonuses only the first is shown here. If its attribute is 0, caption and value are
    // both hidden, so the texts set for them are not seen.
    const itemExpend::Bonus base = itemExpendOf(cell.item()->itemId).bonuses().front();
    label("LabelEquipBaseCap1").setText(EquipDetail::baseAttributeName(*cell.item()));
    label("LabelEquipBase1").setText(base.value);
    for (const char* name : {"LabelEquipBaseCap1", "LabelEquipBase1"}) widget(name).setVisible(base.attribute != 0);
}
