/*
 * Reads the house and maid levels from the signed-in role's record and draws the maid, whose level
 * is the key of her row in the info table.
 */
#include "client/Classes/Scenes/House/Household.h"

#include "client/Classes/Common/Database/TableReaders.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Label.h"

using namespace engine;

namespace Household {

int houseLevel() {
    return GetMaiduUserDataParam(getRoleID(), MaidColumn::HouseLv);
}

int maidLevel() {
    return GetMaiduUserDataParam(getRoleID(), MaidColumn::Lv);
}

void showMaid(ImageView& picture, Label& name) {
    const auto maid = rowAt<MaidInfoColumn>(maidLevel());
    if (!maid) return;
    picture.setPicture(maid.text(MaidInfoColumn::Pic));
    // The colour scale is one step ahead of the stored quality: quality 2 is drawn with colour 3.
    name.setText(maid.text(MaidInfoColumn::Name), qualityColor(maid.number(MaidInfoColumn::Quality) + 1));
}

}  // namespace Household
