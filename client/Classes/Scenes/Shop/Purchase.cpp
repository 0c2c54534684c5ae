/*
 * Holds the steps that shop screens share: reading a catalogue, asking for consent, charging the
 * role and putting goods into the bag. They are separate so that a screen can check or request
 * something in between.
 */
#include "client/Classes/Scenes/Shop/Purchase.h"

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Utilities/Dialogs.h"

using namespace engine;

std::vector<Ref<BgData>> catalogueOf(int shopType) {
    initSShopMallData();
    const auto rows = rowsOf<ShopConfigColumn>(shopType);
    // The message does not end the function: an empty catalogue is returned, and callers must cope
    // with it.
    if (rows.empty()) BaseScene::ShowExcepMessage("数据不正确！");

    std::vector<Ref<BgData>> catalogue;
    for (const auto row : rows) {
        const Ref<BgData> goods = createGoods(row.number(ShopConfigColumn::ItemId), 1);
        // The first unknown item ends the catalogue. If the third of five rows has one, two goods
        // are returned and createGoods has shown one message.
        if (!goods) break;
        catalogue.push_back(goods);
    }
    return catalogue;
}

Ref<BgData> createGoods(int itemId, int count) {
    if (!rowAt<ItemsInfoColumn>(itemId)) {
        BaseScene::ShowExcepMessage("网络数据异常");
        return nullptr;
    }
    auto goods = make<BgData>(itemId, count);
    goods->setDataType(BgData::Kind::Item);
    return goods;
}

Ref<UIDialog> askToSpendGold(Callback<UIDialog&> onAgreed) {
    auto question = dlgDoOrCancel("需要花费一定的黄金，请确认！");
    question->addOkReleaseEvent(std::move(onAgreed));
    return question;
}

bool chargeRole(EMONEY kind, unsigned amount) {
    CGamerRole role;
    if (!role.setID(getRoleID())) {
        BaseScene::ShowExcepMessage(EXCEP_ILLEGAL_USER);
        return false;
    }
    role.reduceMoney(kind, amount);
    return true;
}

bool payForPurchase(const ResponseData& reply) {
    // Field 4 of the reply is the kind of money and field 5 the amount.
    return chargeRole(EMONEY{reply.number(4)}, reply.number(5));
}

void receiveGoods(int id, int count) {
    // Takes no money, so the charge has to be made separately.
    bag().addItems(id, count);
    BaseScene::ShowOkMessage("购买成功！");
}
