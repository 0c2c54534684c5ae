/*
 * Loads the formation and carries each change through the server. The screen is filled once the
 * skill records of the role's partners are at hand, either at once or after a reply. A drag ends
 * in requestChange, which notes the method and stops the figures from taking touches. The reply is
 * matched with that note, then applied to the stored data and the figures. Whatever the outcome,
 * revertMatrix then settles the figures and touches are enabled again, so the formation changes
 * only on the server's word.
 */
#include "client/Classes/Scenes/Formation/PrepareForWarScene.h"

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"

using namespace engine;

namespace {

// Guards positions that come from a beast's data or a reply before they are used as an index.
bool isPosition(int position) {
    return position >= 0 && position < kMatrixPositions;
}

}  // namespace

PrepareForWarScene::PrepareForWarScene(std::string layout) : BaseScene{std::move(layout), Build::InBackground} {}

// When initData gives false, refreshUI is not called here. It follows from onProcessNetworkData
// once the records have arrived, or not at all if the role has no roster.
void PrepareForWarScene::childCreator() {
    initUI();
    if (initData()) refreshUI();
}

void PrepareForWarScene::initUI() {
    widget("ScrollView_liebiao").setVisible(false);
    createAnimalList();
    createPartnerList();
    initMatrix();

    button("Button_xia_qiehuan").onRelease({this, &PrepareForWarScene::switchListRelease});
    button("Button_xiangyoufan").onTap({this, &PrepareForWarScene::buttonToRightRelease});
    button("Button_xiangzuofan").onTap({this, &PrepareForWarScene::buttonToLeftRelease});
}

// True means that nothing has to be awaited. Empty places (0) and partners whose skill row is
// already stored are left out, and a request is made just for the others.
bool PrepareForWarScene::initData() {
    const auto roster = rowOrLog<PartnerRecordeColumn>(getRoleID(), "roleid error! roleid:%d");
    if (!roster) {
        removeLoadingLayer();
        return false;
    }
    std::vector<int> missing =
        nonZeroNumbers(roster, PartnerRecordeColumn::InwarPartner1, PartnerRecordeColumn::Site10);
    std::erase_if(missing, [](int id) { return static_cast<bool>(rowAt<PartnerSkillColumn>(id)); });
    return missing.empty() || !UDataReader::getSomeUserRecords(m_userDataReader, GetPartnerSkills, missing);
}

// loadMatrix must come before loadOtherInfo, because the bonuses are compared with the lead
// position that it reads.
void PrepareForWarScene::refreshUI() {
    loadAnimalList();
    loadPartnerList();
    loadMatrix();
    loadOtherInfo();
    removeLoadingLayer();
}

void PrepareForWarScene::loadOtherInfo() {
    markCellsInWar();
    if (const int beast = getAnimalsDataParam(AnimalRoleColumn::AnimalInwar)) showBonuses(RoleAnimal{beast});

    label("Label_zhandouli").setText(getTotalCombat(getRoleID()));
    label("Label_zhandouli").setColor(TextColor::Red);
    label("Label_renshuNO").setText(format("%d/%d", getInwarPartnerNum(), kMatrixPositions));
    for (const char* name : {"Label_renshuNO", "Label_shangzhenrenshu", "Label_tuozhuai"}) {
        label(name).setColor(TextColor::Orange);
    }
}

void PrepareForWarScene::showBonuses(const RoleAnimal& beast) {
    const int leadPosition = beast.getDataParam(AnimalColumn::MatrixPos);
    if (!isPosition(leadPosition)) return;

    const bool active = leadPosition == m_nRolePos;
    widget("ImageView_mfz").setVisible(!active);
    for (int slot = 1; slot <= kAnimalBonusSlots; ++slot) {
        // The bonuses start at the beast's lead position and wrap round. With three positions and
        // a lead position of 2, slot 1 is shown at 2 and slot 2 at 0.
        Label& bonus = *m_pJiachengLabel[(leadPosition + slot - 1) % kMatrixPositions];
        bonus.setText(format("%s%s+%d", slot == 1 ? "限主角 " : "", beast.getMatrixAttriTypeName(slot).c_str(),
                             beast.getMatrixAddValue(slot)));
        bonus.setColor(active ? TextColor::Peach : TextColor::White);
        bonus.setVisible(true);
    }
}

// While m_pendingMethod is not 0, cellLongRelease starts no new drag either, so one change at a
// time is under way.
void PrepareForWarScene::requestChange(const urlParams& request) {
    m_pendingMethod = request.GetMethodParam();
    setModelsTouchable(false);
    getData(request);
}

void PrepareForWarScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    const bool refused = showIfRefused(reply);
    // The note is cleared before anything else, so a refused change does not block the next one.
    // With no change pending, the only reply of use is the one with the partner skills.
    const int asked = std::exchange(m_pendingMethod, 0);
    if (asked == 0) {
        if (refused || reply.code() != GetPartnerSkills) return removeLoadingLayer();
        if (m_userDataReader.doAll(reply, reply.code())) refreshUI();
        return;
    }

    if (!refused && reply.code() == asked && applyChange(reply)) loadOtherInfo();
    // Runs after success and failure alike. It also removes a dragged figure that found no place,
    // before setModelsTouchable could register it again.
    revertMatrix();
    setModelsTouchable(true);
}

bool PrepareForWarScene::applyChange(const ResponseData& reply) {
    switch (reply.code()) {
        case SetInWar: return onPartnerSet(reply);
        case ExchangeWarPos: return onPositionsExchanged(reply);
        case SetAnimalWar: return onAnimalSet(reply);
        default: return false;
    }
}

bool PrepareForWarScene::onPartnerSet(const ResponseData& reply) {
    const bool intoWar = reply.number(2) != 0;
    const int order = reply.number(3);
    // The reply must fit the drag: the same war order, and a figure held in m_pMoveModel exactly
    // when a partner joins. matrixDragRelease clears that figure before it sends a partner away.
    if (order != getPartnerWarOrder(m_nWarPos) || intoWar != static_cast<bool>(m_pMoveModel)) return false;

    // The partners' columns follow RolePos in war order, and 0 marks an empty place.
    setPartnersDataParm(PartnerRecordeColumn::RolePos + order, intoWar ? reply.number(1) : 0);
    if (intoWar) {
        releaseDockPartnerImg(m_nWarPos);
    } else {
        standAt(nullptr, m_nWarPos);
    }
    ShowOkMessage(intoWar ? "设置门客出战成功！" : "取消门客出战成功！");
    return true;
}

bool PrepareForWarScene::onPositionsExchanged(const ResponseData& reply) {
    if (!isPosition(reply.number(1))) return false;

    m_nRolePos = reply.number(1);
    setPartnersDataParm(PartnerRecordeColumn::RolePos, m_nRolePos);
    setPartnersDataParm(PartnerRecordeColumn::InwarPartner1, reply.number(2));
    setPartnersDataParm(PartnerRecordeColumn::InwarPartner2, reply.number(3));
    // These are the same figures in a new order, so the whole array is taken over. standAt would
    // remove the figure that stood at each place.
    m_pMatrixModel = std::exchange(m_pNewMatrix, {});
    ShowOkMessage("更改出战位置成功！");
    return true;
}

bool PrepareForWarScene::onAnimalSet(const ResponseData& reply) {
    RoleAnimals{getRoleID()}.setWarAnimal(reply.number(1));
    // Emptying m_pMoveModel hands the figure to the slot, so the revertMatrix that follows does
    // not remove it.
    standInBeastSlot(std::exchange(m_pMoveModel, nullptr));
    ShowOkMessage("设置神兽出战成功！");
    return true;
}
