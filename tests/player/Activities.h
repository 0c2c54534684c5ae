#pragma once

#include "tests/player/Player.h"

/// The way to the screens behind the activity hub.
namespace activities {

/// In the order of the strip. The money tree opens at level 16, the ladder and the black market at 21, tao buying at
/// 23, the lottery at 24 and the daily tasks at 31.
enum class Activity {
    GiftCode,
    SevenDayGift,
    OnlineAward,
    IngotShop,
    MoneyTree,
    Lottery,
    Ladder,
    BlackMarket,
    TaoBuying,
    DailyTasks,
};

/// On the activity hub: scrolls the strip to the activity's cell and taps it.
void select(Player& player, Activity activity);
/// From the hub or the activity hub, on to the activity's screen.
void enter(Player& player, Activity activity);

/// What the server renews at midnight reaches the client only with its next sign-in.
void excuseTheNewDay(Player& player);

}  // namespace activities
