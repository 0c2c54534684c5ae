/*
 * Takes the way from the login screen through announcement, server choice and role creation to the
 * hub, and checks what happens when a step fails. Tests that start with `Player::AtLogin` stop
 * before the game and make those taps themselves or through `enterGame`, while the others are in
 * the hub at once. Refusals are queued on the wire one request at a time, so a repeated attempt
 * meets the real server again. Account, role and server are checked both on screen and in the data
 * behind it.
 */
#include "client/Classes/AppDelegate.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Login/SignIn.h"
#include "client/KelData/Settings/Settings.h"
#include "tests/player/Player.h"

namespace {

// Ends with the login button. The announcement and the choice of a server are still to come.
void signInByTyping(Player& player, const std::string& account) {
    player.type("AccountTextField", account);
    player.tap("Button_dl");
}

TEST(SignIn, ATypedAccountCreatesARoleAndReachesTheHub) {
    Player player{Player::AtLogin{}};
    player.shot();
    player.tap("Button_dl");
    EXPECT_TRUE(player.sees("账号不能为空！请重新输入"));
    player.wait(3);

    // The space, the Chinese letters and "&#" have to survive the way to the server, which is
    // asked for exactly this account below.
    signInByTyping(player, "小 侠&#1");
    player.shot("announcement");
    player.tap("Button_announce_gb");
    player.shot("server");
    player.tap("Button_login_server");

    ASSERT_EQ(player.screen(), "LoginCreateRole.json");
    player.tap("yd_txk");
    player.type("RoleNameTextField", "燕归人");
    player.shot();
    player.tap("rwxz_jryx");

    EXPECT_EQ(player.screen(), "zjm01.json");
    EXPECT_EQ(getRoleName(), "燕归人");
    EXPECT_EQ(getRoleDataParm(getRoleID(), RoleColumn::JobId), 2u);
    EXPECT_TRUE(player.server().hasRole("小 侠&#1"));
    EXPECT_EQ(g_pConfigData->guide.newbie, 1);
}

TEST(SignIn, TheChannelSignsInWithoutASecretReachingTheLog) {
    Player player{Player::Demo{}};

    EXPECT_EQ(player.screen(), "zjm01.json");
    EXPECT_EQ(player.level(), 60);
    // Shows that the login was logged at all. Without it, the two absences below would prove
    // nothing.
    EXPECT_TRUE(player.stage().hasLogged("method=LoginGame"));
    EXPECT_FALSE(player.stage().hasLogged(g_sidMySdk));
    EXPECT_FALSE(player.stage().hasLogged(AppDelegate::instance()->player()->getLoginGameData().str1));
}

TEST(SignIn, ARefusedNameLeavesRoleCreationOpen) {
    Player player{Player::AtLogin{"newcomer"}};
    // Takes the name before the newcomer asks for it, which the second case relies on.
    player.server().createRole("rival", 1, "云中客");
    player.enterGame();

    // The last name has nine characters, one over the limit. Each case needs the screen to be
    // still open after the one before.
    const std::pair<const char*, const char*> cases[] = {
        {"", "角色名不能为空！"},
        {"云中客", "该用户名已经存在"},
        {"一二三四五六七八九", "角色名不能超过8个字，请重新输入！"},
    };
    for (const auto& [name, message] : cases) {
        player.type("RoleNameTextField", name);
        player.tap("rwxz_jryx");
        EXPECT_TRUE(player.sees(message)) << name;
    }
    EXPECT_FALSE(player.server().hasRole("newcomer"));
}

TEST(SignIn, PickingAServerShowsItsNameAndClosingPicksNone) {
    Player player{Player::AtLogin{"newcomer"}};
    player.tap("Button_announce_gb");
    const std::string offered = player.text("Label_zjm_select_server");

    player.tap("Button_reload_server");
    player.shot();
    player.tap("gb");
    EXPECT_EQ(player.text("Label_zjm_select_server"), offered);

    player.tap("Button_reload_server");
    player.tapCell(1);
    EXPECT_EQ(g_selectedServId, 1);
    EXPECT_EQ(player.text("Label_zjm_select_server"), servName(1));
    // Makes sure that the choice was a change: if server 1 had been offered from the start, the
    // line above would pass without it.
    EXPECT_NE(servName(1), offered);
}

TEST(SignIn, AnErrorOnTheRoadLetsThePlayerTryAgain) {
    Player player{Player::AtLogin{}};
    // In the order in which signing in sends them, so each round gets past the request refused in
    // the round before.
    for (const auto method : {WZSDKGetSid, GetMyServList, GetServData}) {
        player.wire().refuseNext(method, EXCEP_NO_DATA);
        signInByTyping(player, "newcomer");
        EXPECT_TRUE(player.canTap("Button_dl")) << method;
    }

    // A success that carries no announcement. The server button is tapped next without closing one
    // first.
    player.wire().answerNext(GetLoginAnnounce, R"({"method":"107004","result":"0"})");
    signInByTyping(player, "newcomer");
    player.wire().refuseNext(LoginServ, EXCEP_NO_DATA);
    // The first tap meets the refusal, and the second has to get through from the same screen.
    player.tap("Button_login_server");
    player.tap("Button_login_server");
    EXPECT_EQ(player.screen(), "LoginCreateRole.json");
}

TEST(SignIn, ABusyServerIsAskedTenMoreTimesAndThenTheGameOffersToQuit) {
    Player player{Player::AtLogin{"newcomer"}};
    // One first attempt and ten repeats. With fewer refusals a repeat would succeed and the offer
    // to quit would not appear.
    for (int reply = 0; reply < 11; ++reply) player.wire().refuseNext(LoginServ, EXCEP_LOGIN_RETRY);
    player.enterGame();

    EXPECT_EQ(player.wire().count(LoginServ), 11);
    EXPECT_TRUE(player.sees("登录失败，服务器可能在维护中"));
    player.shot("busy");
    player.tap("ButtonDialogOk");
    EXPECT_TRUE(engine::Director::shared().hasEnded());
}

TEST(SignIn, TheDownloadBringsEveryPageOfTheBagAndEveryCompanion) {
    constexpr int kNecklace = 10603;
    Role role;
    // The worn necklace is separate from the 53 in the bag, so it must not appear in the count at
    // the end.
    role.with([](server::Role& arranged) { setBagCapacity(arranged, 75); }).item(kNecklace, 53).wearing(kNecklace);
    role.with([](server::Role& arranged) {
        // Partners and the beast are taken from the server's own tables, so no id has to be kept
        // here.
        for (const auto& kind : arranged.data().rows("partner_info").first(3)) addPartner(arranged, kind["partner_id"]);
        const server::Int beast = arranged.data().rows("animal_info").front()["animal_id"];
        for (int site = 0; site < 15; ++site) addBeast(arranged, beast);
    });

    // The comparison with the server at the end does the rest.
    Player player{role};
    EXPECT_EQ(player.itemCount(kNecklace), 53);
}

}  // namespace
