/*
 * Plays the activity screens through a simulated player and checks both what they show and what
 * the role gains. Each test builds its own Player, reaches a screen through activities::enter or
 * by tapping, and compares texts and pictures with silver, gold and item counts. Waiting lets
 * effects and countdowns run, while skipTime jumps over hours or a day. After a jump of a day or
 * an edit of the server's record, the tests open the screen again through reenter before they
 * look.
 */
#include "client/KelData/Controls/UIItemCell.h"
#include "engine/core/Log.h"
#include "tests/player/Activities.h"

using namespace std::chrono_literals;
using activities::Activity;
using engine::format;
using server::Money;

namespace {

constexpr int kAnyError = 10;
constexpr int kHeroChest = 60005;
constexpr int kFirstDayGift = 50006;
constexpr int kSecondDayGift = 20201;
constexpr int kFirstChestOfTheBoard = 60001;
constexpr engine::Vec2 kNowhere{640, 10};

// Silver and the bag start empty, so an expected sum such as the 15000 after one shake is the
// whole gain. Gold starts at 1000, from which the costs are read off.
Role richRole() {
    return Role{}.level(40).gold(1000).silver(0).emptyBag();
}

// Leaves and comes back without choosing an activity, so the callers count on the same one being
// shown again.
void reenter(Player& player) {
    player.tap("gb");
    player.tap("Button_huodong");
}

// The cast is to a reference, so a widget that is no ImageView throws std::bad_cast instead of
// yielding an empty name.
std::string pictureOf(Player& player, const std::string& name) {
    return dynamic_cast<engine::ImageView&>(player.widget(name)).picture();
}

TEST(Activities, TheStripOffersWhatTheLevelAllowsAndIsNotUsedUp) {
    Player player{Role{}.level(23).with([](server::Role& role) {
        // Day 3 writes the value 3 under "3day_utc". With all seven days recorded, the gift is
        // expected to be missing from the strip.
        for (int day = 1; day <= 7; ++day) role.record(server::kSevenDayGiftTable).set(format("%dday_utc", day), day);
    })};
    player.tap("zjm_wl");
    const auto isOffered = [&](Activity activity) {
        return player.widget("UIExtScrollView").findByTag(static_cast<int>(activity)) != nullptr;
    };
    EXPECT_TRUE(isOffered(Activity::TaoBuying));
    EXPECT_FALSE(isOffered(Activity::SevenDayGift));
    EXPECT_FALSE(isOffered(Activity::Lottery));
    EXPECT_FALSE(isOffered(Activity::DailyTasks));

    activities::select(player, Activity::MoneyTree);
    EXPECT_FALSE(player.isShown("Panel_sdk"));
    player.shot("tree");
    activities::enter(player, Activity::IngotShop);
    EXPECT_EQ(player.screen(), "shangchengjiemian.json");
    player.tap("gb");
    activities::enter(player, Activity::BlackMarket);
    EXPECT_EQ(player.screen(), "shop_1.json");
}

TEST(Activities, AGiftCodeIsRedeemedOnce) {
    Player player{richRole()};
    player.tap("zjm_wl");
    player.shot();
    player.tap("Button_huodong");
    EXPECT_TRUE(player.sees("请输入兑换码！"));

    player.tap("Label_CDK");
    player.wait(0.1);
    EXPECT_TRUE(dynamic_cast<engine::TextField&>(player.widget("TextField_cdk")).hasFocus());
    // In a URL query the & would end the value and leave exactly the valid code, so a chest count
    // of zero shows that the text was judged whole.
    player.type("TextField_cdk", "TARVOLIN&x=#");
    player.tap("Button_huodong");
    EXPECT_EQ(player.itemCount(kHeroChest), 0);

    player.type("TextField_cdk", " TARVOLIN ");
    player.tap("Button_huodong");
    player.tapAt(kNowhere);
    player.tap("Button_huodong");
    EXPECT_TRUE(player.sees("CDKEY无效或已经被激活"));
    EXPECT_FALSE(player.stage().hasLogged("TARVOLIN"));
    EXPECT_EQ(player.itemCount(kHeroChest), 1);
}

TEST(Activities, EachDayWithALoginBringsItsGift) {
    Player player{richRole()};
    activities::excuseTheNewDay(player);
    activities::enter(player, Activity::SevenDayGift);
    player.shot();
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(pictureOf(player, format("ImageView_Crad_%d", day)), "qrl_dk01.png");
    player.tap("Button_ReceiveAwards");
    player.tapAt(kNowhere);
    EXPECT_EQ(player.itemCount(kFirstDayGift), 2);
    EXPECT_FALSE(player.isShown("Button_ReceiveAwards"));
    EXPECT_EQ(pictureOf(player, "ImageView_ylq"), "qrl_ylq.png");
    player.tap("ImageView_Crad_2");
    EXPECT_EQ(pictureOf(player, "ImageView_ylq"), "qrl_scwd.png");

    player.skipTime(24h);
    reenter(player);
    player.tap("ImageView_Crad_2");
    // A piece of equipment is among these gifts, so client and server agree only if its record is stored.
    player.tap("Button_ReceiveAwards");
    EXPECT_EQ(player.itemCount(kSecondDayGift), 5);
    EXPECT_EQ(pictureOf(player, "ImageView_Crad_2"), "qrl_dk02.png");
    EXPECT_EQ(pictureOf(player, "ImageView_Crad_1"), "qrl_dk01.png");
}

TEST(Activities, TheNinthBoxIsUnsealedByTheOtherEight) {
    Player player{richRole()};
    activities::excuseTheNewDay(player);
    activities::enter(player, Activity::OnlineAward);
    player.tap("ImageView_zbk_1");
    EXPECT_TRUE(player.sees("领取时间未到！"));
    player.waitUntil([&] { return player.text("Label_sj2") == "00:00:00"; });
    player.tap("ImageView_zbk_1");
    EXPECT_EQ(player.silver(), 1000);
    EXPECT_FALSE(player.canTap("ImageView_zbk_1"));
    player.wait(4);
    player.shot();

    for (int box = 2; box <= 9; ++box) {
        // Boxes 1 to 8 have to be emptied first: with box 2 next the ninth is still shut, and it
        // opens to a tap once box has reached 9.
        EXPECT_EQ(player.canTap("ImageView_zbk_9"), box == 9);
        player.skipTime(1h);
        player.tap(format("ImageView_zbk_%d", box));
    }
    EXPECT_EQ(player.itemCount(kHeroChest), 1);
    EXPECT_EQ(player.text("Label_sj2"), "00:00:00");

    player.skipTime(24h);
    reenter(player);
    EXPECT_EQ(player.text("Label_MedianArray"), "0");
}

TEST(Activities, EveryJourneyIsPaidOnceEvenIfItsEffectIsCutShort) {
    Player player{richRole()};
    activities::enter(player, Activity::TaoBuying);
    EXPECT_FALSE(player.isShown("ImageView_tsk"));
    player.shot("before");
    player.tap("Button_yljh");
    EXPECT_EQ(player.text("Label_consumeCS"), "5/5") << "before the journey's effect has played";
    // Tapped while the first effect still plays. Both journeys count: 1000 - 2 * 5 = 990 gold, and
    // 5/5 falls to 3/5.
    player.tap("Button_yljh");
    player.wait(5);
    EXPECT_EQ(player.gold(), 990);
    EXPECT_EQ(player.text("Label_consumeCS"), "3/5");
    player.shot();

    player.tap("Button_yljh");
    // Leaving at once cuts the third effect short, yet its 5 gold are gone (990 to 985), and the
    // three journeys together must have brought at least 60.
    player.tap("gb");
    EXPECT_EQ(player.gold(), 985);
    EXPECT_GE(player.money(Money::Taoism), 60);
}

TEST(Activities, TheMoneyTreeRestsBetweenShakes) {
    Player player{richRole()};
    activities::excuseTheNewDay(player);
    // Only the first request is refused, so the screen opens without a record; the reenter below
    // asks again and gets one.
    player.wire().refuseNext(GetMoneyTreeInfo, kAnyError);
    activities::enter(player, Activity::MoneyTree);
    player.wait(2);
    EXPECT_EQ(player.text("cool_utc") + player.text("Label"), "") << "Nothing counts down without a record";

    reenter(player);
    player.wait(3);
    player.shot();
    player.tap("Button");
    EXPECT_EQ(player.silver(), 15000);
    EXPECT_EQ(player.text("Label_shengyuyinliang"), "1万");
    EXPECT_EQ(player.text("cool_utc"), "00:01:30");
    EXPECT_FALSE(player.isShown("Button"));
    player.wait(0.5);
    player.shot("shaken");

    // The button stays hidden through the cool-down of a minute and a half, so this runs the game
    // until it is back.
    player.waitFor("Button");
    player.tap("Button");
    EXPECT_EQ(player.text("Label"), "3/5次");
    player.skipTime(24h);
    reenter(player);
    EXPECT_EQ(player.text("Label"), "5/5次");
}

TEST(Activities, ThreeDrawsTellAFortuneAndTheEighthCostsGold) {
    Player player{richRole()};
    activities::enter(player, Activity::Lottery);
    player.shot("empty");
    const auto draw = [&](int times) {
        for (int n = 0; n < times; ++n) {
            player.tap("Button_yyy");
            player.wait(2);
        }
    };
    draw(1);
    EXPECT_EQ(player.text("Label_total"), "6/7");
    player.shot("first");
    player.tap("Button_fangqi");
    player.tap("ButtonDialogOk");
    EXPECT_FALSE(player.isShown("ImageView_g1"));

    draw(3);
    player.shot();
    EXPECT_FALSE(player.isShown("Button_fangqi"));
    player.tap("Button_get");
    player.tapAt(kNowhere);
    draw(3);
    // Leaving with three draws made must not lose them: their reward can still be taken
    // afterwards.
    reenter(player);
    player.tap("Button_get");
    player.tapAt(kNowhere);

    // One draw thrown away and two sets of three make seven, the free ones. The eighth asks first,
    // so gold stays at 1000 until the dialog is confirmed and then falls by 5.
    draw(1);
    EXPECT_EQ(player.gold(), 1000);
    player.tap("ButtonDialogOk");
    EXPECT_EQ(player.gold(), 995);
}

TEST(Activities, DailyTasksLeadToAChest) {
    Player player{richRole()};
    activities::enter(player, Activity::DailyTasks);
    player.shot();
    player.tap("Button_fangqi");
    player.tap("Button_buy_cishu");
    // The space at the end belongs to the widget's name as the test looks it up.
    player.tap("Button_shuaxinpinz ");
    EXPECT_EQ(player.text("Label_mission_sy_value"), "10");

    // Ends early once the button is gone, as it is at the chest; the bound of 4 stops the loop if
    // it stays.
    for (int task = 0; task < 4 && player.isShown("Button_kuaisuwanc"); ++task) {
        player.tap("Button_kuaisuwanc");
        player.tap("Button_RecvReward");
    }
    EXPECT_GT(player.silver(), 0);
    EXPECT_EQ(player.widget("ImageView_icon_k").position(), player.widget("ImageView_zbk_5").position());
    player.wait(5);
    player.shot("chest");
    EXPECT_EQ(player.text("Label_renwu_pinzhi"), "") << "A chest has no quality";
    player.tap("Button_RecvReward");
    EXPECT_EQ(player.itemCount(kFirstChestOfTheBoard), 1);
    EXPECT_FALSE(player.isShown("ImageView_zbk_5"));
}

TEST(Activities, APostBeyondTheBoardIsNoChest) {
    Player player{richRole()};
    activities::enter(player, Activity::DailyTasks);
    // Changes the record on the server alone, so the screen must be opened again to fetch it.
    player.onServer([](server::Role& role) { role.record(server::kDailyTaskTable).set("post_index", 99); });
    reenter(player);
    EXPECT_FALSE(player.isShown("Button_RecvReward"));
    EXPECT_TRUE(player.canTap("Button_fangqi"));
}

TEST(Activities, AScreenWhoseOpeningFailsCanBeLeft) {
    Player player{Player::Demo{}, {1600, 720}};
    const std::pair<Activity, CgiRequestMothed> openings[] = {
        {Activity::SevenDayGift, Get7DayGiftInfo},   {Activity::OnlineAward, GetOnlineAwardInfo},
        {Activity::MoneyTree, GetMoneyTreeInfo},     {Activity::Lottery, GetChouQianInfo},
        {Activity::DailyTasks, MsgGetDailyTaskInfo},
    };
    for (const auto& [activity, method] : openings) {
        // The two are used up in order: enter meets the refusal, and reenter gets a reply with a
        // result and one parameter but no record.
        player.wire().refuseNext(method, kAnyError);
        player.wire().answerNext(method, format(R"({"method":"%d","result":"0","param3":"99"})", method));
        activities::enter(player, activity);
        reenter(player);
        player.tap("gb");
        EXPECT_EQ(player.screen(), "wulin_1.json");
    }
    player.wait(10);
    player.shot();
}

}  // namespace
