#include "client/Classes/Scenes/Shop/IngotShopSecne.h"

#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Shop/Purchase.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr const char* kTabs[] = {"Buttoncailiaolei", "Buttonbaoshilei", "Buttonshuji", "Buttonqiyaolei"};
constexpr int kFirstShopType = 20;

constexpr Rect kGridArea{{59, 170}, {1170, 440}};
constexpr Size kCard{234, 440};
constexpr Vec2 kIconPosition{124, 332};
constexpr int kGridZ = 12;
constexpr int kTabMarkZ = 7;
constexpr int kFrameZ = -1;
constexpr float kFontSize = 26;
constexpr Color kGoldColor{237, 219, 99};
constexpr Color kPriceColor{97, 232, 252};

template <class Part>
Part& place(EquipCell& card, const Ref<Part>& part, Vec2 position, int z = 0) {
    part->setPosition(position);
    return card.addChild(part, z);
}

void showGoods(EquipCell& card, const Ref<BgData>& goods) {
    card.setSelectImage("10_10.png");
    card.setBgImage("xzbk.png");
    card.addData(goods);
    card.countLabel().setVisible(false);
    card.levelLabel().setVisible(false);
    for (ImageView* part : {&card.bgImage(), &card.cellImage(), &card.selectImage(), &card.qualityImage()}) {
        part->setPosition(kIconPosition);
    }

    Label& name = card.cellLabel();
    name.setPosition({122, 402});
    name.setFontSize(kFontSize);
    name.setColor(qualityColor(goods->quality));
    name.setVisible(true);
}

void showPrice(EquipCell& card, unsigned price) {
    place(card, make<Label>("价格：", kFontSize), {64, 245}).setColor(kPriceColor);
    place(card, make<ImageView>("zjm_hj.png"), {115, 245});
    Label& amount = place(card, make<Label>(std::to_string(price), kFontSize), {156, 245});
    amount.setName("price");
    amount.setColor(kPriceColor);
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
        button(kTabs[tab]).setTag(tab);
        button(kTabs[tab]).onRelease({this, &IngotShopSecne::onTabRelease});
    }
    showTab(0);
}

void IngotShopSecne::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply) || reply.code() != BuyItemsFromShop) return;
    if (!rowAt<ItemsInfoColumn>(reply.number(2)) || !payForPurchase(reply)) return;

    receiveGoods(reply.number(2), reply.number(3));
    showGold();
}

void IngotShopSecne::showGold() {
    label("Labelhuangjinshu").setText(getRoleMoney(getRoleID(), EMONEY::Gold));
}

void IngotShopSecne::showTab(int tab) {
    for (int other = 0; other < std::ssize(kTabs); ++other) button(kTabs[other]).setPressedLook(other == tab);
    if (tab == m_tab) return;

    m_tab = tab;
    widget("ImageViewyanse").setZ(kTabMarkZ);
    widget("ImageViewyanse").setPosition(button(kTabs[tab]).position());
    KEL_LOG("index : %d", tab);

    m_list->clearAllWidget();
    for (const Ref<BgData>& goods : catalogueOf(shopType())) {
        KEL_LOG("item_id=%d", goods->itemId);
        m_list->addWidget(createCard(goods));
    }
    adaptPage();
}

Ref<EquipCell> IngotShopSecne::createCard(const Ref<BgData>& goods) {
    auto card = make<EquipCell>();
    card->setSize(kCard);
    place(*card, make<ImageView>("scjm_xxk.png"), {117, 231.5f}, kFrameZ);
    showGoods(*card, goods);
    showPrice(*card, getShopDataParam(shopType(), goods->itemId, ShopConfigColumn::ListPrice));

    const std::string description = goods->getItemInfoStr(ItemsInfoColumn::ItemDesc);
    place(*card, make<TextArea>(description, 21, Size{220, 140}), {117, 156}).setName("desc");

    Button& buyButton = place(*card, make<Button>("scjm_gm.png", "scjm_gm_p.png"), {120, 47});
    buyButton.setName("buy");
    buyButton.setTag(goods->itemId);
    buyButton.onRelease({this, &IngotShopSecne::askToBuy});
    adaptToWindow(*card);
    return card;
}

void IngotShopSecne::showPreviousPage() {
    m_list->scrollPageRight();
    adaptPage();
}

void IngotShopSecne::showNextPage() {
    m_list->scrollPageLeft();
    adaptPage();
}

void IngotShopSecne::adaptPage() {
    KEL_LOG("adaptPage begin!");
    label("Labelyeshu").setText(format("%d/%d", m_list->getCurrentPage() + 1, m_list->getPages()));
    KEL_LOG("adaptPage End!");
}

void IngotShopSecne::askToBuy(Widget& button) {
    m_wantedItem = button.tag();
    askToSpendGold({this, &IngotShopSecne::buy});
}

void IngotShopSecne::buy() {
    getData({BuyItemsFromShop, shopType(), m_wantedItem, 1});
}

int IngotShopSecne::shopType() const {
    return kFirstShopType + m_tab;
}
