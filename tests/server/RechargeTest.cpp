/*
 * Checks that a payment is credited only when account, sid and role belong together, and that each
 * reward is refused before a recharge, given after it and refused again the second time.
 */
#include "tests/server/Game.h"

namespace server {
namespace {

TEST(Recharge, APaymentNeedsTheSidOfTheRolesAccount) {
    Game game;
    const std::string sid = game.ask("WZSDKGetSid", {Game::kAccount}).str(1);
    const std::string othersSid = game.ask("WZSDKGetSid", {"other"}).str(1);
    const Int role = game.roleId();
    const Int gold = game.money(Money::Gold);

    // Gold is read before these refusals, so the final sum also proves that none of them credited
    // anything. An unknown sid and another account's sid get the same error; a matching pair fails
    // only because the role isn't that account's.
    EXPECT_EQ(game.refusal("ChannelPay", {Game::kAccount, "guess", 6, role}), Error::IllegalUser);
    EXPECT_EQ(game.refusal("ChannelPay", {Game::kAccount, othersSid, 6, role}), Error::IllegalUser);
    EXPECT_EQ(game.refusal("ChannelPay", {"other", othersSid, 6, role}), Error::NoRoleInfo);
    EXPECT_EQ(game.refusal("ChannelPay", {Game::kAccount, sid, 0, role}), Error::BadParameter);
    game.ask("ChannelPay", {Game::kAccount, sid, 6, role});
    // A payment of 6 brings 60 gold, ten for each unit.
    EXPECT_EQ(game.money(Money::Gold), gold + 60);
}

TEST(Recharge, EachGiftHasToBeEarnedAndIsGivenOnce) {
    const struct {
        Int kind;
        Error early, again;
    } gifts[] = {{1, Error::VipTooLow, Error::VipLevelAwardTaken},
                 {2, Error::VipTooLow, Error::VipDayAwardTaken},
                 {3, Error::RechargeTooLow, Error::AlreadyRewarded},
                 {4, Error::RechargeTooLow, Error::FirstRechargeTaken}};

    Game game;
    for (const auto& gift : gifts) EXPECT_EQ(game.refusal("RecvVipReward", {gift.kind, 1}), gift.early);
    // One recharge of 60 is enough to earn all four kinds.
    game.role([](Role& role) { recharge(role, 60); });
    for (const auto& gift : gifts) {
        EXPECT_NE(game.ask("RecvVipReward", {gift.kind, 1}).str(1), "");
        EXPECT_EQ(game.refusal("RecvVipReward", {gift.kind, 1}), gift.again);
    }
}

}  // namespace
}  // namespace server
