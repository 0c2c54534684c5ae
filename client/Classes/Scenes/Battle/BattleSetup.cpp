/*
 * Turns a battle record into a combatant's node and answers lookups in the battle settings. nodeOf
 * settles the type first, then place and scale from the site, then the looks from the game's
 * tables, and for a fighter its name, hit points and strike times. The order matters, since later
 * steps read what earlier ones stored in the node. No state is kept here between calls; the
 * settings are read through g_pConfigData each time.
 */
#include "client/Classes/Scenes/Battle/BattleSetup.h"

#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/DataStructs/VipData.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"

using namespace engine;
using namespace KelUtilities;

namespace BattleSetup {
namespace {

using Type = BattleNodeClass::Type;

template <class Entry>
Entry entryOf(const std::vector<Entry>& entries, int index) {
    // Only the upper bound is tested, so an index must not be negative. With six entries, index 6
    // gives an empty entry.
    return index < std::ssize(entries) ? entries[index] : Entry{};
}

// The site outranks the recorded type: a beast's or shenbing's place decides by itself, and the
// type is read only for the rest. A fighter's type on a site that is no fighter's place gives
// None.
Type typeOf(const Siterecord& record) {
    const int site = recordedSite(record.site);
    if (BattleSite::isBeast(site)) return Type::Beast;
    if (BattleSite::isShenbing(site)) return Type::Shenbing;

    const Type type{StringToInt(record.type)};
    const bool fights = type == Type::Role || type == Type::Partner || type == Type::Monster;
    return fights && BattleSite::isFighter(site) ? type : Type::None;
}

void dressRole(BattleNodeClass& node, int job) {
    // Gold depends on the VIP level of the player at this device, so it can apply only to the left
    // side.
    node.nameColor = node.nSide == BattleSideEnum::Left && getVipLv() > 0 ? TextColor::Gold : TextColor::White;
    node.strProfessionIcon = getRoleProfessionIconFromProfessionID(job);
    node.strModel = getRoleModelFromProfessionID(job);
    KEL_LOG("role m_battleNodes[nPos].strModel:''%s", node.strModel.c_str());
}

void dressPartner(BattleNodeClass& node, int kind) {
    node.nameColor = getPartnerQualityColor(kind);
    node.strProfessionIcon = getPartnerProfessionIcon(kind);
    node.strModel = getPartnerModel(kind);
    KEL_LOG("partner m_battleNodes[nPos].strModel:''%s", node.strModel.c_str());
}

void dressMonster(BattleNodeClass& node, int kind) {
    node.nameColor = qualityColor(monsterGetDataParm(kind, MonsterInfoColumn::Quality));
    node.strProfessionIcon = getRoleProfessionIconFromProfessionID(kind);
    node.strModel = monsterGetDataStr(kind, MonsterInfoColumn::Model);
    KEL_LOG("enemy m_battleNodes[nPos].strModel:''%s", node.strModel.c_str());
}

void dressBeast(BattleNodeClass& node, int kind) {
    node.strModel = getAnimalModelFromProfessionID(kind);
    KEL_LOG("animal m_battleNodes[nPos].strModel:''%s", node.strModel.c_str());
}

void dressShenbing(BattleNodeClass& node, int kind) {
    node.strModel = shenbingGetModel(kind);
    KEL_LOG("shenbing m_battleNodes[nPos].strModel:''%s", node.strModel.c_str());
}

void dress(BattleNodeClass& node, int id) {
    switch (node.nType) {
        case Type::Role: return dressRole(node, id);
        case Type::Partner: return dressPartner(node, id);
        case Type::Monster: return dressMonster(node, id);
        case Type::Beast: return dressBeast(node, id);
        case Type::Shenbing: return dressShenbing(node, id);
        case Type::None: return;
    }
}

void describeFighter(BattleNodeClass& node, const Siterecord& record) {
    node.strShadowImage = BattleArmatureWidget::kShadowPicture;
    node.strName = netStrToUTF8(record.name);
    node.nHp = StringToInt(record.hp_begin);
    node.nMaxHp = StringToInt(record.hp_max);

    // The times are looked up by model, so strModel must be final before this runs.
    const ModelConfig times = g_getModelConfigStructFromModelName(node.strModel);
    node.attack_reach_ms = static_cast<int>(times.attackReachMs);
    node.skill_attack_reach_ms = static_cast<int>(times.skillAttackReachMs);
}

}  // namespace

const settings::Battle& config() {
    return g_pConfigData->battle;
}

settings::Role placeOf(int site) {
    return entryOf(config().roles, site);
}

settings::ReadyAnimation openingStep(int step) {
    return entryOf(config().readyAnimations, step);
}

Vec2 homeOf(int site) {
    const settings::Role place = placeOf(site);
    return autoPoint(Vec2{place.posX, place.posY});
}

BattleNodeClass nodeOf(const Siterecord& record) {
    BattleNodeClass node;
    node.nType = typeOf(record);
    // Leaving here keeps a site outside the battlefield from being used as an index into the
    // settings below.
    if (node.nType == Type::None) return node;

    const int site = recordedSite(record.site);
    node.nSiteIndex = site;
    node.nSide = BattleSite::sideOf(site);
    node.nZOrder = placeOf(site).zOrder;
    // The setting is a percentage: 80 in a window with a vertical factor of 1.5 gives 80 * 1.5 /
    // 100 = 1.2.
    node.fScale = static_cast<float>(placeOf(site).scale) * windowFactors().y / 100;
    node.ptPosition = homeOf(site);
    // Moves the start outwards by half the window's width. In a window 1280 wide, a left fighter
    // whose home is x = 300 starts at 300 - 640 = -340, and homeOf still gives the place to come
    // in to.
    if (node.nType != Type::Shenbing) node.ptPosition.x += windowCentre().x * BattleSite::getOwnScaleSide(site);

    dress(node, StringToInt(record.id));
    // Comes after dress, which would overwrite the test model, and before describeFighter, so that
    // the strike times belong to the model shown.
    if (config().testSwitch) node.strModel = placeOf(site).testModel;
    if (BattleSite::isFighter(site)) describeFighter(node, record);
    return node;
}

std::string effectModel(int skillId) {
    return config().testSwitch ? config().testSkillModel : getSkillModel(skillId);
}

// Hangs on the same switch as effectModel, so a test effect is lowered by its own amount and not
// by the skill's.
int effectDrop(int skillId) {
    return config().testSwitch ? config().testSkillCoord : getSkillCoordValue(skillId);
}

}  // namespace BattleSetup
