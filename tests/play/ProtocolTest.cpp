// The request queues and the screen base, against a server that misbehaves.

#include <thread>

#include "client/Classes/Utilities/SceneLevelManager.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/Network/KelNetworkUnreliableControl.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Clock.h"
#include "engine/http/HttpClient.h"
#include "tests/player/Player.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// A screen that notes the method of each reply.
struct Listener : BaseScene {
    // The list is held by reference and belongs to the test, so it can still be read after the
    // screen has closed.
    Listener(std::vector<int>& heard, const char* layout = "fuwuqidenglu_1.json") : BaseScene{layout}, heard{heard} {}
    void onProcessNetworkData(Object*, String* text) override { heard.push_back(ResponseData{*text}.code()); }

    using BaseScene::nextRequestTag;
    using BaseScene::startCountDown;
    void afterCountDown(int index, float) override { heard.push_back(index); }

    std::vector<int>& heard;
};

/// One frame of the given length, for orderings that whole frames at the usual rate never bring about.
void runFrame(double seconds) {
    // The clock moves first, so that whatever the update runs already sees the new time.
    Clock::shared().advance(seconds);
    Director::shared().update(static_cast<float>(seconds));
}

int brightness(Color color) {
    return color.r + color.g + color.b;
}

TEST(Protocol, AUrlListsItsKeysInByteOrderAndEscapesWhatWouldBreakIt) {
    Player player{Player::AtLogin{}};
    g_strUrl = "http://host/game";

    urlParams params{GetRoleInfo, 5, -1};
    // The first value of a key stands: the constructor's param1=5 is not replaced by this 6.
    // Comparing bytes puts param10 before param2, and -1 is written as the unsigned 4294967295.
    params.addUrlParam(10, 9).addUrlParam(1, 6).addUrlParam("1", "侠 &#%+=\n");

    EXPECT_EQ(params.getUrl(),
              "http://host/game?method=GetRoleInfo&param1=5&param10=9&param2=4294967295&str1=侠%20%26%23%25%2B=%0A");
    EXPECT_EQ(urlParams{DelPartner}.getUrl(), "http://host/game?method=DelPartner");
}

TEST(Protocol, AFailedRequestIsSentAgainAndHoldsBackTheLaterOnes) {
    Player player{Role{}};
    std::vector<int> heard;
    auto& screen = player.open<Listener>(heard);
    // Three tries in all: the first is dropped, the second answered with 502, the third by the
    // server itself. Retry::No does not prevent this resending, and GetRoleInfo waits its turn
    // behind it.
    player.wire().dropNext(GetMaidInfo);
    player.wire().answerNext(GetMaidInfo, "502 Bad Gateway", 502);

    screen.getData(GetMaidInfo, BaseScene::Retry::No);
    screen.getData(GetRoleInfo);
    EXPECT_FALSE(player.canTap("gb"));
    player.settle();

    EXPECT_THAT(heard, ElementsAre(GetMaidInfo, GetRoleInfo));
    EXPECT_EQ(player.wire().count(GetMaidInfo), 3);
    EXPECT_TRUE(player.canTap("gb"));
}

TEST(Protocol, RepliesThatWaitForTheSameFrameReachTheScreenNewestFirst) {
    Player player{Role{}};
    std::vector<int> heard;
    auto& screen = player.open<Listener>(heard);
    // The first reply is slow enough to miss the hand-out that follows its sending.
    player.wire().changeNext(GetMaidInfo, [](std::string reply) {
        std::this_thread::sleep_for(50ms);
        return reply;
    });
    runFrame(1);

    // The queue sends every 0.02 s and hands out replies every 1/60 s; these frames let both replies land between two
    // hand-outs.
    screen.getData(GetMaidInfo);
    screen.getData(GetRoleInfo);
    // Counted from the long frame, these add up to 0.0403 s. Both sends, at 0.02 s and 0.04 s, are
    // past, and so is the hand-out at 0.0333 s, which the slow reply misses. The next hand-out is
    // due at 0.05 s, and the 0.0098 s below reach it with 0.0501 s.
    for (const double seconds : {0.0201, 0.0133, 0.0001, 0.0066, 0.0001, 0.0001}) runFrame(seconds);
    EXPECT_THAT(heard, ElementsAre());

    runFrame(0.0098);
    EXPECT_THAT(heard, ElementsAre(GetRoleInfo, GetMaidInfo));
}

TEST(Protocol, AStalledRequestWithoutRetryIsAnsweredEmpty) {
    Player player{Role{}};
    std::vector<int> heard;
    auto& screen = player.open<Listener>(heard);
    // The 3 s stall outlasts this limit of 1 s. Unlike the dropped request above, a timed-out one
    // with Retry::No is not sent again; the screen gets an empty reply, whose code is 0.
    HttpClient::shared().overrideTimeout(1s);
    player.wire().stallNext(GetMaidInfo, 3s);

    screen.getData(GetMaidInfo, BaseScene::Retry::No);
    player.settle();

    EXPECT_THAT(heard, ElementsAre(0));
}

TEST(Protocol, TheGameGoesOnWhenTheServerComesBack) {
    Player player{Role{}};
    std::vector<int> heard;
    auto& screen = player.open<Listener>(heard);
    int chatReplies = 0;

    player.server().stop();
    screen.getData(GetRoleInfo);
    const urlParams chat{GetRoleInfo};
    // The chat request takes the unreliable route: it fails while the server is down and is not
    // repeated, whereas the queued GetRoleInfo is sent again until it is answered.
    NETWORK_UNRELIABLE_CONTROL_NS::KelNetworkUnreliableControl::sharedNetworkControl().getNetworkData(
        chat.getUrl(), &screen, [&] { ++chatReplies; }, "chat", chat.getToken());
    player.stage().run(1);
    EXPECT_THAT(heard, ElementsAre());

    player.server().start();
    player.wait(1);
    EXPECT_THAT(heard, ElementsAre(GetRoleInfo));
    EXPECT_EQ(chatReplies, 0);
}

TEST(Protocol, AClosedScreensRequestIsSentButItsReplyIsDropped) {
    Player player{Role{}};
    std::vector<int> heard;
    auto& screen = player.open<Listener>(heard);
    Wire& wire = player.wire();

    screen.getData(GetMaidInfo);
    // No frame has run since the request was made, so it is still queued. It must go out all the
    // same, while its reply finds no screen to go to.
    screen.closeThisScene();
    player.settle();

    EXPECT_EQ(wire.count(GetMaidInfo), 1);
    EXPECT_THAT(heard, ElementsAre());
}

TEST(ScreenBase, ARequestDimsTheScreenAtOnceUntilItsReply) {
    Player player{Role{}};
    std::vector<int> heard;
    auto& screen = player.open<Listener>(heard);
    const Vec2 middle = KelUtilities::windowCentre();
    const Color clear = player.stage().colorAt(middle);

    screen.getData(GetRoleInfo);
    // The test runs no frame between the request and this check, so the dimming may not wait for
    // the sending.
    EXPECT_LT(brightness(player.stage().colorAt(middle)), brightness(clear));
    EXPECT_FALSE(player.canTap("gb"));

    player.settle();
    EXPECT_EQ(player.stage().colorAt(middle), clear);
    EXPECT_TRUE(player.canTap("gb"));
}

TEST(ScreenBase, TagNumbersStartAgainAfterTheLast) {
    Player player{Role{}};
    std::vector<int> heard;
    auto& screen = player.open<Listener>(heard);
    // Uses up the numbers 0 to 65529, so that the next is the last, 65530, and the one after it is
    // 0 again.
    for (unsigned number = 0; number < BaseScene::kLastRequestNumber; ++number) screen.nextRequestTag(GetRoleInfo);

    EXPECT_EQ(screen.nextRequestTag(GetRoleInfo), "GetRoleInfo65530");
    EXPECT_EQ(screen.nextRequestTag(GetRoleInfo), "GetRoleInfo0");
}

TEST(ScreenBase, ClosingReturnsToTheRealScreenBelow) {
    Player player{Role{}};
    SceneLevelManager& stack = SceneLevelManager::sharedSceneLevelManager();
    const auto run = [&](const char* file) { stack.runThisScene(make<Scene>(), file); };

    run("WorldMap.json");
    stack.closeThisScene();
    EXPECT_EQ(stack.getCurrentSceneName(), "zjm01.json");

    // The last file is run after mail_1.json, yet the current name stays mail_1.json. One close
    // then leads past the others opened here, back to the hub.
    for (const char* file : {"Backpack.json", "RoleProperty_1.json", "djhc_1.json", "mail_1.json", "unknown.json"}) {
        run(file);
    }
    EXPECT_EQ(stack.getCurrentSceneName(), "mail_1.json");
    stack.closeThisScene();
    player.settle();
    EXPECT_EQ(player.screen(), "zjm01.json");
}

TEST(ScreenBase, ACountdownShowsZeroAndFiresOnce) {
    Player player{Role{}};
    std::vector<int> fired;
    auto& screen = player.open<Listener>(fired);
    auto& stopped = screen.getWidget().add<Label>();
    auto& running = screen.getWidget().add<Label>();

    // A countdown of -1 does not fire but still takes index 0, so the running one reports 1.
    screen.startCountDown(stopped, -1);
    screen.startCountDown(running, 3);
    player.wait(3.5);
    // After 3.5 s of a 3 s countdown one second is still shown; zero and the single report come
    // during the later wait.
    EXPECT_EQ(running.text(), "00:00:01");
    EXPECT_THAT(fired, ElementsAre());

    player.wait(5);
    EXPECT_EQ(running.text(), "00:00:00");
    EXPECT_THAT(fired, ElementsAre(1));
}

TEST(ScreenBase, AScreenWithADamagedLayoutClosesItself) {
    Player player{Role{}};
    // A lone brace is no valid JSON, so this layout cannot be built.
    player.stage().addAsset("mail_1.json", "{");

    make<BaseScene>("mail_1.json", BaseScene::Build::InBackground)->runThisScene();
    player.settle();

    EXPECT_EQ(player.screen(), "zjm01.json");
    EXPECT_FALSE(player.stage().takeErrors().empty());
}

}  // namespace
