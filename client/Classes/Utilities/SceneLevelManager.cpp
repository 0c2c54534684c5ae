/*
 * Opens and closes screens by the level of their layout file. `runThisScene` looks the level up in
 * a map that the constructor fills, and `place` then pushes, pops or replaces until the screen
 * lies at that level. `m_slots` mirrors the director's stack with one file name per scene, so both
 * must change together; a scene pushed or popped past this class would put them out of step.
 */
#include "client/Classes/Utilities/SceneLevelManager.h"

#include "client/KelData/KelUtilities/KelLog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

const std::string kFiller = "DummyScene";

constexpr const char* kRoots[] = {"zhanghaodenglu.json", "zjm01.json"};

constexpr const char* kFeatures[] = {
    "zjsx.json",
    "RoleProperty_1.json",
    "xlsx.json",
    "yssx1_1.json",
    "Backpack.json",
    "shop_1.json",
    "RoleSkill_1.json",
    "PrepareForWar.json",
    "fuben.json",
    "fubenchangjing.json",
    "house_1.json",
    "HeroesCapture_1.json",
    "LoginCreateRole.json",
    "wulin_1.json",
    "mail_1.json",
    "vip.json",
    "tianti.json",
    "gqboss_1.json",
    "EndlessChallenges.json",
    "fuwuqidenglu_1.json",
};

constexpr const char* kSubFeatures[] = {
    "PartnerConsolidation.json",
    "daoxinjiemian.json",
    "SevenCeremony_1.json",
    "richangrenwu_1.json",
    "taoismBuy_1.json",
    "OnlineAwards_1.json",
    "WorldMap.json",
    "PartnerSkill_1.json",
    "BattleScene.json",
    "hall_1.json",
    "goldIngotTree_1.json",
    "maid_house_1.json",
    "maid_upgrade_1.json",
    "house_upgrade_1.json",
    "recharge_1.json",
    "cohuqian_1.json",
    "moneyTree_1.json",
    "shangchengjiemian.json",
    "zhuangbeidazao_1.json",
    "dakongxiangqian_1.json",
    "djhc_1.json",
};

}  // namespace

SceneLevelManager& SceneLevelManager::sharedSceneLevelManager() {
    static SceneLevelManager manager;
    return manager;
}

SceneLevelManager::SceneLevelManager() {
    for (const char* file : kRoots) setSceneLevelInfo(file, LEVEL_1);
    for (const char* file : kFeatures) setSceneLevelInfo(file, LEVEL_2);
    for (const char* file : kSubFeatures) setSceneLevelInfo(file, LEVEL_3);
}

SceneLevelManager::Level SceneLevelManager::getSceneLevelInfo(const std::string& file) const {
    const auto found = m_levels.find(file);
    return found == m_levels.end() ? Unknown : found->second;
}

void SceneLevelManager::runThisScene(const Ref<Scene>& scene, const std::string& file) {
    KEL_LOG("switch (nCurrentScenelevel)");
    if (const Level level = getSceneLevelInfo(file); level == Unknown) {
        KEL_LOG("Can't find this scene!!! Please check the resources define.");
    } else {
        // The levels count from 0, as indices into `m_slots`, while the log counts from 1.
        KEL_LOG("\tcase LEVEL_%d:", level + 1);
        place(scene, file, level);
    }
    logSlots();
}

void SceneLevelManager::popScene() {
    if (m_slots.empty()) return;
    pop();
    // Removes the filler below a closed screen, so that the player does not land on an empty
    // scene: with zjm01.json, a filler and BattleScene.json, one call leaves zjm01.json.
    if (getCurrentSceneName() == kFiller) pop();
}

void SceneLevelManager::place(const Ref<Scene>& scene, const std::string& file, std::size_t level) {
    while (m_slots.size() < level) push(make<Scene>(), kFiller);
    // From zjm01.json alone, BattleScene.json at index 2 gets one filler at index 1 and is pushed
    // here.
    if (m_slots.size() == level) return push(scene, file);

    while (m_slots.size() > level + 1) pop();
    // The slot at `level` exists by now, and its scene is replaced instead of covered:
    // Backpack.json opened over three scenes pops one and takes the second slot.
    m_slots.back() = file;
    Director::shared().replaceScene(scene);
}

void SceneLevelManager::push(const Ref<Scene>& scene, const std::string& file) {
    m_slots.push_back(file);
    Director::shared().pushScene(scene);
}

// Needs a slot to remove; `popScene` and `place` look at the depth first.
void SceneLevelManager::pop() {
    m_slots.pop_back();
    Director::shared().popScene();
}

void SceneLevelManager::logSlots() const {
    KEL_LOG("Scenes count is %d", static_cast<int>(m_slots.size()));
    for (const std::size_t level : {LEVEL_3, LEVEL_2, LEVEL_1}) {
        KEL_LOG("Scene level %zu : %s", level + 1, level < m_slots.size() ? m_slots[level].c_str() : "");
    }
}
