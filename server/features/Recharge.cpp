// Payments, which the channel's stand-in reports without any money changing hands, and the gifts that they earn.

#include "server/features/Handlers.h"
#include "server/features/Lifecycle.h"

namespace server {
namespace {

// A payment of 30 units is credited as 300 gold.
constexpr Int kGoldPerUnit = 10;
constexpr Int kLargestPayment = 100'000;
constexpr Int kFirstRecharge = 1;

// The numbers 1 to 4 are what the client sends. The first and the last of them bound the check in
// takeVipGift, so a new kind must keep the present numbers and move that bound.
enum class Gift { Level = 1, Day, DayRecharge, FirstRecharge };

void takeOnce(Role& role, std::string_view flags, Int index, Error ifTaken) {
    require(!isVipRewardTaken(role, flags, index), ifTaken);
    markVipRewardTaken(role, flags, index);
}

/// Marks the gift as taken, and gives the row of its items.
const Row& claim(Role& role, Gift gift, Int index) {
    Record& vip = role.record(kVipTable);
    switch (gift) {
        case Gift::Level:
            require(index >= 1, Error::BadParameter);
            // The gift of any level reached so far can still be claimed, whereas the daily one
            // below is for the present level alone.
            require(index <= vipLevel(role), Error::VipTooLow);
            takeOnce(role, "level_reward", index, Error::VipLevelAwardTaken);
            return role.data().row("vip_level_award_info", index);
        case Gift::Day:
            require(index == vipLevel(role), Error::VipTooLow);
            takeOnce(role, "day_reward", index, Error::VipDayAwardTaken);
            return role.data().row("vip_day_award_info", index);
        case Gift::DayRecharge: {
            const Row* tier = role.data().find("vip_day_chongzhi_award_info", index);
            // An index without a row is the client's mistake, hence a search that may find
            // nothing.
            require(tier, Error::BadParameter);
            require(vip["day_chongzhi"] >= (*tier)["chongzhi_gold_num"], Error::RechargeTooLow);
            takeOnce(role, "day_chongzhi_reward", index, Error::AlreadyRewarded);
            return *tier;
        }
        // Goes on below the switch; this gift has a flag of its own and ignores the index.
        case Gift::FirstRecharge: break;
    }
    require(vip["exp"] > 0, Error::RechargeTooLow);
    require(vip["first_chongzhi_reward"] == 0, Error::FirstRechargeTaken);
    vip.set("first_chongzhi_reward", 1);
    return role.data().row("vip_times_chongzhi_award_info", kFirstRecharge);
}

}  // namespace

Reply takeVipGift(Role& role, const Request& request) {
    const Int kind = request.param(1, static_cast<Int>(Gift::Level), static_cast<Int>(Gift::FirstRecharge));
    const Int index = request.paramOr(2, 0);
    // The claim checks and marks the gift before anything is granted.
    const Items gains = grant(role, itemsOf(claim(role, static_cast<Gift>(kind), index)));
    return replyWithEquipment(role, gains).params(kind, index).str(1, itemList(gains));
}

Reply creditPayment(const Account& account, const Request& request) {
    Role* role = account.world.findRole(account.name, account.server);
    // The role is tested first, so that a missing one is refused and not dereferenced.
    require(role && role->id() == request.param(2), Error::NoRoleInfo);
    // Payments come in by account, without the day being renewed on the way. Done after the
    // recharge, it could wipe what was just counted for today.
    beginDay(*role);
    recharge(*role, kGoldPerUnit * request.param(1, 1, kLargestPayment));
    return {};
}

}  // namespace server
