// Every screen under random touches, spoiled replies and a server that comes and goes. The sanitizers judge what an
// expectation cannot. TARVOLIN_SEED=N plays other games than the usual ones.

#include "tests/player/Monkey.h"
#include "tests/player/Screens.h"
#include "tests/player/Spoil.h"

using namespace engine;

namespace {

constexpr int kVisits = 4;
constexpr int kActsPerVisit = 50;

constexpr CgiRequestMothed kAllMethods[] = {
#define METHOD(name, code) name,
#include "client/KelData/Network/Methods.inc"
#undef METHOD
};

/// The monkey may have spent or sent away what the route needs, and then plays on where it stands.
void tryToFollow(const ScreenRoute& route, Player& player) {
    try {
        route.follow(player);
    } catch (const std::runtime_error&) {
    }
}

/// Plays the screen a few times over, and fails when there is no way back to the hub.
void rampage(
    Player& player, const ScreenRoute& route, const std::function<void()>& onArrival = [] {}) {
    Monkey monkey{player, chosenSeed()};
    for (int visit = 0; visit < kVisits; ++visit) {
        tryToFollow(route, player);
        onArrival();
        for (int act = 0; act < kActsPerVisit; ++act) monkey.act();
        if (!monkey.goHome()) throw std::runtime_error{"Stuck on " + player.screen() + ". " + monkey.trail()};
    }
}

/// Spoils the replies of each method in every way in turn, and lets every other one through so that play goes on.
void spoilInTurn(Wire& wire) {
    wire.changeAll([turns = std::map<int, unsigned>{}](CgiRequestMothed method, const std::string& reply) mutable {
        const unsigned turn = turns.try_emplace(method, chosenSeed() * method / 2).first->second++;
        return turn % 2 == 0 ? reply : spoiled(reply, kAllSpoils[turn / 2 % std::size(kAllSpoils)], turn % 3 * turn);
    });
}

/// Ids out of nowhere name pictures that do not exist, and leave records that the server never had.
void excuseTheClient(Player& player) {
    player.stage().takeErrors();
    player.mayDiffer(Player::kEverything);
}

using Abuse = testing::TestWithParam<ScreenRoute>;

TEST_P(Abuse, RandomTouchesLeaveAWayOutAndASoundRole) {
    Player player{Player::Demo{}};
    rampage(player, GetParam());
    player.signInAgain();
}

TEST_P(Abuse, SpoiledRepliesLeaveAWayOut) {
    Player player{Player::Demo{}};
    spoilInTurn(player.wire());
    rampage(player, GetParam());
    excuseTheClient(player);
}

TEST_P(Abuse, AnyReplyToAnyMethodIsHarmless) {
    Player player{Player::Demo{}};
    GetParam().follow(player);
    ASSERT_EQ(player.screen(), GetParam().layout);

    const Ref<BaseScene> screen{BaseScene::running()};
    for (const Spoil spoil : kAllSpoils) {
        for (const CgiRequestMothed method : kAllMethods) {
            player.deliver(*screen, spoiled(fullReply(method), spoil, chosenSeed() - 1));
        }
        player.wait(1);
    }
    player.stage().draw();
    excuseTheClient(player);
}

INSTANTIATE_TEST_SUITE_P(, Abuse, testing::ValuesIn(allScreens()), testing::PrintToStringParamName());

TEST(Outage, PlayGoesOnWithANewServerAndNothingConfirmedIsLost) {
    Player player{Player::Demo{}};
    const int silver = player.silver();
    const auto offer = [&](int cell) {
        player.tap("ButtonSale");
        player.tapCell(cell, "BagGrid");
    };
    player.tap("zjm_bg");
    offer(0);
    player.tap("ButtonSaleAll");
    const int afterOneSale = player.silver();
    ASSERT_GT(afterOneSale, silver);

    offer(1);
    player.restartServer([&] {
        player.stage().tap(player.widget("ButtonSaleAll"));
        player.stage().run(5);
        EXPECT_EQ(player.silver(), afterOneSale);
    });
    player.settle();
    const int afterTwoSales = player.silver();
    EXPECT_GT(afterTwoSales, afterOneSale);

    player.restartServer([] {});
    player.signInAgain();
    EXPECT_EQ(player.silver(), afterTwoSales);
}

using SpoiledSignIn = testing::TestWithParam<Spoil>;

TEST_P(SpoiledSignIn, EachStepInTurnIsHarmless) {
    Player player{Player::AtLogin{}};
    Wire& wire = player.wire();
    const auto signIn = [&] {
        player.type("AccountTextField", "demo");
        player.tap("Button_dl");
        // The list of servers has come by now, and must lead through the wire too.
        player.wire();
        for (const char* button : {"Button_announce_gb", "Button_login_server"}) {
            if (player.canTap(button)) player.tap(button);
        }
        player.wait(1);
    };
    signIn();
    ASSERT_EQ(player.screen(), "zjm01.json");

    const std::vector<CgiRequestMothed> steps = wire.requests();
    for (const CgiRequestMothed method : std::set(steps.begin(), steps.end())) {
        SCOPED_TRACE(MapMethods::instance().GetMapMethod(method));
        player.restartGame({});
        wire.changeNext(method, [](const std::string& reply) { return spoiled(reply, GetParam(), chosenSeed() - 1); });
        signIn();
    }
    excuseTheClient(player);
}

INSTANTIATE_TEST_SUITE_P(, SpoiledSignIn, testing::ValuesIn(kAllSpoils), testing::PrintToStringParamName());

}  // namespace
