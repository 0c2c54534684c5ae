/*
 * Sells goods for gold from four tabs, where the tab decides the shop type and so the catalogue
 * and the prices. Opening a tab rebuilds the list with one card for each of its goods. A buy
 * button notes the item and asks for consent, and then the request goes out. The reply charges the
 * role, fills the bag and refreshes the gold shown.
 */
#include "client/Classes/Scenes/Shop/IngotShopSecne.h"

#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Shop/Purchase.h"
#include "client/Classes/Utilities/Tabs.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Placing.h"
#include "engine/core/Log.h"

using namespace engine;
using KelUtilities::addAt;

namespace {

// The index of a tab is added to kFirstShopType, so these stand for shop types 20 to 23 and their
// order must follow the catalogue's.
constexpr const char* kTabs[] = {"Buttoncailiaolei", "Buttonbaoshilei", "Buttonshuji", "Buttonqiyaolei"};
constexpr int kFirstShopType = 20;

// The width is that of five cards, 5 x 234 = 1170, and the height that of one, so a page is a
// single row.
constexpr Rect kGridArea{{59, 170}, {1170, 440}};
constexpr int kGridZ = 12;
constexpr int kTabMarkZ = 7;
constexpr Color kGoldColor{237, 219, 99};

// A card, from top to bottom.
constexpr Size kCard{234, 440};
constexpr Vec2 kFramePlace{117, 231.5f};
constexpr int kFrameZ = -1;
constexpr Vec2 kNamePlace{122, 402};
constexpr Vec2 kIconPlace{124, 332};
constexpr Vec2 kPriceCaptionPlace{64, 245};
constexpr Vec2 kIngotPlace{115, 245};
constexpr Vec2 kPricePlace{156, 245};
constexpr Vec2 kDescriptionPlace{117, 156};
constexpr Size kDescriptionBox{220, 140};
constexpr Vec2 kBuyPlace{120, 47};
constexpr float kFontSize = 26;
constexpr float kDescriptionFontSize = 21;
constexpr Color kPriceColor{97, 232, 252};

// Fits the general item cell to the card: count and level are hidden, and background, icon,
// selection and quality images share one centre so that they lie on top of each other.
void showGoods(EquipCell& card, const Ref<BgData>& goods) {
    card.setSelectImage("10_10.png");
    card.setBgImage("xzbk.png");
    card.addData(goods);
    card.countLabel().setVisible(false);
    card.levelLabel().setVisible(false);
    for (ImageView* part : {&card.bgImage(), &card.cellImage(), &card.selectImage(), &card.qualityImage()}) {
        part->setPosition(kIconPlace);
    }

    Label& name = card.cellLabel();
    name.setPosition(kNamePlace);
    name.setFontSize(kFontSize);
    name.setColor(qualityColor(goods->quality));
    name.setVisible(true);
}

// The price is for display. What the role pays later is the amount in the server's reply.
void showPrice(EquipCell& card, unsigned price) {
    addAt(card, make<Label>("价格：", kFontSize), kPriceCaptionPlace).setColor(kPriceColor);
    addAt(card, make<ImageView>("zjm_hj.png"), kIngotPlace);
    Label& amount = addAt(card, make<Label>(std::to_string(price), kFontSize), kPricePlace);
    amount.setName("price");
    amount.setColor(kPriceColor);
}

void showDescription(EquipCell& card, const std::string& text) {
    TextArea& description = addAt(card, make<TextArea>(text, kDescriptionFontSize, kDescriptionBox), kDescriptionPlace);
    description.setName("desc");
    description.setAlignment(HorizontalAlign::Centre, VerticalAlign::Centre);
}

}  // namespace

IngotShopSecne::IngotShopSecne(std::string layout) : BaseScene{std::move(layout)} {
    label("Labelhuangjinshu").setColor(kGoldColor);
    showGold();

    m_list = ListControl::create(UIExtScrollView::addTo(panel("Panel"), kGridArea, ScrollDirection::Horizontal, kGridZ),
                                 {.cell = kCard, .order = E_LISTCONTROL_DIR::ColumnsFirst, .paged = true});
    m_list->addScrollActionEvent({this, &IngotShopSecne::adaptPage});
    button("Button_left").onRelease({this, &IngotShopSecne::showPreviousPage});
    button("Button_right").onRelease({this, &IngotShopSecne::showNextPage});

    for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
        // The tag carries the index to onTabRelease, so one handler serves the four tabs.
        button(kTabs[tab]).setTag(tab);
        button(kTabs[tab]).onRelease({this, &IngotShopSecne::onTabRelease});
    }
    // m_tab starts at -1, so this first call is not taken for a press on the open tab and does
    // fill the list.
    showTab(0);
}

void IngotShopSecne::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply) || reply.code() != BuyItemsFromShop) return;
    // The item is looked up before the payment, so an id that is no item ends here without a
    // charge or a message. A payment without a role also stops the delivery.
    if (!rowAt<ItemsInfoColumn>(reply.number(2)) || !payForPurchase(reply)) return;

    receiveGoods(reply.number(2), reply.number(3));
    // Comes after the charge, so that the label shows the reduced amount.
    showGold();
}

void IngotShopSecne::showGold() {
    label("Labelhuangjinshu").setText(heldMoneyText(EMONEY::Gold));
}

void IngotShopSecne::showTab(int tab) {
    // Lit before the check below, so pressing the open tab again still sets the look of the
    // buttons but does not rebuild the list.
    Tabs::light(*this, kTabs, tab);
    if (tab == m_tab) return;

    // Must be set before the catalogue is read, because shopType() is worked out from it, here and
    // in createCard.
    m_tab = tab;
    widget("ImageViewyanse").setZ(kTabMarkZ);
    widget("ImageViewyanse").setPosition(button(kTabs[tab]).position());
    KEL_LOG("index : %d", tab);

    m_list->clearAllWidget();
    for (const Ref<BgData>& goods : catalogueOf(shopType())) {
        KEL_LOG("item_id=%d", goods->itemId);
        m_list->addWidget(createCard(goods));
    }
    // The new goods may make a different number of pages, so the page label is renewed once the
    // list is complete.
    adaptPage();
}

Ref<EquipCell> IngotShopSecne::createCard(const Ref<BgData>& goods) {
    auto card = make<EquipCell>();
    card->setSize(kCard);
    addAt(*card, make<ImageView>("scjm_xxk.png"), kFramePlace, kFrameZ);
    showGoods(*card, goods);
    showPrice(*card, getShopDataParam(shopType(), goods->itemId, ShopConfigColumn::ListPrice));
    showDescription(*card, goods->getItemInfoStr(ItemsInfoColumn::ItemDesc));

    Button& buyButton = addAt(*card, make<Button>("scjm_gm.png", "scjm_gm_p.png"), kBuyPlace);
    buyButton.setName("buy");
    // The tag is how askToBuy learns which item the pressed button belongs to.
    buyButton.setTag(goods->itemId);
    buyButton.onRelease({this, &IngotShopSecne::askToBuy});
    adaptToWindow(*card);
    return card;
}

void IngotShopSecne::showPreviousPage() {
    // The directions name the movement of the content: it slides right to bring in the page on the
    // left.
    m_list->scrollPageRight();
    adaptPage();
}

void IngotShopSecne::showNextPage() {
    m_list->scrollPageLeft();
    adaptPage();
}

void IngotShopSecne::adaptPage() {
    KEL_LOG("adaptPage begin!");
    // Pages count from 0 in the list and from 1 on the label, so index 1 of 3 pages reads 2/3.
    label("Labelyeshu").setText(format("%d/%d", m_list->getCurrentPage() + 1, m_list->getPages()));
    KEL_LOG("adaptPage End!");
}

void IngotShopSecne::askToBuy(Widget& button) {
    // Kept in a member because buy runs later, from the dialog, and gets no item passed to it.
    m_wantedItem = button.tag();
    askToSpendGold({this, &IngotShopSecne::buy});
}

void IngotShopSecne::buy() {
    // Asks for one piece; the request names no price.
    getData({BuyItemsFromShop, shopType(), m_wantedItem, 1});
}

int IngotShopSecne::shopType() const {
    return kFirstShopType + m_tab;
}
