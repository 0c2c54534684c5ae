/*
 * Sets up the replay of a fight, from the first request to the start of the opening, and clears up
 * when the scene closes. A new fight takes two requests, since the reply to the first carries the
 * key of the record; a replay asks for its record straight away. The record fills the five data
 * sections, and from them one combatant is made for each occupied site and kept in
 * m_pBattleWidget, where the scene finds its figures by site. A refused or unexpected reply goes
 * straight to onBattleEnd instead, so that the close button still appears.
 */
#include "client/Classes/Scenes/Battle/BattleScene.h"

#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Battle/BattleSetup.h"
#include "client/Classes/Scenes/Battle/NuqiPanel.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace KelUtilities;

namespace {

/// The backdrops of beasts and shenbing are a quarter of the window's size.
constexpr float kBackdropScale = 4;
/// Playing an effect lowers its slot to the acting fighters' level.
constexpr int kWideEffectZ = 82;
constexpr float kShenbingTilt = 10;

// Both replies call a victory "1", but a defeat is "2" in the reply to BeginFight and "0" in the
// record, so each handler tests for its own pair.
constexpr char kWon[] = "1";
constexpr char kLostWhenBegun[] = "2";
constexpr char kLostOnRecord[] = "0";
constexpr char kPowerCaption[] = "战力：";

void preloadSounds() {
    if (!Sound::isOn()) return;

    const settings::Songs& songs = g_pConfigData->songs;
    Audio::shared().preloadMusic(songs.win);
    Audio::shared().preloadMusic(songs.lose);
    Audio::shared().preloadEffect(songs.animal);
    for (const settings::Attack& sound : songs.attacks) Audio::shared().preloadEffect(sound.attack);
}

Armature& addWideEffectSlot(Widget& field) {
    Armature& slot = createArmatureTo(field, {0, 0});
    slot.parent()->setZ(kWideEffectZ);
    return slot;
}

std::string levelAndName(const std::string& level, const std::string& name) {
    return "Lv" + level + " " + name;
}

}  // namespace

BattleScene::BattleScene(int targetId, FightMode mode, Origin origin)
    : BaseScene{"BattleScene.json", Build::InBackground}, nTargetId{targetId}, nFightMode{mode}, nBattleFrom{origin} {}

BattleScene::~BattleScene() {
    ArmatureLibrary::unloadAll();
    Texture::purgeCache();
}

// Must come before childCreator, where showNames reads the level and the name once. The power is
// read later, when the record has arrived.
void BattleScene::setEnemy(std::string level, std::string name, std::string power) {
    m_strEnemyLevel = std::move(level);
    m_strEnemyName = std::move(name);
    m_strEnemyPower = std::move(power);
}

void BattleScene::childCreator() {
    if (nFightMode == FightMode::Replay) {
        getData({GetFightRecord, nTargetId});
    } else {
        getData({BeginFight, getRoleID(), nTargetId, nFightMode});
    }

    m_pBeastBackdrop = &addBackdrop("ysdt.png", BattleSite::kBeast);
    m_pShenbingBackdrop = &addBackdrop("sbdt.jpg", BattleSite::kShenbing);
    showNames();
    addEndButton();
    preloadSounds();

    // The integer division drops what is left over below a second: an interval of 2500 gives 2
    // seconds.
    const int wholeSeconds = BattleSetup::config().interval / 1000;
    schedule({this, &BattleScene::startActionsSchedule}, static_cast<float>(wholeSeconds));
    // Each name observed here must also stand in the list in onGbClose. That list has
    // kSequenceCompleted as well, which doBattleReadyAnimation observes.
    notifications().addObserver({this, &BattleScene::onDealEvadingAndUnderattack}, kHit);
    notifications().addObserver({this, &BattleScene::onDealEvadingAndUnderattackAfterSkill}, kHitAfterSkill);
    notifications().addObserver({this, &BattleScene::onInstanceCompleted}, kInstanceCompleted);
    notifications().addObserver({this, &BattleScene::onShowEndButtonNotification}, kShowEndButton);
    notifications().addObserver({this, &BattleScene::onBattleEnd}, kBattleEnd);
}

ImageView& BattleScene::addBackdrop(const std::string& picture, int site) {
    // One level below the site's own, so that the backdrop lies behind the beast or shenbing that
    // stands there.
    auto& backdrop = getWidget().addChild(make<ImageView>(picture), BattleSetup::placeOf(site).zOrder - 1);
    backdrop.setPosition(windowCentre());
    backdrop.setVisible(false);
    autoScale(backdrop, kBackdropScale);
    return backdrop;
}

void BattleScene::showNames() {
    label("LeftNameLabel").setText(levelAndName(ToString(getRoleLevel()), getRoleName()));

    Label& enemy = label("RightNameLabel");
    // Only an encounter with an id of 1 or more is looked up in the table. Otherwise the texts
    // from setEnemy are shown, and the name, being server text, is converted first.
    if (nFightMode == FightMode::Replay || nTargetId < 1) {
        enemy.setText(levelAndName(m_strEnemyLevel, netStrToUTF8(m_strEnemyName)));
    } else {
        enemy.setText(levelAndName(ToString(getMingleiBeastLv(getRoleID(), nTargetId)),
                                   mingleiBeastGetDataStr(nTargetId, MingleiBeastInfoColumn::Name)));
    }
}

void BattleScene::showRoundAndPowers() {
    label("RoundCountLabel").setText("1 / " + ToString(m_nRoundTotal));
    label("LeftBattleCapacityLabel").setText(kPowerCaption + m_strLeftPower);
    label("RightBattleCapacityLabel")
        .setText(kPowerCaption + (m_strEnemyPower.empty() ? m_strRightPower : m_strEnemyPower));
}

// The widget "gb" only lends its position and level, and is itself made transparent and
// untouchable. The skip button starts out the same way, until showSkipAndRage and announceStart,
// or else onShowEndButtonNotification, bring it up. They find it by the name "EndButton".
void BattleScene::addEndButton() {
    Widget& close = widget("gb");
    close.setOpacity(0);
    close.setTouchable(false);

    auto& skip = getWidget().addChild(make<Button>("zdjm_ljjs.png", "zdjm_ljjs_p.png"), close.z());
    skip.setName("EndButton");
    skip.setPosition(close.position());
    skip.setAnchor({0, 0});
    skip.setOpacity(0);
    skip.setTouchable(false);
    skip.onRelease({this, &BattleScene::onEndImmediatelyReleaseEvent});
    autoScale(skip);
}

void BattleScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return onBattleEnd();

    switch (reply.code()) {
        case BeginFight: return onFightBegun(reply);
        case GetFightRecord: return onRecordArrived(reply);
        default:
            // No record will follow, and the player must still be able to leave.
            removeLoadingLayer();
            return onBattleEnd();
    }
}

void BattleScene::onFightBegun(const ResponseData& reply) {
    getData({GetFightRecord, reply.getParam(3)});
    // Any other text leaves m_bWin as it was, which is false at the start. The record's own
    // outcome may still replace this one.
    if (const std::string& outcome = reply.getParam(1); outcome == kWon || outcome == kLostWhenBegun) {
        m_bWin = outcome == kWon;
    }
}

void BattleScene::onRecordArrived(const ResponseData& reply) {
    if (const std::string& outcome = reply.getParam(3); outcome == kWon || outcome == kLostOnRecord) {
        m_bWin = outcome == kWon;
    }
    // Reads m_bWin, so it has to follow the outcome above.
    reportOutcome();

    m_strLeftPower = reply.getParam(4);
    m_strRightPower = reply.getParam(5);
    m_fighterData.DeSerialize(reply.getParamData(1));
    m_siteData.DeSerialize(reply.getParamData(2));
    m_skillData.DeSerialize(reply.getParamData(3));
    m_befireData.DeSerialize(reply.getParamData(4));
    m_roundData.DeSerialize(reply.getParamData(5));
    // Rage and round total must be set before doResourcesInit, because createNuqiPanel shows the
    // rage at once and showRoundAndPowers prints the total.
    m_nLeftNuqi = StringToInt(m_fighterData.fighterrecord.attacknuqi_begin);
    m_nRightNuqi = StringToInt(m_fighterData.fighterrecord.beattacknuqi_begin);
    m_nActionCount = m_skillData.skillrelease.size();
    // The last record gives the total: if its round is "7", the label starts at "1 / 7". Without
    // round records it stays "1 / 1".
    if (!m_roundData.roundrecord.empty()) m_nRoundTotal = StringToInt(m_roundData.roundrecord.back().round);

    doResourcesInit();
    removeLoadingLayer();
    KEL_LOG("m_actionStatus = WAITING;");
    Sound::loopMusic(g_pConfigData->songs.battle);
    doBattleReadyAnimation();
}

// After a won stage, elite stage or main task, the origin itself calls reportCommitted when it is
// done. A defeat, or a victory for Other, calls it here at once, so that the wait for the skip
// button still begins. MapButton needs neither, as the opening sees to its button.
void BattleScene::reportOutcome() const {
    if (nBattleFrom == Origin::MapButton) return;
    if (m_bWin) {
        switch (nBattleFrom) {
            case Origin::Stage: return notifications().postNotification(kStageWon);
            case Origin::EliteStage: return notifications().postNotification(kEliteStageWon);
            case Origin::MainTask: return notifications().postNotification(kMainTaskWon);
            default: break;
        }
    }
    // Nobody has anything to commit.
    reportCommitted();
}

void BattleScene::doResourcesInit() {
    // Of two records for one site, the later one holds.
    std::array<BattleNodeClass, BattleSite::kCount> nodes;
    for (const Siterecord& record : m_siteData.siterecord) {
        // A record that yields Type::None is passed over. For the others nSiteIndex is used as an
        // index unchecked, so it has to lie below BattleSite::kCount.
        BattleNodeClass node = BattleSetup::nodeOf(record);
        if (node.nType != BattleNodeClass::Type::None) nodes[node.nSiteIndex] = std::move(node);
    }
    prepareFigures(nodes);
    for (const BattleNodeClass& node : nodes) {
        // An empty model marks an empty site, whose entry in m_pBattleWidget stays null.
        if (!node.strModel.empty()) addBattleArmatureWidget(node);
    }

    m_pOneSideSkillArmature = &addWideEffectSlot(getWidget());
    m_pFullScreenSkillArmature = &addWideEffectSlot(getWidget());
    for (const Skillrelease& action : m_skillData.skillrelease) {
        Combatant::addArmatureFiles(BattleSetup::effectModel(StringToInt(action.skillid)));
    }
    showRoundAndPowers();
}

/// The figures and effects are read side by side, before the first of them is made.
void BattleScene::prepareFigures(std::span<const BattleNodeClass> nodes) const {
    std::vector<std::string> models;
    for (const BattleNodeClass& node : nodes) {
        if (node.strModel.empty()) continue;
        models.push_back(node.strModel);
        models.push_back(node.strBackModel);
    }
    for (const Skillrelease& action : m_skillData.skillrelease) {
        models.push_back(BattleSetup::effectModel(StringToInt(action.skillid)));
    }
    prepareArmatures(models);
}

void BattleScene::addBattleArmatureWidget(const BattleNodeClass& node) {
    Combatant& combatant = getWidget().add<Combatant>(node);
    combatant.getArmaturePtr()->onMovement({this, &BattleScene::onBattleWidgetEvent});
    m_pBattleWidget[combatant.site()] = &combatant;
    if (BattleSite::isBeast(combatant.site())) createNuqiPanel(node.nSide);
    if (!BattleSite::isShenbing(combatant.site())) return;

    combatant.getArmaturePtr()->setRotation(kShenbingTilt * BattleSite::getOwnScaleSide(combatant.site()));
    // A shenbing on either side hides both pictures.
    widget("Left_shenbing_ImageView").setVisible(false);
    widget("Right_shenbing_ImageView").setVisible(false);
}

void BattleScene::createNuqiPanel(Side side) {
    // The reference lets the new panel be stored in its member before refreshNuqiPanel runs, which
    // does nothing while that member is null.
    NuqiPanel*& panel = side == Side::Left ? m_pLeftNuqiPanel : m_pRightNuqiPanel;
    panel = &getWidget().add<NuqiPanel>(side);
    refreshNuqiPanel(side);
}

BattleScene::Combatant* BattleScene::combatantAt(int site) const {
    return BattleSite::exists(site) ? m_pBattleWidget[site] : nullptr;
}

// Null for a beast or shenbing too, even when one stands there. Changes of life and buffs go
// through here and so pass those over.
BattleScene::Combatant* BattleScene::fighterAt(int site) const {
    return BattleSite::isFighter(site) ? m_pBattleWidget[site] : nullptr;
}

// Delayed posts, such as kShowEndButton, may still be due when the scene closes, so its observers
// have to go. kSequenceCompleted may have been removed at Begin already, or never added if no
// record came.
void BattleScene::onGbClose() {
    for (const char* name :
         {kSequenceCompleted, kHit, kHitAfterSkill, kInstanceCompleted, kShowEndButton, kBattleEnd}) {
        notifications().removeObserver(this, name);
    }
    Sound::loopMusic(g_pConfigData->songs.background);
    removeBattleArmature();
}

// Reads the model names from the combatants, so it must run while they still exist.
void BattleScene::removeBattleArmature() {
    for (const Combatant* combatant : m_pBattleWidget) {
        if (combatant) removeArmature(combatant->m_battleNode.strModel);
    }
    for (const Skillrelease& action : m_skillData.skillrelease) {
        removeArmature(BattleSetup::effectModel(StringToInt(action.skillid)));
    }
}
