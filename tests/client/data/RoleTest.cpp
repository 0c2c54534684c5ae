/*
 * Checks how a role's experience, money and display texts are computed from its row. The fixture
 * fills the experience table, the tests store a role row, change it through `addRoleMoney` or
 * `reduceRoleMoney` and read the result back. One test also listens to the notification queue and
 * runs the stage, because gaining a level has effects on the screen as well as in the table.
 */
#include "client/Classes/DataStructs/RoleData.h"
#include "client/KelData/KelNotificationQueue.h"
#include "tests/client/data/DataTest.h"
#include "tests/support/Shown.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The largest 32-bit unsigned value, which is where money must stop.
constexpr unsigned kMost = 4294967295;

class RoleModel : public DataTest {
protected:
    RoleModel() {
        // Leaving level n costs 10 * n, so the expected results below can be worked out by hand.
        for (int level = 1; level <= kMaxLevel; ++level) put<RoleExpColumn>(level, {{RoleExpColumn::Exp, 10 * level}});
    }
};

TEST_F(RoleModel, ExperienceBuysLevels) {
    // `rest` is what is left after paying for the levels. From level 1, 65 pays 10 + 20 + 30 and
    // leaves 5 at level 4. A gain of 0 still spends the 35 already stored at level 3. Level 99
    // pays 990 of 5000, and at level 100 experience just piles up.
    const struct {
        int level;
        unsigned exp;
        unsigned gain;
        int newLevel;
        unsigned rest;
    } cases[] = {
        {1, 0, 9, 1, 9},  {1, 4, 6, 2, 0},          {1, 0, 65, 4, 5},
        {3, 35, 0, 4, 5}, {99, 0, 5000, 100, 4010}, {100, 7, 5000, 100, 5007},
    };
    for (const auto& c : cases) {
        put<RoleColumn>(kRole, {{RoleColumn::Level, c.level}, {RoleColumn::Exp, c.exp}});
        EXPECT_TRUE(addRoleMoney(kRole, EMONEY::Exp, c.gain));
        EXPECT_EQ(getRoleLevel(), c.newLevel) << "level " << c.level << " + " << c.gain;
        EXPECT_EQ(getRoleMoney(kRole, EMONEY::Exp), c.rest) << "level " << c.level << " + " << c.gain;
    }
}

TEST_F(RoleModel, EachLevelIsAnnouncedButTheEffectPlaysOnce) {
    put<RoleColumn>(kRole, {{RoleColumn::Level, 1}});
    put<RoleLevelAttriColumn>(1, {{RoleLevelAttriColumn::Hp, 100}});
    put<RoleLevelAttriColumn>(2, {{RoleLevelAttriColumn::Hp, 112}});
    std::map<std::string, std::vector<std::string>> heard;
    // `name` is captured by value because the loop variable changes, while `heard` is shared by
    // the three observers.
    for (const char* name :
         {"BaseScene::onPlayParticleAndAction", "MainScene::onNewbieTipsPopup", "MainScene::onUpdateNpcStatus"}) {
        KelNotificationQueue::sharedNotificationQueue().addObserver(
            {&stage.scene(), [&heard, name](const std::string& text) { heard[name].push_back(text); }}, name);
    }

    // 30 pays exactly 10 + 20, so the role passes level 2 and stops at level 3.
    addRoleMoney(kRole, EMONEY::Exp, 30);
    stage.runFrames(2);

    EXPECT_THAT(heard["BaseScene::onPlayParticleAndAction"],
                ElementsAre(R"({"action":"Levelup.png","particle":"Levelup.plist"})"
                            "\n"));
    // Both levels are announced, in no promised order, but the two notifications must agree on it.
    EXPECT_THAT(heard["MainScene::onNewbieTipsPopup"], testing::UnorderedElementsAre("2", "3"));
    EXPECT_EQ(heard["MainScene::onUpdateNpcStatus"], heard["MainScene::onNewbieTipsPopup"]);
    // The " + 12" is the Hp of level 2 less that of level 1, 112 - 100. The texts may appear over
    // time, so each is waited for.
    for (const char* text : {"经验", "主角升级到2级", "生命", " + 12", "主角升级到3级"}) {
        EXPECT_TRUE(stage.runUntil([&] { return nodeShowing(stage.scene(), text) != nullptr; })) << text;
    }
}

TEST_F(RoleModel, MoneyNeitherWrapsNorGoesBelowZero) {
    EXPECT_FALSE(addRoleMoney(kRole, EMONEY::Silver, 1));
    put<RoleColumn>(kRole, {{RoleColumn::Silver, 10}, {RoleColumn::Gold, 10}});

    // 10 + 4294967295 would wrap to 9; the sum is held at the maximum and the call still succeeds.
    EXPECT_TRUE(addRoleMoney(kRole, EMONEY::Silver, kMost));
    EXPECT_EQ(getRoleMoney(kRole, EMONEY::Silver), kMost);
    // A price above the balance takes nothing, which is why the full 10 can still be spent on the
    // next line.
    EXPECT_FALSE(reduceRoleMoney(kRole, EMONEY::Gold, 11));
    EXPECT_TRUE(reduceRoleMoney(kRole, EMONEY::Gold, 10));
    EXPECT_EQ(getRoleMoney(kRole, EMONEY::Gold), 0u);

    EXPECT_FALSE(addRoleMoney(kRole, static_cast<EMONEY>(16), 1));
    EXPECT_EQ(getRoleDataParm(kRole, RoleColumn::Attripoint), 0u);
    EXPECT_EQ(getRoleMoney(kRole + 1, EMONEY::Silver), 0u) << "the only row is another role's";
}

TEST_F(RoleModel, TextsForTheScreen) {
    EXPECT_EQ(getRoleModelFromExternID(kRole), "");
    put<RoleColumn>(kRole, {{RoleColumn::JobId, 9}, {RoleColumn::RoleName, "\\u4e91\\u0041"}});
    EXPECT_EQ(getRoleModelFromExternID(kRole), "mxdz21");
    EXPECT_EQ(getRoleName(), "云A");

    // From 10000 on the number is divided and cut, not rounded: 129999 gives 12.
    EXPECT_EQ(dispToWan(9999) + " " + dispToWan(10000) + " " + dispToWan(129999), "9999 1万 12万");
    EXPECT_EQ(qualityFrame(0) + qualityName(9) + moneyName(static_cast<EMONEY>(-1)), "");
    // Quality 9 falls back to the last frame, whereas its name above is empty.
    EXPECT_EQ(qualityFrame(9), "zbk07.png");
    EXPECT_EQ(qualityColor(9), TextColor::Grey);
}

}  // namespace
