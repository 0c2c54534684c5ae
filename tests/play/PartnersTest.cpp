/*
 * Checks how partners are recruited at the inn, listed and dismissed, trained in talent, dan and
 * astrolabe, and taught a skill for battle. The cultivation and astrolabe tests start from
 * mentor(), a role with one partner whose row can be prepared, then open a tab and compare labels
 * and item counts with what firstPartner() reads. Steps with a random result are repeated up to a
 * limit or answered by a scripted reply. Screens take time to slide in, so waits come before the
 * taps that need them in place.
 */
#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/PartnerGrowth.h"
#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/Scenes/Skills/SkillCell.h"
#include "client/KelData/Controls/UIItemCell.h"
#include "engine/core/Log.h"
#include "server/core/Text.h"
#include "tests/player/Battle.h"
#include "tests/player/Hub.h"
#include "tests/player/Sight.h"

using server::Money;
using testing::StartsWith;

namespace {

constexpr int kBoxer = 1;
constexpr int kSwordsman = 4;
constexpr int kGeneral = 11;
constexpr int kFirstPill = 20201;
constexpr int kSecondPill = 20202;
constexpr int kFox = 1;
/// Every job can learn one of the two.
constexpr int kFirstBooks[] = {41101, 41102};
constexpr engine::Vec2 kSecondPosition{830, 200};
constexpr double kLongPressSeconds = 0.7;
constexpr double kSlideSeconds = 0.6;
constexpr double kEntranceSeconds = 5;
constexpr double kToastSeconds = 4;

CRolePartner firstPartner() {
    // Needs at least one recruited partner, as front() has nothing to give on an empty list.
    return CRolePartner{getPartnerIds().front()};
}

/// A role with one partner, whose row `change` may set up.
Role mentor(std::function<void(server::Record&)> change = [](server::Record&) {}) {
    // The partner is added before the change runs, because its row is looked up by the role's
    // first partner id. Calls chained after mentor() can replace what it sets, such as the inner
    // force.
    return Role{}.level(40).partner(kSwordsman).money(Money::InnerForce, 500'000).with([change](server::Role& role) {
        change(server::partner(role, server::partnerIds(role).front()));
    });
}

void light(server::Record& partner, const std::string& track, int stars) {
    for (int star = 1; star <= stars; ++star) {
        partner.set(server::numbered("astrolabe_" + track, star), 1);
        partner.set(server::numbered("astrolabe_" + track + "_probability", star), 300);
    }
}

void enterInn(Player& player) {
    hub::useService(player, hub::Npc::Innkeeper, hub::Service::Recruitment);
}

/// Knocks, and gives the card of who came; nobody may have come before.
UIItemCell& meetGuest(Player& player) {
    player.tap("Buttonqm");
    // Looks at the first three cards and, when none of them shows, settles on the fourth without
    // checking it. An earlier guest on a lower card would be taken for the new arrival.
    int index = 0;
    while (index < 3 && !player.cell(index).cellButton().isVisible()) ++index;
    return player.cell(index);
}

void cultivate(Player& player, const std::string& button, double seconds = kSlideSeconds) {
    player.tap("zjm_xl");
    player.tap(button);
    player.wait(seconds);
}

void answerNext(Player& player, CgiRequestMothed method, const std::string& fields) {
    // The fields are pasted after a comma into the JSON object, so they must hold at least one
    // member and no enclosing braces.
    player.wire().answerNext(method, engine::format(R"({"method":"%d","result":"0",%s})", method, fields.c_str()));
}

TEST(Inn, AGuestWhoAnswersTheDoorIsRecruitedOnce) {
    Player player{Role{}.level(12).silver(30'000)};
    player.mayDiffer("partner_skill_u");  // Only the skill screen asks for the skills of a new recruit.
    enterInn(player);
    EXPECT_EQ(player.text("Labelzmxialv"), "无");
    // 万 is ten thousand, so 30,000 is shown as 3万.
    EXPECT_EQ(player.text("Labelyinliang_huangfei"), "3万");
    player.shot("closed");

    UIItemCell& guest = meetGuest(player);
    EXPECT_TRUE(player.sees("抽取门客成功！"));
    EXPECT_EQ(player.text("Label_PartnerName"), guest.cellLabel().text());
    player.wait(kToastSeconds);
    // A width of 0 means that this half of the door has swung open; after a redraw it is back at
    // 1.
    EXPECT_EQ(player.widget("ImageView_Left").scale().x, 0);
    player.shot();

    player.tap(guest.cellButton());
    player.wait(1);
    player.shot("recruited");
    ASSERT_EQ(getPartnerNum(), 1);
    EXPECT_EQ(getPartnerNameFromExternalID(firstPartner().id()), guest.cellLabel().text());

    player.tapAt({640, 360});
    player.tap(guest.cellButton());
    EXPECT_TRUE(player.sees("已经招募了这个门客，请刷新！"));
    EXPECT_EQ(getPartnerNum(), 1);
}

TEST(Inn, ARedrawCostsSilverUnlessTheCountdownHasEnded) {
    Player player{Role{}.level(12).silver(6000)};
    enterInn(player);
    meetGuest(player);
    player.tap("Button_shuaxin");
    // A redraw costs 5000: 6000 leaves 1000, which is too little for the next one.
    EXPECT_EQ(player.silver(), 1000);
    EXPECT_EQ(player.text("Label_yilis"), "1");
    EXPECT_EQ(player.widget("ImageView_Left").scale().x, 1);
    player.tap("Button_shuaxin");
    EXPECT_TRUE(player.sees("银两不足！"));

    UIItemCell& guest = meetGuest(player);
    player.skipTime(std::chrono::hours{2});
    // The label's tag holds the seconds left. Set to 1, it runs out almost at once, while the time
    // skipped before it makes the two hours really over.
    player.widget("Labelshijiansx").setTag(1);
    player.waitUntil([&] { return !guest.cellButton().isVisible(); });
    // The countdown has begun again near 7200 seconds, and the silver is still 1000, so this
    // redraw was free.
    EXPECT_GT(player.widget("Labelshijiansx").tag(), 7000);
    EXPECT_EQ(player.silver(), 1000);
}

TEST(Roster, ListsFightersFirstAndDismissesOnlyOthers) {
    Player player{Role{}.level(14).partner(kBoxer).partner(kGeneral).with([](server::Role& role) {
        // The partner added last is put at position 1 and position 2 is emptied, so the fighter
        // must be listed first although he joined second.
        server::setPartnerInWar(role, 1, server::partnerIds(role).back());
        server::setPartnerInWar(role, 2, 0);
    })};
    player.tap("zjm_xl");
    EXPECT_TRUE(player.isShown("xlsx_qsxcz"));
    EXPECT_TRUE(player.isShown("xlsx_tsdw"));
    for (const char* later : {"xlsx_tszz", "xlsx_jxxp", "xl_xljn"}) EXPECT_FALSE(player.isShown(later)) << later;
    const std::string fighterPower = player.text("xl_fight_power");

    player.tap("Button_DelPartner");
    player.tapText("确定");
    EXPECT_TRUE(player.sees("不能丢弃已经出战的门客"));

    // Picks the other row, the partner who does not fight; the tab that the fighter had is then
    // hidden.
    player.tapAt({141, 409});
    EXPECT_FALSE(player.isShown("xlsx_qsxcz"));
    player.tap("Button_DelPartner");
    player.tapText("确定");
    EXPECT_TRUE(player.sees("成功丢弃门客！"));
    EXPECT_EQ(player.text("xl_fight_power"), fighterPower);

    player.tap("Button_DelPartner");
    EXPECT_TRUE(player.sees("不能丢弃最后一个门客！"));
}

TEST(Cultivation, TalentTakesThePillsOfEachLevelUntilTheyRunOut) {
    Player player{
        mentor([](server::Record& partner) { partner.set("talent", 238); }).item(kFirstPill, 4).item(kSecondPill, 3)};
    cultivate(player, "xlsx_tszz");
    player.tap("plts_Button");
    EXPECT_TRUE(player.sees(engine::format("提升%d点资质", firstPartner().getTalent() - 238)));
    EXPECT_EQ(player.text("TalentGradeLabel"), "四阶");
    // Both kinds of pill are used up by one tap, so the batch has to carry on with the next kind
    // when the talent passes into a new stage.
    EXPECT_EQ(player.itemCount(kFirstPill) + player.itemCount(kSecondPill), 0);

    player.tap("ts_Button");
    EXPECT_TRUE(player.sees("资质丹数量不足！"));
    EXPECT_TRUE(player.canTap("ts_Button"));
}

TEST(Cultivation, TalentEndsAtTheCapOfTheQuality) {
    Player player{mentor([](server::Record& partner) { partner.set("talent", 559); }).item(20203, 40)};
    cultivate(player, "xlsx_tszz");
    player.tap("plts_Button");
    EXPECT_EQ(player.text("TotallTalentLabel"), "560/560");
    EXPECT_EQ(player.text("StageTalentLabel"), "已满");
    EXPECT_FALSE(player.canTap("ts_Button"));
    // One point was missing and took 4 of the 40 pills; the other 36 are not spent on a talent
    // that is already full.
    EXPECT_EQ(player.itemCount(20203), 36);
}

TEST(Cultivation, ADanRollIsPaidForAndCountsOnlyOnceSaved) {
    Player player{mentor().gold(20)};
    cultivate(player, "xlsx_tsdw");
    EXPECT_EQ(player.text("danwei_star_add"), "生命+0 攻击+0 防御+0");
    player.tap("danwei_button");
    EXPECT_TRUE(player.sees("请至少选择"));

    player.tap("danwei_checkbox1");
    player.tap("danwei_crit_bg");
    player.tap("danwei_button");
    // At level 40 the roll costs (40 * 1233 + 500) / 5 = 9964, which leaves 490,036. It is paid
    // when rolled, before the result is cancelled below.
    EXPECT_EQ(player.money(Money::InnerForce), 500'000 - (40 * 1233 + 500) / 5) << "with no kind ticked";
    player.tap("danwei_button_cancel");
    EXPECT_EQ(player.text("danwei_result1"), "0 (0)");

    player.tap("danwei_checkbox3");
    player.tap("danwei_evad_bg");
    // These rolls cost gold: the 20 last for two rounds, and the third try is refused below.
    for (int round = 0; round < 2; ++round) {
        player.tap("danwei_button");
        EXPECT_THAT(player.text("danwei_result1"), testing::HasSubstr(" (+"));
        player.tap("danwei_button_save");
    }
    EXPECT_GT(firstPartner().getDataParam(PartnerColumn::DuanweiEvade), 0);
    // Speed was not ticked, so the saved rolls must leave it at 0.
    EXPECT_EQ(firstPartner().getDataParam(PartnerColumn::DuanweiSpeed), 0);

    player.tap("danwei_button");
    EXPECT_TRUE(player.sees("黄金不足！"));
    EXPECT_TRUE(player.canTap("danwei_button"));
}

TEST(Cultivation, OnlyALosingRollIsCancelledByItself) {
    Player player{mentor([](server::Record& partner) { partner.set("duanwei_evade", 9); })};
    player.mayDiffer("role_u.ganwu");  // The server never sees these rolls.
    cultivate(player, "xlsx_tsdw");
    for (const char* box : {"danwei_mingzhong_bg", "danwei_evad_bg", "danwei_checkbox4"}) player.tap(box);

    // The ticked kinds change by 1 - 2 = -1, a loss that is dropped at once; the 7 in param5 does
    // not make up for it.
    answerNext(player, UpPartnerDan, R"("param3":"1","param4":"-2","param5":"7")");
    player.tap("danwei_button");
    EXPECT_TRUE(player.sees("已取消！"));

    // 2 - 2 = 0 is no loss, so the roll stays open for the player to save.
    answerNext(player, UpPartnerDan, R"("param3":"2","param4":"-2")");
    player.tap("danwei_button");
    EXPECT_EQ(player.text("danwei_mingzhong"), "0+2");
    EXPECT_EQ(player.text("danwei_evad"), "9-2");
    EXPECT_TRUE(player.canTap("danwei_button_save"));
}

TEST(Astrolabe, AStarTappedDuringTheEntranceIsOfTheAttackTrackAndCannotBeLitYet) {
    Player player{mentor()};
    // Just half of the entrance has passed: a star can be chosen, but strengthening it must do
    // nothing yet.
    cultivate(player, "xlsx_jxxp", kEntranceSeconds / 2);
    player.tap("star1");
    EXPECT_EQ(player.text("AstrolabeNameLable"), "猛虎星");
    player.tap("qh_Panel03");
    EXPECT_EQ(player.text("AstroNum"), "0/15");
}

TEST(Astrolabe, FifteenStarsWithoutAFullTrackLeaveTheSelfFateLocked) {
    Player player{mentor([](server::Record& partner) {
        // 8 + 7 reaches the 15 stars, but neither track has its nine. The next test lights 9 + 6,
        // the same sum, and there the self fate opens.
        light(partner, "attack", 8);
        light(partner, "hp", 7);
    })};
    cultivate(player, "xlsx_jxxp", kEntranceSeconds);
    EXPECT_FALSE(player.canTap("bmx_Button_Panel03"));
    player.tap("qh_Panel03");
    EXPECT_TRUE(player.sees("所有星盘总共已强化满15颗星!"));
}

TEST(Astrolabe, TheSelfFateIsRefinedAfterAStarOutOfReachAndLostInAReset) {
    Player player{mentor([](server::Record& partner) {
                      light(partner, "def", 9);
                      light(partner, "attack", 6);
                  }).money(Money::InnerForce, 8300)};
    cultivate(player, "xlsx_jxxp", kEntranceSeconds);
    // Six attack stars are lit, so the eighth is out of reach until the seventh is.
    player.tap("star8");
    EXPECT_FALSE(player.canTap("qh_Panel03"));
    player.tap("bmx_Button_Panel03");
    player.tap("xl_Panel03");
    EXPECT_THAT(player.text("bmx_Lable_Panel03"), StartsWith("韧性躲闪"));

    player.tap("star1");
    player.tap("xl_Panel03");
    // Two refinings use up the 8300, so the third is refused.
    EXPECT_EQ(player.text("label_jxxp_dangqianneili"), "0");
    player.tap("xl_Panel03");
    EXPECT_TRUE(player.sees("内力不足！"));

    player.wait(kToastSeconds);
    player.tap("cz_Panel03");
    player.wait(1);
    player.shot("reset");
    player.tap("ResetUIConfirmButton");
    EXPECT_EQ(player.text("AstroNum"), "0/15");
    EXPECT_EQ(player.text("bmx_Lable_Panel03"), "尚未激活");
}

/// Studies the skill that the skill screen offers first, sets it in the first slot, and gives its name.
std::string teachFirstSkill(Player& player) {
    player.tap("xl_xljn");
    player.tap("ButtonStudy");
    const auto nodes = sight::allNodes();
    // Takes the first skill slot in the order of the node list; the cast gives null for other
    // nodes. Without a slot the returned name is empty, which the caller asserts against.
    const auto first = std::ranges::find_if(nodes, [](auto* node) { return dynamic_cast<SkillSlotCell*>(node); });
    if (first == nodes.end()) return {};

    player.tap(static_cast<SkillSlotCell&>(**first).cellButton());
    player.tap("gb");
    return getSkillName(rowAt<PartnerSkillColumn>(firstPartner().id()).number(PartnerSkillColumn::ASkillSite1));
}

TEST(Partners, ARecruitIsRaisedInEveryWayAndFightsWithTheSkillHeWasTaught) {
    Role role = Role{}.level(40).gold(500).money(Money::InnerForce, 50'000'000).item(kFirstPill, 30).beast(kFox);
    for (const int book : kFirstBooks) role.item(book);
    Player player{role};
    enterInn(player);
    player.tap(meetGuest(player).cellButton());
    player.tapAt({640, 360});
    player.tap("gb");
    hub::dismissDialog(player);

    player.tap("zjm_xl");
    // Noted before any training, as the measure for the gain checked later.
    const int rawPower = std::stoi(player.text("xl_fight_power"));
    player.tap("xlsx_tszz");
    player.wait(kSlideSeconds);
    player.tap("plts_Button");

    player.tap("tsdw_tsdw");
    player.wait(kSlideSeconds);
    for (const char* box : {"checkbox3", "mingzhong_bg", "speed_bg", "crit_bg"})
        player.tap(engine::format("danwei_%s", box));
    // Rolls are random, so this goes on until the score reaches a first level, for ten rounds at
    // most. The 1星 expected later depends on it.
    for (int round = 0; round < 10 && getLevel(firstPartner().getTotalScore()) == 0; ++round) {
        player.tap("danwei_button");
        player.tap("danwei_button_save");
    }

    player.tap("jxxp_jxxp");
    player.wait(kEntranceSeconds);
    const auto lightUpTo = [&](int stars) {
        // A star may fail to light, and the limit of 300 keeps bad luck from looping without end.
        for (int attempt = 0; attempt < 300 && firstPartner().getStarNum() < stars; ++attempt) player.tap("qh_Panel03");
    };
    // The count runs over the tracks together: nine stars fill the first one, and the rest are lit
    // on another. The self fate needs both a full track and the total.
    lightUpTo(kStarsPerTrack);
    player.tap("xnx_Panel");
    lightUpTo(kSelfFateStars);
    EXPECT_EQ(player.text("bmx_Lable_Panel03"), "已激活");
    player.tap("xl_Panel03");
    EXPECT_GT(firstPartner().getSelfFate(), 0);

    player.tap("gb");
    EXPECT_THAT(player.text("xl_duanwei"), StartsWith("1星/"));
    EXPECT_GT(std::stoi(player.text("xl_fight_power")), rawPower);

    const std::string skill = teachFirstSkill(player);
    ASSERT_FALSE(skill.empty());
    player.tap("gb");
    player.tap("zjm_bz");
    player.drag(player.placeOf(player.cell(0)), kSecondPosition, kLongPressSeconds);
    ASSERT_TRUE(firstPartner().isInWar());
    player.tap("gb");

    // Whether a fighter uses a skill is a matter of chance.
    bool used = false;
    for (int fight = 0; fight < 10 && !used; ++fight) {
        battle::openFullFight(player);
        // Ends when the skill's name appears or, failing that, when the fight can be closed. The
        // assignment inside the condition carries the answer out to the loop, which then stops or
        // starts another fight.
        player.waitUntil([&] { return (used = !sight::nodesShowing(skill).empty()) || player.canTap("onClose"); }, 900);
        battle::finish(player);
    }
    EXPECT_TRUE(used) << skill;
}

void tourDemo(engine::Size window) {
    Player player{Player::Demo{}, window};
    player.tap("zjm_xl");
    player.shot();
    player.tap("xl_xsf");
    EXPECT_TRUE(player.sees("雁九"));
    player.tap("xlsx_tszz");
    player.wait(kSlideSeconds);
    player.shot();

    player.tap("tsdw_tsdw");
    player.wait(kSlideSeconds);
    for (const char* name : {"danwei_crit_bg", "danwei_speed_bg", "danwei_button"}) player.tap(name);
    player.wait(kToastSeconds);
    player.shot("dan");

    player.tap("jxxp_jxxp");
    player.wait(kEntranceSeconds + 1);
    EXPECT_EQ(player.text("AstroNum"), "11/15");
    player.shot("astrolabe");
}

TEST(Partners, TheDemoRoleHasCultivatedOnes) {
    tourDemo(Player::kWindow);
}

TEST(Partners, TheirScreensFitAWideWindow) {
    tourDemo({1600, 720});
}

}  // namespace
