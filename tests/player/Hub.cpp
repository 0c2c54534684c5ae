/*
 * Moves the player between the hub, the dialogs of its NPCs and the screens behind them.
 * useService builds on talkTo, which first clears away an old dialog, and comeBack repeats
 * stepBack until nothing covers the hub. What cannot be found or tapped throws, so a scenario ends
 * where it went wrong.
 */
#include "tests/player/Hub.h"

#include "client/Classes/Scenes/MainScene/TalkNpcDialogWidget.h"
#include "client/Classes/Widgets/RolePanel.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "tests/player/Battle.h"

using namespace engine;

namespace {

constexpr char kDialog[] = "TalkNpcDialogWidget";
constexpr char kCloseButton[] = "TalkNpcDialogWidget_gb";
/// The role does not set off again sooner after a dialog has opened.
constexpr double kRestSeconds = 0.6;
constexpr Vec2 kBesideDialog{100, 360};

// The order counts: stepBack taps the first of these that can be tapped.
constexpr const char* kWaysOut[] = {
    "ButtonDialogCancel", "fanpai_BackButton", "BackCityButton", "chat_gb", "gb_3", "gb"};
constexpr int kMostStepsBack = 12;

}  // namespace

void hub::talkTo(Player& player, Npc npc) {
    dismissDialog(player);
    // Panels are found by tag, so the Alchemist, 11, is looked up as kPanelTagOffset + 11.
    const int tag = static_cast<int>(npc) + RolePanel::kPanelTagOffset;
    const auto* panel = dynamic_cast<RolePanel*>(BaseScene::running()->findByTag(tag));
    if (!panel) throw std::runtime_error{"That NPC is not in this town"};

    player.tap(panel->figure());
    player.waitFor(kCloseButton, 5);
    player.wait(kRestSeconds);
}

void hub::useService(Player& player, Npc npc, Service service) {
    talkTo(player, npc);
    const int function = static_cast<int>(service);
    // The service buttons are siblings of the close button, so its parent's children are searched.
    for (const Ref<Node>& child : player.widget(kCloseButton).parent()->children()) {
        const auto* button = dynamic_cast<Button*>(child.get());
        // The tags of one function fill a half-open range: for Shop, 3, from tagOf(3, 0) up to but
        // without tagOf(4, 0). The first such button is taken.
        if (button && button->tag() >= TalkNpcDialogWidget::tagOf(function, 0) &&
            button->tag() < TalkNpcDialogWidget::tagOf(function + 1, 0)) {
            return player.tap(*button);
        }
    }
    throw std::runtime_error{"The NPC does not offer that service at this level"};
}

void hub::dismissDialog(Player& player) {
    if (player.isShown(kDialog)) player.tapAt(kBesideDialog);
}

bool hub::isInView(const Player& player) {
    return player.canTap("zjm_bg") && player.canTap("Button_Music");
}

void hub::stepBack(Player& player) {
    if (player.screen() == "BattleScene.json") return battle::finish(player);
    for (const char* button : kWaysOut) {
        if (player.canTap(button)) return player.tap(button);
    }
    player.tapAt(kBesideDialog);
    player.wait(kRestSeconds);
}

void hub::comeBack(Player& player) {
    for (int step = 0; !isInView(player); ++step) {
        // The view is checked before the count, so the twelfth step may still be the one that
        // reaches the hub.
        if (step == kMostStepsBack) throw std::runtime_error{"No way back from " + player.screen()};
        stepBack(player);
    }
}

void hub::tapTaskLink(Player& player) {
    const std::vector<Rect> links = player.widget(kDialog).richText("words").linkBounds();
    if (links.empty()) throw std::runtime_error{"The dialog has no task"};
    // The bounds are in window pixels, while tapAt takes design units and scales them up again.
    player.tapAt(links.front().centre() / windowFactors());
}

void hub::advanceTask(Player& player) {
    player.tap("zjm_npcPanel");
    tapTaskLink(player);
}
