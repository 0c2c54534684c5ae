/*
 * Leads a player from the hub to the screen behind an activity, finding the activity's cell in the
 * strip by its tag and scrolling there with the arrow buttons.
 */
#include "tests/player/Activities.h"

#include "client/KelData/Controls/UIItemCell.h"

namespace activities {

void select(Player& player, Activity activity) {
    const engine::Widget& strip = player.widget("UIExtScrollView");
    const auto* cell = dynamic_cast<UIItemCell*>(strip.findByTag(static_cast<int>(activity)));
    if (!cell) throw std::runtime_error{"The strip lacks that activity"};

    // Measured afresh at each call, because every arrow tap moves the cell. Beyond half the
    // strip's width from the centre it is out of view; two taps at most are tried.
    const auto offset = [&] { return cell->windowBounds().centre().x - strip.windowBounds().centre().x; };
    for (int taps = 0; taps < 2 && std::abs(offset()) > strip.size().width / 2; ++taps) {
        player.tap(offset() > 0 ? "Button_xzf" : "Button_xyf");
    }
    player.tap(cell->touchTarget());
}

void enter(Player& player, Activity activity) {
    if (player.screen() != "wulin_1.json") player.tap("zjm_wl");
    select(player, activity);
    player.tap("Button_huodong");
}

void excuseTheNewDay(Player& player) {
    for (const char* column : {"vip_u.day_recv_utc", "maid_u.today_art", "activity_7daygift_u.login_utc",
                               "activity_7daygift_u.login_day_count"}) {
        player.mayDiffer(column);
    }
}

}  // namespace activities
