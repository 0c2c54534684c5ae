// The game's side of the channel SDK, against an SDK that fails.

#include <gmock/gmock.h>

#include "client/Classes/Channel/UCSdk.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Counts the calls, and reports nothing by itself.
struct SilentSdk : ChannelSdk {
    void setLogLevel(int) override {}
    void setOrientation(int) override {}
    void setLoginUISwitch(int) override {}
    void setLogoutCallback(Listener) override {}
    // The listener is dropped, so a test plays the SDK's answers itself by calling UCSdkCallback.
    void initSDK(const Build&, Listener) override { ++starts; }
    void login(Listener) override { ++logins; }
    std::string getSid() const override { return "secret"; }
    void logout() override {}
    void createFloatButton(Listener) override {}
    void showFloatButton(float x, float y, bool) override { floatButton = {x, y}; }
    void submitExtendData(const std::string&, const std::string&) override {}
    void pay(const Order&, PayListener) override {}

    int starts = 0;
    int logins = 0;
    Vec2 floatButton{};
};

struct Channel : testing::Test {
    Channel() {
        // The handler holds this fixture, so the destructor takes it back before the boxes are
        // gone.
        Director::shared().setMessageBoxHandler([this](const auto& text, const auto&) { boxes.push_back(text); });
        UCSdk::start(sdk);
    }
    ~Channel() override { Director::shared().setMessageBoxHandler({}); }

    Stage stage;
    SilentSdk sdk;
    std::vector<std::string> boxes;
};

TEST_F(Channel, TheTenthFailedStartIsTheLast) {
    int failures = 0;
    // Answers each start with a failure until no further start follows. The fixture makes the
    // first start, and each of the first nine failures must bring another.
    for (; failures < sdk.starts; ++failures) {
        // Ends the test if an eleventh start comes, where endless retries would otherwise keep the
        // loop going.
        ASSERT_LT(failures, 10);
        UCSdkCallback::init_callback(ChannelSdk::Failure, "no network");
    }

    EXPECT_EQ(failures, 10);
    EXPECT_EQ(boxes.size(), 10u);
    EXPECT_EQ(sdk.logins, 0);
}

TEST_F(Channel, NoLoginFollowsAFailureOrALogout) {
    // The one login counted at the end belongs to this success; nothing below may add a second.
    UCSdkCallback::init_callback(ChannelSdk::Success, "");
    UCSdkCallback::login_callback(ChannelSdk::LoginUiLeft, "left");
    UCSdkCallback::login_callback(ChannelSdk::Failure, "refused");
    EXPECT_FALSE(UCSdk::s_logined);

    // The running scene is neither the login screen nor the recharge screen.
    UCSdkCallback::login_callback(ChannelSdk::Success, "");
    UCSdkCallback::pay_callback(ChannelSdk::PayUiClosed, "", 0, 0, "");
    // The position starts at zero, so this value shows that the button was placed although neither
    // of the two screens is running.
    EXPECT_EQ(sdk.floatButton, Vec2(100, 30));

    // A failed logout must leave the session id in place, and only a successful one clears it.
    UCSdkCallback::logout_callback(ChannelSdk::Failure, "busy");
    EXPECT_EQ(UCSdk::s_sid, "secret");
    UCSdkCallback::logout_callback(ChannelSdk::Success, "");
    EXPECT_EQ(UCSdk::s_sid, "");

    // Leaving the login screen and the successes show no box; only the two failures do.
    EXPECT_THAT(boxes, ElementsAre("refused", "busy"));
    EXPECT_EQ(sdk.logins, 1);
}

}  // namespace
