/*
 * Plays the VIP and recharge screens by taps and compares what they show with the requests sent
 * and the gold held. Successful payments go through the whole dialog, while refusals and odd
 * replies are set up on the wire before the tap that triggers them. Since results arrive later,
 * the tests wait for a condition or a span of time before they check. The helpers at the top
 * expect their screen to be open already.
 */
#include "client/Classes/Channel/ChannelSdk.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/VipData.h"
#include "client/Classes/ScreenHooks.h"
#include "engine/core/Log.h"
#include "tests/player/Player.h"

namespace {

// Passes the amount on as typed, so text that is no number can be tried too. The recharge screen
// must be open.
void pay(Player& player, const std::string& amount) {
    player.tap("Panel_recharge_6/ImageView_ditu");
    player.type("TextField", amount);
    player.tap("ButtonDialogOk");
}

void turnPage(Player& player, const std::string& button) {
    player.tap(button);
    player.wait(0.6);
}

// Looks for the message right after the tap, before it can fade. The wait and the tap near the
// left edge then clear the way for the caller's next tap.
void claim(Player& player, const std::string& button) {
    player.tap(button);
    EXPECT_TRUE(player.sees("领取成功！"));
    player.wait(3);
    player.tapAt({20, 360});
}

// The numbers hang together: paying 12 turns 5 gold into 125, a gain of 120. Level 1 takes 60 of
// these, and the other 60 show as "60/240" towards the next level.
TEST(Vip, AFirstRechargeRaisesGoldAndLevelAndItsGiftsAreTakenOnce) {
    Player player{Role{}.level(20).gold(5)};
    player.tap("ButtonVip");
    EXPECT_EQ(player.text("Label_1"), "还需充值60黄金自动升级VIP1");
    EXPECT_FALSE(player.isShown("Button_lban"));
    // Counted before any page is turned, to compare with the count after the gift page has been
    // opened.
    const auto firstGiftWidgets = player.widget("Panel_firstpay").children().size();
    player.shot("none");

    player.tap("Button_cz");
    player.shot();
    player.tap("Panel_recharge_6/ImageView_ditu");
    player.shot();
    player.type("TextField", "12");
    player.tap("ButtonDialogOk");
    player.waitUntil([] { return getVipLv() == 1; });
    player.settle();
    EXPECT_EQ(player.gold(), 125);
    player.wait(4);
    player.tap("gb");
    EXPECT_EQ(player.text("Label_vip_jd1"), "60/240");
    player.shot();

    turnPage(player, "Button_lban");
    player.shot("gifts");
    // The same button serves two gifts in turn and goes away after the second.
    claim(player, "Panel_vip_big/ClaimButton");
    claim(player, "Panel_vip_big/ClaimButton");
    EXPECT_FALSE(player.isShown("Panel_vip_big/ClaimButton"));

    turnPage(player, "Button_czlibao_2");
    player.shot("first");
    EXPECT_EQ(player.widget("Panel_firstpay").children().size(), firstGiftWidgets) << "the icons are added once";
    claim(player, "FirstRewardImageView");
    EXPECT_FALSE(player.canTap("FirstRewardImageView"));

    player.tap("ImageView_everyday_d");
    player.shot("everyday");
    claim(player, "EverydayScrollPanel/ClaimButton");
    EXPECT_FALSE(player.isShown("EverydayScrollPanel/ClaimButton"));
    player.tap("gb_3");
}

// The server's refusal must not mark the gift as taken: one request goes out, and the status for
// level 10 is still Claimable afterwards.
TEST(Vip, AtTheTopLevelARefusedGiftStaysWithinReach) {
    Player player{Role{}.level(20).vip(10), {1600, 720}};
    player.tap("ButtonVip");
    EXPECT_EQ(player.text("Label_1"), "恭喜！您已经是最土豪的VIP！！");
    turnPage(player, "Button_lban");
    player.shot("wide");
    player.wire().refuseNext(RecvVipReward, static_cast<int>(server::Error::VipTooLow));
    player.tap("Panel_vip_big/ClaimButton");
    EXPECT_EQ(player.wire().count(RecvVipReward), 1);
    EXPECT_EQ(CVipu_U{getRoleID()}.getDayRewardStatus(10), VipRewardStatus::Claimable);
}

TEST(Vip, ALevelThatNeedsNoGoldIsHarmless) {
    Player player{Role{}.level(20)};
    // Must come before the screen opens, so that its progress label is built from the zeros.
    for (const auto level : rowsOf<VipInfoColumn>()) level.set(VipInfoColumn::VipExp, 0);
    player.tap("ButtonVip");
    EXPECT_THAT(player.text("Label_vip_jd1"), testing::EndsWith("/0"));
    player.tap("gb");
}

TEST(Recharge, AnAmountThatCannotBePaidIsPassedOnAndRefused) {
    Player player{Role{}.level(20).gold(5)};
    player.tap("zjm_cz");
    player.wire();
    for (const char* amount : {"many", "-6"}) pay(player, amount);
    player.waitUntil([&] { return player.wire().count(Wire::kOtherMethod) == 2; });
    // Leaves time for a late GetRoleInfo to show up, without which the count of 0 below would
    // prove little.
    player.wait(1);

    std::vector<std::string> paid;
    for (const Wire::Request& request : player.wire().sent(Wire::kOtherMethod)) paid.push_back(request.param("param1"));
    // Text that is no number goes out as "0", while "-6" is sent unchanged; it is left to the
    // server to refuse both.
    EXPECT_THAT(paid, testing::ElementsAre("0", "-6"));
    EXPECT_TRUE(player.stage().hasLogged(engine::format("received order_callback: code=%d", ChannelSdk::Failure)));
    EXPECT_EQ(player.wire().count(GetRoleInfo), 0);
    EXPECT_EQ(player.gold(), 5);
    EXPECT_TRUE(player.canTap("Panel_recharge_6/ImageView_ditu"));
}

TEST(Recharge, AServerThatTakesNoLocalPaymentsMakesThePaymentFail) {
    Player player{Role{}.level(20).gold(5)};
    player.tap("zjm_cz");
    player.wire().answerNext(Wire::kOtherMethod, "no such method", 404);
    pay(player, "6");

    const std::string failure = engine::format("received order_callback: code=%d", ChannelSdk::Failure);
    player.waitUntil([&] { return player.stage().hasLogged(failure); });
    EXPECT_EQ(player.wire().count(GetRoleInfo), 0);
    EXPECT_EQ(player.gold(), 5);
}

// Reports the results straight to the hook without a payment, so no gold ever arrives. The long
// wait lets further requests appear: exactly two for GetRoleInfo means that the asking comes to an
// end, and the close button must still work.
TEST(Recharge, GoldThatHasNotArrivedIsAskedForOnceMore) {
    Player player{Role{}.level(20)};
    player.tap("zjm_cz");
    player.wire();
    ScreenHooks::onPaymentResult("6001");
    ScreenHooks::onPaymentResult("9000");
    player.waitUntil([&] { return player.wire().count(GetRoleVipInfo) == 2; });
    player.wait(30);
    EXPECT_EQ(player.wire().count(GetRoleInfo), 2);
    EXPECT_TRUE(player.canTap("gb"));
}

}  // namespace
