// Every screen and dialog, opened by tapping and photographed in three sizes of window.

#include "client/Classes/Scenes/Role/zjsx_Scene.h"
#include "engine/core/Log.h"
#include "tests/player/Battle.h"
#include "tests/player/Guide.h"
#include "tests/player/Hub.h"
#include "tests/player/Screens.h"
#include "tests/player/Sight.h"
#include "tests/support/Layouts.h"
#include "tests/support/Windows.h"

using namespace engine;

namespace {

/// Long enough for a screen's entrance, and for the toasts to go.
constexpr double kPoseSeconds = 5;
/// Shows the theme to those who write layouts, and is no part of the game.
constexpr char kThemeSheet[] = "ThemeSheet.json";

/// A page or a dialog of a screen. The stops of one route follow each other, each starting where the last one ended.
struct Stop {
    // The route is matched with ScreenRoute::name, and both names go into the picture: route "bag"
    // with stop "item" is saved as "tour-bag-item".
    std::string route;
    std::string name;
    Way reach;
};

// Captures by value, so the returned way keeps its own index and list name. That matters because
// kStops holds such ways long after this call has returned.
Way byTappingCell(int index, std::string list = {}) {
    return [=](Player& player) { player.tapCell(index, list); };
}

Way byTalkingTo(hub::Npc npc) {
    return [=](Player& player) { hub::talkTo(player, npc); };
}

// Runs the ways one after the other on the same player without a pause of its own, so each has to
// find its widgets as the previous one left them.
Way inTurn(std::vector<Way> ways) {
    return [ways = std::move(ways)](Player& player) {
        for (const Way& way : ways) way(player);
    };
}

// Needs the bag on the screen: the cell is looked up in "BagGrid", and the use button belongs to
// the item that the tap has chosen.
Way byUsingItem(int cell) {
    return inTurn({byTappingCell(cell, "BagGrid"), byTapping({"ButtonUseOne"})});
}

void beatTheStage(Player& player) {
    // The enemy is no widget, but stands under the mark of this name.
    player.tapAt(player.placeOf(player.widget("Widget")) - Vec2{0, 100});
    // Blocks until the fight has ended and closes it; the panel tapped next belongs to what comes
    // after the battle.
    battle::finish(player);
    player.tap("pai_Panel01");
    player.wait(5);
}

// The order within a route is the order of the visit, so moving a row changes where the next one
// starts. Ways that begin with hub::stepBack first leave the dialog of the row before. The battle
// ends with battle::watch instead of battle::finish, which leaves the ending on the screen for its
// picture.
const Stop kStops[] = {
    {"hub", "npc", byTalkingTo(hub::Npc::Smith)},
    {"hub", "task", byTapping({"TalkNpcDialogWidget_gb", "zjm_npcPanel"})},
    {"hub", "chat", byTapping({"TalkNpcDialogWidget_gb", "chat_ticker"})},
    {"chapters", "attempts", byTapping({"gm_Button"})},
    {"chapters", "sweep", inTurn({hub::stepBack, byTappingCell(0, "Panel"), byTapping({"zdgjButton"})})},
    {"stage", "cards", beatTheStage},
    {"battle", "ending", battle::watch},

    {"bag", "item", byTappingCell(2, "BagGrid")},
    {"bag", "batch", inTurn({byTappingCell(8, "BagGrid"), byTapping({"ButtonBatUse"})})},
    {"bag", "beast", inTurn({hub::stepBack, byUsingItem(5)})},
    {"bag", "partner", inTurn({hub::stepBack, byUsingItem(6)})},
    {"bag", "sale", inTurn({hub::stepBack, byTapping({"ButtonSale"}), byTappingCell(0, "BagGrid")})},
    {"role", "equipment", byTappingCell(0, "RightSlots")},
    {"role", "meridians", byTapping({"ButtonJingMai"})},
    {"role", "suits", byTapping({"JingMaiLevelSet_Button"})},
    {"skills", "inner", byTapping({"Button_neigong"})},
    {"beasts", "discard", byTapping({"Button_DelAnimal"})},
    {"workshop", "split", byTapping({"Button_biaoti_fenjie"})},
    {"workshop", "reinforce", byTapping({"Button_biaoti_jiagu"})},
    {"workshop", "piece", byTappingCell(1, "Panel_jiagu_baoguoge")},
    {"forge", "job", byTapping({"Buttonzhuangbeizhuanzhi"})},
    {"forge", "piece", byTappingCell(0, "Panel_zbzz_buweikuang")},

    {"vip", "gifts", byTapping({"Button_lban"})},
    {"vip", "firstRecharge", byTapping({"Button_czlibao_2"})},
    {"vip", "dailyRecharge", byTapping({"ImageView_everyday_d"})},
    {"recharge", "amount", byTapping({"Panel_recharge_6/ImageView_ditu"})},
    {"endless", "ranks", byTapping({"rankButton"})},
    {"ingotTree", "seeds", byTapping({"plot5/grp1_button", "plot5/grp2_button1"})},
    {"mail", "letter", byTappingCell(0)},
    {"mail", "gain", byTapping({"ButtonDialogOk", "button_get_attachment"})},
    {"shop", "goods", byTappingCell(0)},
};

// Runs once for each size of window. Each photograph strikes the layouts then on show from
// m_unseen, and whatever is left at the end fails the test.
class Tour : public testing::TestWithParam<Size> {
protected:
    void noteLayouts() {
        for (const Widget* root : sight::shownLayouts()) m_unseen.erase(root->layoutFile());
    }

    /// The features' own scenarios take their pictures under names that lack "tour".
    void photograph(const std::string& name) {
        // Only what is shown at this moment counts as seen; a layout that comes and goes during a
        // way has to be noted separately, as glimpseTheLoadingPanel() does.
        noteLayouts();
        m_player.shot("tour-" + name);
    }

    void visit(const std::string& name, const Way& way) {
        SCOPED_TRACE(name);
        way(m_player);
        m_player.wait(kPoseSeconds);
        photograph(name);
    }

    /// What the demo role is past: creating a role, the guide and the note of a level.
    void arriveAsANewcomer() {
        constexpr int kExperiencePill = 50009;
        constexpr int kLevelBeforeANote = 11;

        photograph("account");
        m_player.type("AccountTextField", "newcomer");
        visit("announcement", byTapping({"Button_dl"}));
        visit("server", byTapping({"Button_announce_gb"}));
        visit("servers", byTapping({"Button_reload_server"}));
        visit("creation", byTapping({"gb", "Button_login_server"}));
        m_player.type("RoleNameTextField", "燕归人");
        visit("guide", byTapping({"rwxz_jryx"}));
        visit("guide-link", guide::playOn);

        m_player.onServer([](server::Role& role) {
            setLevel(role, kLevelBeforeANote);
            grant(role, {{kExperiencePill, 1}});
        });
        // The level and the pill were set on the server's side, so the role signs in again before
        // the bag is opened.
        m_player.signInAgain();
        // Relies on the pill lying in cell 1 of the bag.
        visit("level", inTurn({byTapping({"zjm_bg"}), byUsingItem(1)}));
    }

    // The layout is checked before the stops, which may open other screens. A wrong layout is
    // reported without ending the tour, and the return to the hub gives the next route its
    // starting point.
    void visitScreen(const ScreenRoute& route) {
        visit(route.name, route.follow);
        EXPECT_EQ(m_player.screen(), route.layout);
        for (const Stop& stop : kStops) {
            if (stop.route == route.name) visit(route.name + "-" + stop.name, stop.reach);
        }
        hub::comeBack(m_player);
    }

    // Taps through the stage and runs frames by hand, so that the layouts are noted and the
    // picture taken before settle() lets the loading finish.
    void glimpseTheLoadingPanel() {
        m_player.stage().tap(m_player.widget("zjm_bg"));
        m_player.stage().runFrames();
        noteLayouts();
        m_player.shot();
        m_player.settle();
        hub::comeBack(m_player);
    }

    // Begins at the login in the window under test, which arriveAsANewcomer() needs for its first
    // picture.
    Player m_player{Player::AtLogin{}, GetParam()};
    std::set<std::string> m_unseen = packagedLayouts();
};

// The theme sheet must be among the packaged layouts, or the exception for it is out of date and
// the test stops. The newcomer comes first because the player starts at the login; the game is
// then restarted for the demo role, whose screens make up the rest.
TEST_P(Tour, OpensEveryLayout) {
    ASSERT_EQ(m_unseen.erase(kThemeSheet), 1);
    arriveAsANewcomer();

    m_player.restartGame({"demo"});
    m_player.enterGame();
    glimpseTheLoadingPanel();
    for (const ScreenRoute& route : allScreens()) visitScreen(route);
    visit("attributes", [](Player& player) { player.open<zjsx_Scene>("zjsx.json"); });

    EXPECT_THAT(m_unseen, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Tour, everyWindow(), windowName);

}  // namespace
