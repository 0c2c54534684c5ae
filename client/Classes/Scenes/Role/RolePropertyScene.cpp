/*
 * Builds the role screen and routes each reply to the handler that updates it. childCreator fills
 * the labels, creates the slots, the bag list and the meridian tab, and opens on the attributes.
 * Wearing, taking off and strengthening only send a request; the local data changes when the
 * matching reply reaches onProcessNetworkData. The attribute labels are gathered once and
 * rewritten from newly combined attributes when they have to be current.
 */
#include "client/Classes/Scenes/Role/RolePropertyScene.h"

#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Ladder/tianti_InfoData.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kMeridiansLevel = 6;

/// In the order of `kFightAttributes`.
constexpr std::array kValueLabels{
    "Labelshengmingshu", "Labelwaigongshu",   "Labelneigongshu",  "Labelwaifangshu", "Labelneifangshu",
    "Labelmingzhongshu", "Labelshanbivalue",  "Labelbaojishu",    "Labelremxingshu", "Labelsudushu",
    "Labelpofangshu",    "Labeljianshangshu", "Labelfanshangshu", "Labelhuixueshu",  "Labelzengshangshu",
};
// loadPropertyDetail reads both arrays with one index, so a label too many would run past the
// attributes.
static_assert(kValueLabels.size() == kFightAttributes.size());

}  // namespace

void RolePropertyScene::childCreator() {
    initSysEquipData();
    label("LabelRoelName").setText(getRoleName());
    label("LabelRoelLv").setText(format("Lv%d", getRoleLevel()));
    label("LabelRoelEquipName").setText(getRoleJobNameFromExternID(getRoleID()));
    image("ImageViewRole").setPicture(getRoleFullImgFromExternID(getRoleID()));
    image("ImageViewRole").onTap({this, &RolePropertyScene::onFullImgRelease});
    initPropertyDetail();

    for (const char* name : {"ButtonRoleGenGu", "Button_Skill", "Button_Jingjie"}) widget(name).setVisible(false);
    button("ButtonProperty").onRelease({this, &RolePropertyScene::roleProperDisplay});
    button("ButtonJingMai").onRelease({this, &RolePropertyScene::roleJingMaiDisplay});
    // Below level 6 only the button is withheld; initMeridians still runs and sets up the tab's
    // widgets.
    button("ButtonJingMai").setVisible(getRoleLevel() >= kMeridiansLevel);
    roleProperDisplay();

    // This creates nothing while the worn equipment is unknown; onEquipmentData calls it again
    // after a reply.
    createRoleEquipList();
    createEquipList();
    createEquipDetail();
    initMeridians();

    if (!m_equipReader.getRoleDressData()) getData({GetTianTiInfo});
    doNewBieGuideAStep(false, GuideStep::SelectSlot);
    doNewBieGuideAStep(false, GuideStep::OpenMeridians);
}

void RolePropertyScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // A refused request ends here, so local equipment, levels and money stay as they were.
    if (showIfRefused(reply)) return;

    switch (reply.code()) {
        case GetBackPack:
        case GetEquipInfo:
        case GetRoleDressEqeuip: return onEquipmentData(reply);
        case InRoleEqeuip: loadEquip(); return doNewBieGuideNextStep(GuideStep::OpenRoleForMeridians);
        case OutRoleEqeuip: return UnLoadEquip();
        case UpdateMeridians: return meridiansNetData(reply);
        case GetTianTiInfo: return onLadderInfo(reply);
        case GetMeridiansInfo:
            if (m_userReader.doAll(reply, reply.code())) showMeridiansRoleData();
            return;
        default: return removeLoadingLayer();
    }
}

// Call this once: a second run would append another 15 pointers, and loadPropertyDetail would then
// index past the end of kFightAttributes.
void RolePropertyScene::initPropertyDetail() {
    for (const char* name : kValueLabels) m_valueLabels.push_back(&label(name));
    loadPropertyDetail();
}

void RolePropertyScene::loadPropertyDetail() {
    const CRoleCombAttri attributes{getRoleID()};
    for (std::size_t i = 0; i < m_valueLabels.size(); ++i) {
        m_valueLabels[i]->setText(attributes.getAttriData(kFightAttributes[i]));
    }
    label("Labeljingjieshu").setText(getRoleTaoismName());
}

void RolePropertyScene::showTab(bool meridians) {
    widget("PanelProperty").setVisible(!meridians);
    widget("PanelJingMai").setVisible(meridians);
    button("ButtonProperty").setPressedLook(!meridians);
    button("ButtonJingMai").setPressedLook(meridians);
    // One mark serves both tabs by moving onto the button of the open one.
    widget("ImageView_Zz").setPosition(button(meridians ? "ButtonJingMai" : "ButtonProperty").position());
}

void RolePropertyScene::roleJingMaiDisplay() {
    showTab(true);
    doNewBieGuideAStep(false, GuideStep::StrengthenMeridian);
}

void RolePropertyScene::onEquipmentData(const ResponseData& reply) {
    // A true result leaves the screen as it is; the rebuild happens on a reply for which this is
    // false. Slots that already exist are kept by createRoleEquipList.
    if (m_equipReader.onGetAllEquipData(reply)) return;
    createRoleEquipList();
    loadPropertyDetail();
    removeLoadingLayer();
}

void RolePropertyScene::onLadderInfo(const ResponseData& reply) {
    // A reply that cannot be parsed leaves the ranking label untouched, but the loading layer goes
    // either way.
    if (tianti_InfoData ladder; ladder.DeSerialize(reply.getParamStr(1))) {
        label("Labeljingjipaimingshu").setText(ladder.roletianti.cur_ranking);
    }
    removeLoadingLayer();
}
