// The meridian tab of the role screen.

#include <algorithm>

#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/RoleFeedback.h"
#include "client/Classes/Scenes/Role/RolePropertyScene.h"
#include "client/KelData/KelUtilities/CConverString.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"

using namespace engine;

namespace {

// Added to a meridian's number to make its widget's tag: 10003 is meridian 3, and
// showMerdiansDetail subtracts it again.
constexpr int kPointTagBase = 10000;
constexpr int kPercentPerLevel = 5;
constexpr int kHighestTarget = 120;
constexpr int kSuitCount = 12;

/// What the names of a meridian's widgets begin with.
std::string stemOf(int meridian) {
    constexpr const char* kStems[kMeridianCount] = {"DU",     "REN",     "CHONG",    "DAI",
                                                    "YINWEI", "YANGWEI", "YINGQIAO", "YANGQIAO"};
    // Meridians count from 1, the array from 0. The number has to lie between 1 and
    // kMeridianCount; 1 gives "DU", from which callers build names such as "DUNum_Label".
    return kStems[meridian - 1];
}

int levelOf(int meridian) {
    // The level is read from the role's record on each call, so it is current right after
    // setLevel. A negative one counts as 0.
    return std::clamp(CRoleMeridians{getRoleID()}.level(meridian), 0, kRateUnit);
}

int suitLevel() {
    return CRoleMeridians{getRoleID()}.getMeridiansSuitLv();
}

}  // namespace

void RolePropertyScene::initMeridians() {
    for (int meridian = 1; meridian <= kMeridianCount; ++meridian) {
        Widget& point = widget(stemOf(meridian) + "_ImageView");
        point.setTag(kPointTagBase + meridian);
        point.onTap({this, &RolePropertyScene::showMerdiansDetail});
    }
    label("Upper_Label").setText(getRoleTaoismParam(TaoismInfoColumn::WuhunLimit));
    label("dangqianyinliang_Label").setText(heldMoneyText(EMONEY::Silver));
    button("Minus_Button").onRelease({this, &RolePropertyScene::reduceMeridiansLv});
    button("Plus_Button").onRelease({this, &RolePropertyScene::addMeridiansLv});
    button("JingMaiLevelSet_Button").onRelease({this, &RolePropertyScene::showMeridiansSuitDetail});
    button("Strengthen_Button").onRelease({this, &RolePropertyScene::meridiansStrengthen});

    // When the call returns true, the drawing is left to the GetMeridiansInfo reply; otherwise the
    // local record is shown at once.
    if (!UDataReader::getOneUserRecord(m_userReader, GetMeridiansInfo, getRoleID(), false)) showMeridiansRoleData();
}

void RolePropertyScene::showMeridiansRoleData() {
    // The targets start at the present levels, so the first press of plus or minus moves them to
    // one above.
    for (int meridian = 1; meridian <= kMeridianCount; ++meridian) m_targetLevels[meridian] = levelOf(meridian);
    showMeridiansAreaLeft();
    showMeridiansAreaPointEffect();
}

void RolePropertyScene::showMeridiansAreaLeft() {
    for (int meridian = 1; meridian <= kMeridianCount; ++meridian) {
        label(stemOf(meridian) + "Num_Label").setText(levelOf(meridian));
    }
    label("WearLevel_Label").setText(suitLevel());
    label("PremiumPackage_Label").setText(getRoleTaoismParam(TaoismInfoColumn::WuhunLimit));
}

void RolePropertyScene::showMeridiansAreaPointEffect() {
    // The chance and the silver cost are looked up by the present level, so they describe the next
    // step and not the way to the chosen target.
    const int level = levelOf(m_meridian);
    const int site = meridiansInfoGetDataParam(m_meridian, MeridiansInfoColumn::EffectEquipType);
    const std::string siteName = itemGetTypeDataStr(ItemType::Equipment, site, ItemTypeColumn::ItemTypeName);
    const int chance = meridiansLevelGetDataParam(level, MeridiansLevelColumn::UpgradeRate);

    label("DU_Label").setText(meridiansInfoGetDataStr(m_meridian, MeridiansInfoColumn::Name));
    label("CurrentLevelNum_Label").setText(level);
    label("Label_Equipment1").setText(siteName);
    label("Label_Equipment2").setText(siteName);
    // The bonus now and after one more level: level 7 shows 35 and 40.
    label("BasicpropertiesNum_Label_1").setText(level * kPercentPerLevel);
    label("BasicpropertiesNum_Label_2").setText((level + 1) * kPercentPerLevel);
    label("SuccessrateNum_Label").setText(CConverString::rateConverPerCent(chance));
    label("SilverConsumeNum_Label").setText(meridiansLevelGetDataParam(level, MeridiansLevelColumn::SilverExpend));
    label("AllStrengthenNum_Label").setText(m_targetLevels[m_meridian]);
    label("dangqianyinliang_Label").setText(heldMoneyText(EMONEY::Silver));

    widget("ImageView_jmxz").setPosition(widget(stemOf(m_meridian) + "_ImageView").position());
    // The suit table and the meridian's details take each other's place, so tapping a point also
    // leads back from the suits.
    widget("Panel_whtzxg").setVisible(false);
    widget("Paneldumai").setVisible(true);
}

void RolePropertyScene::showMerdiansDetail(Widget& point) {
    // The tag was set in initMeridians, so this handler fits only the widgets that were tagged
    // there.
    m_meridian = point.tag() - kPointTagBase;
    showMeridiansAreaPointEffect();
}

void RolePropertyScene::showMeridiansSuitDetail() {
    widget("Panel_whtzxg").setVisible(true);
    widget("Paneldumai").setVisible(false);

    for (int suit = 1; suit <= kSuitCount; ++suit) {
        const auto row = rowAt<MeridiansSuitColumn>(suit);
        // The widgets of a suit share its number as a suffix, so suit 3 fills
        // "WuhunSetEffect_Label_3" and its neighbours.
        const std::string number = std::to_string(suit);
        const int level = row.number(MeridiansSuitColumn::MeridiansSuitLv);
        label("WuhunSetLevelActivation_Label_" + number).setText(level);
        label("WuhunSetEffect_Label_" + number)
            .setText(getAttriCombName(row.number(MeridiansSuitColumn::AddAttirCombineId)));
        label("PercentageEffect_Label_" + number)
            .setText(CConverString::rateConverPerCentAffixPercent(row.number(MeridiansSuitColumn::AddAttirPercent)));

        for (const char* stem : {"WuhunSetLevelActivation_Label_", "WuhunSetEffect_Label_", "PercentageEffect_Label_",
                                 "Activated_Label_", "Label_Level_", "Label_"}) {
            // A suit turns green once the role's suit level reaches the one it requires: at suit
            // level 20, a suit for 20 is green and one for 30 grey.
            label(stem + number).setColor(suitLevel() >= level ? TextColor::Green : TextColor::Grey);
        }
    }
}

void RolePropertyScene::addMeridiansLv() {
    // The target stops rising at 120; the check that follows also rewrites the label.
    if (m_targetLevels[m_meridian] < kHighestTarget) ++m_targetLevels[m_meridian];
    checkMeridiansStrengthenLevel();
}

void RolePropertyScene::reduceMeridiansLv() {
    // No lower limit is needed here because the check below restores it: at level 10, a target of
    // 11 drops to 10 and is put back to 11.
    --m_targetLevels[m_meridian];
    checkMeridiansStrengthenLevel();
}

void RolePropertyScene::checkMeridiansStrengthenLevel() {
    int& target = m_targetLevels[m_meridian];
    // A target is kept at least one above the present level, which also moves it on after a
    // successful strengthening.
    target = std::max(target, levelOf(m_meridian) + 1);
    label("AllStrengthenNum_Label").setText(target);
}

void RolePropertyScene::meridiansStrengthen() {
    // The chosen target is not sent. Level and silver stay as they are until meridiansNetData
    // handles the reply.
    getData({UpdateMeridians, m_meridian});
}

void RolePropertyScene::meridiansNetData(const ResponseData& reply) {
    // The number becomes an index into m_targetLevels and, through stemOf, into the widget names,
    // so one outside the range is dropped before anything changes.
    if (reply.number(2) < 1 || reply.number(2) > kMeridianCount) return;

    // The details follow the meridian in the reply, even if another point was tapped since the
    // request.
    m_meridian = reply.number(2);
    // Taken before setLevel, so that the comparison at the end shows what the new level added.
    const CRoleCombAttri before{getRoleID()};
    CRoleMeridians{getRoleID()}.setLevel(m_meridian, reply.number(3));
    // The values 3, 11 and 500 set meridian 3 to level 11 and take 500 silver. Both happen before
    // the labels are redrawn, since those read the level and the silver held.
    reduceRoleMoney(getRoleID(), EMONEY::Silver, reply.number(4));

    checkMeridiansStrengthenLevel();
    showMeridiansAreaLeft();
    showMeridiansAreaPointEffect();
    // The other tab returns to the attributes, since a piece that it describes would show the old bonus.
    onFullImgRelease();
    showRoleAttriInc(CRoleCombAttri{getRoleID()}, before);

    Sound::playEffect(g_pConfigData->songs.promotion);
    doNewBieGuideNextStep(GuideStep::TalkToTamer);
}
