/*
 * Plays the hub: its menus and level notes, townsfolk, world map, announcements, and the downloads
 * that fill it at sign-in. Tests drive a Player by taps and look at the result from three sides:
 * the widgets on screen, the requests kept by the wire, and the role on the test server. Some
 * change the client's tables or settings first and then make the hub draw itself again by
 * re-entering it or switching towns. Anything given to the role in mid-game has to be given on
 * both the server and the client.
 */
#include "client/Classes/AppDelegate.h"
#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/MainScene/TalkNpcDialogWidget.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "server/core/Text.h"
#include "tests/player/Activities.h"
#include "tests/player/Battle.h"
#include "tests/player/Hub.h"
#include "tests/player/Sight.h"

using namespace engine;
using hub::Npc;
using testing::ElementsAre;
using testing::Pair;

namespace {

// People are addressed by id; the same number is the key of their row in the NpcInfo table, which
// one test below deletes.
constexpr auto kElder = Npc{111};
constexpr auto kGirl = Npc{112};
constexpr int kBluePiece = 14404;

// Counts the panels in the whole scene, so the role's own figure is included with the townsfolk.
int figureCount() {
    return std::ssize(sight::widgetsNamed("ArmaturePlusPanel"));
}

/// Also to a town that the world map does not offer at the role's level.
void switchToTown(Player& player, int town) {
    // The event goes out while the map is open and carries the town's id as text. Unlike a tap on
    // a town, it leaves the map open, so gb has to close it.
    player.tap("zjm_ysjbj");
    KelNotificationQueue::sharedNotificationQueue().postNotification("MainScene::mapSwitchEvent", std::to_string(town));
    player.tap("gb");
}

// Covers the hub with an empty scene and uncovers it, so the same hub is entered again without a
// new sign-in. Settling after the push lets the hub really leave before the pop brings it back.
void comeBackToHub(Player& player) {
    Director::shared().pushScene(make<Scene>());
    player.settle();
    Director::shared().popScene();
    player.settle();
}

/// By experience, as a reward would.
void levelUp(Player& player, int level) {
    // Each turn gives exactly what the present level needs, first to the server's role and then to
    // the client's, so both rise by one level together. A role that has already reached the level
    // gets nothing.
    while (player.level() < level) {
        const int exp = getRoleUpgradeExp(player.level());
        player.onServer([&](server::Role& role) { gain(role, server::Money::Exp, exp); });
        addRoleMoney(getRoleID(), EMONEY::Exp, exp);
    }
    player.settle();
}

/// Numbered parameters from "param<first>" on, read as ids.
std::vector<server::Int> idsFrom(const Wire::Request& request, int first) {
    // Stops at the first number that is missing, so a request without parameters gives an empty
    // list. Callers pass 2 for first where param1 holds a count instead of an id.
    std::vector<server::Int> ids;
    for (int n = first; request.has("param" + std::to_string(n)); ++n) {
        ids.push_back(std::stoll(request.param("param" + std::to_string(n))));
    }
    return ids;
}

/// What the channel is to be told of the tester's role, on the newest of the local server's game servers.
std::string roleReport(Player& player, int level) {
    // The level is handed in by the test, not read from the role, so a report with an outdated
    // level is noticed. The id and the level are texts, while zoneId is a number.
    Json::Value role;
    role["roleId"] = std::to_string(player.onServer([](server::Role& role) { return role.id(); }));
    role["roleName"] = "云中客";
    role["roleLevel"] = std::to_string(level);
    role["zoneId"] = 2;
    role["zoneName"] = "二区 大漠孤烟";
    return server::jsonText(role);
}

/// What the channel was told, read back in the same form; the order of the keys means nothing.
std::vector<std::pair<std::string, std::string>> channelRecords(const Player& player) {
    std::vector<std::pair<std::string, std::string>> records;
    for (const auto& [name, json] : player.channelRecords()) {
        records.emplace_back(name, server::jsonText(server::parseJson(json)));
    }
    return records;
}

TEST(Hub, ShowsTheRoleItsTownAndItsNews) {
    Player player{Player::Demo{}};
    player.wait(3.5);
    player.shot();

    EXPECT_EQ(player.text("Label_rolelv"), "60");
    EXPECT_EQ(player.text("zjm_gold"), std::to_string(player.gold()));
    EXPECT_TRUE(player.isShown("ImageView_mails"));

    hub::talkTo(player, Npc::Smith);
    player.shot("npc");
    player.tap("TalkNpcDialogWidget_gb");
    EXPECT_FALSE(player.isShown("TalkNpcDialogWidget"));

    player.tap("zjm_npcPanel");
    player.shot("task");

    // The task's dialog is still open here. The matcher wants exactly one question, so nothing
    // before this may have asked one.
    player.pressBack();
    EXPECT_THAT(player.hostQuestions(), testing::ElementsAre("大侠！还有更多活动等着您，确定退出?"));
}

TEST(Hub, FitsAWideWindow) {
    Player player{Player::Demo{}, {1600, 720}};
    player.wait(3);
    player.shot();
    hub::talkTo(player, Npc::Innkeeper);
    player.shot("npc");
    player.tap("TalkNpcDialogWidget_gb");
    player.tap("chat_ticker");
    player.wait(2);
    player.shot("chat");
}

// The name holds a tag and an ampersand. Put into rich text as it is, it would be read as markup,
// and the caption would no longer match the name.
TEST(Hub, MarkupInARolesNameShowsAsItIsUnderItsFigure) {
    constexpr char kName[] = "<p>剑&";
    Player player{Player::AtLogin{"odd"}};
    player.server().createRole("odd", 1, kName);
    // The level has to be there before the sign-in, because EndlessChallengesButton does not
    // appear when level 27 is reached during play.
    player.server().withRole("odd", [](server::Role& role) { setLevel(role, 27); });
    const auto captionsWithTheName = [&] {
        // The name may also stand in plain labels. The cast gives null for those, so only rich
        // text captions are counted.
        return std::ranges::count_if(sight::nodesShowing(kName),
                                     [](const Node* node) { return dynamic_cast<const RichText*>(node); });
    };

    player.enterGame();
    EXPECT_EQ(captionsWithTheName(), 1);
    player.tap("EndlessChallengesButton");
    EXPECT_EQ(captionsWithTheName(), 1);
    player.tap("gb");
    activities::enter(player, activities::Activity::Ladder);
    EXPECT_EQ(captionsWithTheName(), 1);
}

TEST(Hub, EachLevelOpensItsMenus) {
    Player player{Role{}};
    // One player climbs through all the cases, so the levels must ascend. Each set is complete for
    // the six buttons checked below: a button that is not in it must be hidden.
    // EndlessChallengesButton is in none of them.
    const struct {
        int level;
        std::set<std::string> shown;
        const char* activities;
    } cases[] = {
        {7, {}, "5"},
        {8, {"Button_yueli"}, "5"},
        {17, {"Button_yueli", "Button_wugong"}, "7"},
        {22, {"Button_yueli", "Button_wugong", "zjm_cd"}, "9"},
        {25, {"Button_yueli", "Button_wugong", "zjm_cd", "zjm_zy", "festivalButton"}, "10"},
    };
    for (const auto& [level, shown, activities] : cases) {
        levelUp(player, level);
        for (const char* name :
             {"Button_yueli", "Button_wugong", "zjm_cd", "zjm_zy", "festivalButton", "EndlessChallengesButton"}) {
            EXPECT_EQ(player.isShown(name), shown.contains(name)) << name << " at " << level;
        }
        EXPECT_EQ(player.text("Label_wulinnumber"), activities) << level;
    }
    EXPECT_TRUE(player.sees("【宅院】功能开启！"));
    player.wait(30);
    player.shot();
}

TEST(Hub, ALevelThatOpensAFeatureSaysSo) {
    // Starts one level short, so the note seen can only come from reaching 24.
    Player player{Role{}.level(23)};
    levelUp(player, 24);
    EXPECT_TRUE(player.sees("【天命所归】玩法开启！"));
    player.wait(4);
    player.shot("level-note");
}

TEST(Hub, CompanionMenusRefuseARoleWithoutCompanions) {
    // The role has a partner but no beast. The first menu says what is missing, and the second
    // leaves the hub on screen.
    Player player{Role{}.level(20).partner(1)};
    player.tap("zjm_bz");
    EXPECT_TRUE(player.sees("还没有神兽，请到客栈，邀请驯兽师捕获神兽！"));
    player.tap("zjm_ys");
    EXPECT_EQ(player.screen(), "zjm01.json");
}

TEST(Hub, ALevelWithoutANeedShowsAnEmptyBar) {
    Player player{Role{}};
    // With no row for level 1 there is no need to show. The hub has to be entered again before the
    // bar reflects the change.
    role_expInstance()->delRecordById(1);
    comeBackToHub(player);
    EXPECT_EQ(player.text("Label_Nowexperience"), "0/0");
}

TEST(Hub, TheMusicSwitchIsSaved) {
    Player player{Role{}};
    player.tap("Button_Music");
    EXPECT_EQ(BaseScene::running()->button("Button_Music").normalPicture(), "zjm_yygb.png");
    // Asks for the configuration anew instead of looking at g_pConfigData, so the switch must have
    // been stored and not just changed in memory.
    EXPECT_EQ(KelControls::createConfigData().songs.songSwitch, 0);
}

TEST(Hub, AnNpcOffersOnlyWhatTheLevelAllowsAndOneDialogAtATime) {
    constexpr int kShopTag = 306;
    constexpr int kSynthesisTag = 700;
    Player player{Role{}.level(12)};

    hub::talkTo(player, Npc::Alchemist);
    const Widget& dialog = player.widget("TalkNpcDialogWidget");
    EXPECT_FALSE(dialog.findByTag(kShopTag));
    // At level 12 the alchemist offers synthesis but no shop. The assertion guards the next line,
    // which uses the found widget.
    ASSERT_TRUE(dialog.findByTag(kSynthesisTag));
    EXPECT_EQ(dialog.findByTag(kSynthesisTag)->position().x, 729);
    hub::dismissDialog(player);

    // The task's panel works while the role is still on its way to the innkeeper.
    player.tapAt({340, 330});
    player.tap("zjm_npcPanel");
    EXPECT_TRUE(player.sees("溪边的包袱"));
    EXPECT_TRUE(player.sees("客官里边请"));
    // Both the walk and the panel can bring up a dialog. isShown would be content with two of
    // them, so they are counted.
    EXPECT_EQ(sight::widgetsNamed("TalkNpcDialogWidget").size(), 1u);
}

TEST(Hub, ATownsButtonOpensItsServiceAtOnce) {
    constexpr int kSparring = 1;
    constexpr int kSkills = 4;
    Player player{Role{}.level(20)};
    // Goes to the town through the map and taps the button found by its tag. A failed assertion in
    // here leaves only the lambda, and the test goes on to its own checks.
    const auto useButton = [&](const char* town, int function) {
        player.tap("zjm_ysjbj");
        player.tap(town);
        const Widget* button = BaseScene::running()->getUILayer().findByTag(TalkNpcDialogWidget::tagOf(function, 0));
        ASSERT_TRUE(button);
        player.tap(*button);
    };

    useButton("gz", kSparring);
    EXPECT_EQ(player.screen(), "BattleScene.json");
    // The fight must be over before the second town can be chosen from the hub.
    battle::finish(player);

    useButton("ly", kSkills);
    EXPECT_EQ(player.screen(), "RoleSkill_1.json");
}

TEST(Hub, WhatTheSettingsOrTheTablesLackIsLeftOut) {
    constexpr int kRiverFerry = 4;
    Player player{Role{}};
    // Counted while settings and tables are still whole. The changes below come before the switch,
    // because the new town is drawn from them.
    const int figures = figureCount();
    g_pConfigData->mainMaps.mapAnimations.clear();
    g_pConfigData->guide.areas.clear();
    g_pConfigData->guide.newbie = 1;
    rowAt<NpcInfoColumn>(static_cast<int>(Npc::Smith)).set(NpcInfoColumn::Animation1, "");
    NpcInfoSInstance()->delRecordById(static_cast<int>(kElder));

    switchToTown(player, kRiverFerry);
    player.tap("zjm_npcPanel");
    // With the guide's areas cleared, tapping the task's panel must lead to no dialog.
    EXPECT_FALSE(player.isShown("TalkNpcDialogWidget"));
    EXPECT_EQ(figureCount(), figures - 2);
}

TEST(Hub, TheLaterFestivalsAppearAtTheNextSignIn) {
    Player player{Role{}.level(26)};
    // Reaching level 27 in play is not enough for the later festivals; the buttons are there after
    // signing in again.
    levelUp(player, 27);
    EXPECT_FALSE(player.isShown("EndlessChallengesButton"));

    player.signInAgain();
    EXPECT_TRUE(player.canTap("festivalButton"));
    EXPECT_TRUE(player.canTap("EndlessChallengesButton"));
}

TEST(Hub, AFailedDownloadGoesOnWhenTheHubIsNextEntered) {
    Player player{Player::AtLogin{"demo"}};
    // Two different failures are queued before the sign-in: a refusal with an error code, and an
    // answer that is no reply at all.
    player.wire().refuseNext(GetBackPack, EXCEP_WRONG_MAIN_TASK);
    player.wire().answerNext(GetAnimalList, "<html>");
    player.enterGame();
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_WRONG_MAIN_TASK)));

    comeBackToHub(player);
    // The first return gets past the backpack but stops at the broken list of beasts, so the hub
    // still has no figures. The second return finishes the download.
    EXPECT_EQ(figureCount(), 0);
    comeBackToHub(player);
    EXPECT_GT(figureCount(), 0);
    // The hub has been entered three times by now, yet its buttons may be built only once.
    EXPECT_EQ(sight::widgetsNamed("EndlessChallengesButton").size(), 1u);
}

// With one of twelve pieces already held, eleven are missing and go out as ten and one. Of the
// three partners the middle one is held, so two are asked for in a single request.
TEST(Hub, DownloadsOnlyTheRecordsItLacksAndTenAtATime) {
    constexpr int kPieces = 12;
    constexpr std::size_t kHeldPiece = 2;
    constexpr std::size_t kHeldPartner = 1;
    Player player{Role{}.level(20).emptyBag().item(kBluePiece, kPieces).partner(1).partner(2).partner(3)};
    const auto [pieces, partners] = player.onServer([](server::Role& role) {
        std::vector<server::Int> pieces;
        for (const server::Item& cell : server::bagCells(role)) pieces.push_back(cell.id);
        return std::pair{pieces, server::partnerIds(role)};
    });
    // Both records are kept over the restart and put back before the sign-in, so the client starts
    // with just these two.
    const Record piece = *equip_uInstance()->find(pieces[kHeldPiece]);
    const Record partner = *Partner_UInstacne()->find(partners[kHeldPartner]);

    const Wire& wire = player.wire();
    player.restartGame({Player::kAccount});
    equip_uInstance()->store(pieces[kHeldPiece], piece);
    Partner_UInstacne()->store(partners[kHeldPartner], partner);
    player.enterGame();

    std::vector<server::Int> missing = pieces;
    missing.erase(missing.begin() + kHeldPiece);
    const auto equipment = wire.sent(GetEquipInfo);
    // The assertion protects the two lookups below. More requests may follow, so the number is
    // only a lower limit.
    ASSERT_GE(equipment.size(), 2u);
    EXPECT_EQ(idsFrom(equipment[0], 1), std::vector(missing.begin(), missing.begin() + 10));
    EXPECT_EQ(idsFrom(equipment[1], 1), std::vector{missing.back()});

    const auto partnerBatches = wire.sent(GetPartners);
    ASSERT_EQ(partnerBatches.size(), 1u);
    // The partners' request begins with the number of ids, so the ids themselves start at param2.
    EXPECT_EQ(partnerBatches[0].param("param1"), "2");
    EXPECT_EQ(idsFrom(partnerBatches[0], 2), (std::vector{partners[0], partners[2]}));
    std::vector<server::Int> skillsAskedFor;
    for (const Wire::Request& request : wire.sent(GetPartnerSkills))
        skillsAskedFor.push_back(idsFrom(request, 1).at(0));
    // Skills are asked for every partner, even the one whose own record was already held.
    EXPECT_EQ(skillsAskedFor, partners);
}

TEST(Hub, DownloadsEveryBeastOfAStableLargerThanTheRosterOfPartners) {
    // A role may own fifteen beasts, while the partners' roster has ten places.
    constexpr int kBeasts = 12;
    constexpr int kKinds = 6;
    Role role = Role{}.level(40);
    // Runs through the kinds 1 to 6 twice, so the stable holds two beasts of each kind.
    for (int n = 0; n < kBeasts; ++n) role.beast(1 + n % kKinds);
    Player player{role};
    const auto beasts = player.onServer([](server::Role& role) { return server::beastIds(role); });
    ASSERT_EQ(beasts.size(), std::size_t{kBeasts});

    const Wire& wire = player.wire();
    player.restartGame({Player::kAccount});
    player.enterGame();
    std::vector<server::Int> asked;
    // Batches are joined before the comparison, so their size is left open. What counts is that
    // each states its own number of ids and that together they name every beast once, in the
    // server's order.
    for (const Wire::Request& request : wire.sent(GetAnimals)) {
        const std::vector<server::Int> ids = idsFrom(request, 2);
        EXPECT_EQ(request.param("param1"), std::to_string(ids.size()));
        asked.insert(asked.end(), ids.begin(), ids.end());
    }
    EXPECT_EQ(asked, beasts);
    for (const server::Int id : beasts) EXPECT_TRUE(animal_uInstance()->find(id)) << "beast " << id;
}

TEST(Hub, ComingBackAsksOnlyForTheMailAndTheSpendingRewards) {
    Player player{Role{}};
    const Wire& wire = player.wire();
    comeBackToHub(player);

    // The chat and the marquee ask in their own time.
    std::vector<CgiRequestMothed> asked = wire.requests();
    std::erase_if(asked, [](CgiRequestMothed method) { return method == MsgGetChatList || method == GetAnnounces; });
    // The matcher fixes the order as well as the set, so any record downloaded again would show up
    // as an extra request.
    EXPECT_THAT(asked, ElementsAre(CheckNewMail, GetConsumptionReturnsInfo));
}

TEST(Hub, TellsTheChannelWhoPlaysWheneverTheTaskListArrives) {
    Player player{Role{}};
    const Wire& wire = player.wire();
    EXPECT_THAT(channelRecords(player), ElementsAre(Pair("loginGameRole", roleReport(player, 1))));

    // Plays the first task from the elder to the girl, which lifts the role to level 2 and makes
    // the client ask for the task list again.
    hub::talkTo(player, kElder);
    hub::tapTaskLink(player);
    hub::talkTo(player, kGirl);
    hub::tapTaskLink(player);
    for (int tap = 0; tap < 2; ++tap) hub::advanceTask(player);
    ASSERT_EQ(player.level(), 2);
    ASSERT_GE(wire.count(GetMTaskList), 1);
    const auto records = channelRecords(player);
    // The extra one is the report made at sign-in, whose task list is not in the wire's count.
    EXPECT_EQ(std::ssize(records), 1 + wire.count(GetMTaskList));
    EXPECT_THAT(records.back(), Pair("loginGameRole", roleReport(player, 2)));
}

TEST(Hub, AnnouncementsScrollInTheirOrderAndAreAskedForAgainAMinuteLater) {
    Player player{Role{}};
    player.wire().answerNext(GetAnnounces, R"({"method":"107001","result":"0","str1":"2,\\u0042,1,\\u0041"})");

    EXPECT_TRUE(player.sees("A"));
    player.wait(8.5);
    EXPECT_EQ(player.text("announce_content"), "B");
    player.waitUntil([&] { return !player.isShown("announce_panel"); }, 9);

    // The minute runs from the moment the panel has gone: nothing is asked after 59 seconds, and
    // the second request is there after 62.
    player.wait(59);
    EXPECT_EQ(player.wire().count(GetAnnounces), 1);
    player.wait(3);
    EXPECT_EQ(player.wire().count(GetAnnounces), 2);
}

TEST(Hub, SpentGoldComesBackAsGifts) {
    constexpr int kGemPouch = 60002;
    constexpr int kAuraChest = 60004;
    // The gold is given and then spent on the server while the role is being set up, so the
    // rewards are already waiting at the first sign-in.
    Player player{Role{}.level(27).gold(600).with([](server::Role& role) { pay(role, server::Money::Gold, 600); })};
    player.wait(1);
    player.shot("returns");

    // Each tap on the button brings one gift, in this order. The tap at the side closes the box of
    // gains, and after the second gift the button is gone.
    for (const int gift : {kGemPouch, kAuraChest}) {
        player.tap("ConsumptionReturnsButton");
        EXPECT_EQ(player.itemCount(gift), 1);
        player.wait(2);
        player.tapAt({100, 360});
    }
    EXPECT_FALSE(player.isShown("ConsumptionReturnsButton"));
}

TEST(Hub, TheWorldMapOffersTheTownsOfTheRolesLevel) {
    Player player{Role{}.level(20)};
    player.tap("zjm_ysjbj");
    player.shot();
    EXPECT_FALSE(player.isShown("mg"));

    player.tap("ly");
    // Choosing a town closes the map by itself and shows the hub again, now with town 3.
    EXPECT_EQ(player.screen(), "zjm01.json");
    EXPECT_EQ(AppDelegate::instance()->player()->getMapID(), 3);
}

TEST(Hub, EveryTownHasItsOwnBackdropAndPeople) {
    constexpr int kTownsfolkAndRole = 6;
    Player player{Role{}.level(30)};

    // Uses the event, as the map does not offer all twelve towns at level 30. Town 1 comes last
    // and has two people more: 6 + 2 = 8 figures against 6 elsewhere, the role included.
    for (int town = 12; town >= 1; --town) {
        switchToTown(player, town);
        player.wait(2);
        player.shot("town" + std::to_string(town));
        EXPECT_EQ(AppDelegate::instance()->player()->getMapID(), town);
        EXPECT_EQ(figureCount(), kTownsfolkAndRole + (town == 1 ? 2 : 0)) << town;
    }
}

}  // namespace
