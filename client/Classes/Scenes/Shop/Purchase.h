#pragma once

// What the shops have in common.

#include <vector>

#include "client/Classes/DataStructs/BgData.h"
#include "client/KelData/Controls/UIDialog.h"

class ResponseData;

/// A shop's goods in the order of the catalogue, as far as their items exist. Tells the player what is wrong with it.
std::vector<engine::Ref<BgData>> catalogueOf(int shopType);
/// Null, with a message, for an id that is no item.
engine::Ref<BgData> createGoods(int itemId, int count);

engine::Ref<UIDialog> askToSpendGold(engine::Callback<UIDialog&> onAgreed);
/// Takes what the server has charged. False, with a message, when there is no role to take it from.
bool chargeRole(EMONEY kind, unsigned amount);
/// The same for the price in the reply to a purchase.
bool payForPurchase(const ResponseData& reply);
/// Puts the goods into the bag and says so.
void receiveGoods(int id, int count);
