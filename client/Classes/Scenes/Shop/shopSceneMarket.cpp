// The black market: a few goods in limited stock, which change when their time is up or for gold.

#include <algorithm>

#include "client/Classes/Scenes/Shop/Purchase.h"
#include "client/Classes/Scenes/Shop/shopScene.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"

using namespace engine;

namespace {

// The last parameter of RefreshBlackMarket: 0 for a refresh paid in gold, 1 for one by time.
enum Refresh { kForGold, kWhenDue };
// Places of the numbers within one group of the list, with the group's size last: the stock of the
// second goods is field 1 * 3 + 2 = 5.
enum GoodsField { kItemId, kSold, kStock, kFieldsPerGoods };

constexpr int kMostGoods = 12;
constexpr Color kCountDownColor{255, 0, 0};

}  // namespace

void shopScene::openMarket() {
    image("ImageViewCaption").setPicture("sd_hs.png");
    hidePageMarks();
    image("ImageView_yinliang").setPicture("zjm_hj.png");
    widget("PanelMarket").setVisible(true);
    button("Button_sx").onRelease({this, &shopScene::askToRefresh});
    for (const char* name : {"Label_djsxsj", "Label_sxdj"}) label(name).setColor(kCountDownColor);
    refreshWhenDue();
}

void shopScene::askToRefresh() {
    askToSpendGold({this, &shopScene::refreshForGold});
}

void shopScene::refreshForGold() {
    getData({RefreshBlackMarket, m_shopType, kForGold});
}

void shopScene::refreshWhenDue() {
    getData({RefreshBlackMarket, m_shopType, kWhenDue});
}

void shopScene::afterCountDown(int, float) {
    refreshWhenDue();
}

void shopScene::onMarketContents(const ResponseData& reply) {
    if (!isBlackMarket()) return;

    startCountDown(label("Label_djsxsj"), reply.number(2));
    // A third value other than zero is the gold to charge. If the charge fails, the grid stays as
    // it was.
    if (reply.number(3) != 0 && !chargeRole(EMONEY::Gold, reply.number(3))) return;

    // The question is about the selected cell, which is going to be another.
    if (m_purchaseQuestion) m_purchaseQuestion->close();
    replaceMarketGoods(reply.getParamData(1));
    // An empty grid has no cell to select, so the pop-ups give way to the shopkeeper.
    if (!m_list->selectItemCell(0)) showDetail(nullptr);
}

void shopScene::replaceMarketGoods(const std::string& list) {
    std::vector<std::string> fields;
    KelUtilities::split(fields, list, ",");
    if (fields.size() % kFieldsPerGoods != 0) {
        KEL_LOG("black market strItemInfo error! str: %s", list.c_str());
        return;
    }
    const int count = fields.size() / kFieldsPerGoods;
    if (count > kMostGoods) KEL_LOG("black market has %d goods, only %d are kept", count, kMostGoods);

    // The old goods go only after the list has passed the check for whole groups, so a malformed
    // one leaves them in place.
    m_list->clearAllWidget();
    for (int cell = 0; cell < std::min(count, kMostGoods); ++cell) {
        const auto number = [&](GoodsField field) {
            return std::max(KelUtilities::StringToInt(fields[cell * kFieldsPerGoods + field]), 0);
        };
        // What is left is stock minus sold, but not below zero: 10 and 3 give 7, while 3 and 5
        // give 0.
        const Ref<BgData> goods = createGoods(number(kItemId), std::max(number(kStock) - number(kSold), 0));
        if (!goods) return;
        addGoods(goods);
    }
}
