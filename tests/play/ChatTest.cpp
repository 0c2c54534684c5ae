/*
 * Checks the chat from both ends. Lines of other roles are handed straight to the server's handler
 * by strangerSays, while the player's own go through the text field with say. The client learns of
 * new lines by polling, so the tests wait for the next poll before they read the ticker or the
 * history. Text is compared once as the player reads it and once as the markup behind it.
 */
#include <json/value.h>

#include "client/Classes/Net/ExcepNO.h"
#include "engine/core/Log.h"
#include "engine/gui/RichText.h"
#include "server/core/Request.h"
#include "server/core/Text.h"
#include "server/features/Handlers.h"
#include "tests/player/Player.h"

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

constexpr double kNextPoll = 1.3;

/// Speaks as a client would that does not clean its lines.
void strangerSays(Player& player, const std::string& name, const std::string& text) {
    // The role is made at its first line and used again for later ones, so a test can let the same
    // stranger speak many times.
    if (!player.server().hasRole(name)) player.server().createRole(name, 2, name);
    player.skipTime(3s);
    player.server().withRole(name, [&](server::Role& role) {
        // Level 9 is refused by the chat, so the stranger gets level 10. VIP level 3 produces the
        // tag that the expected lines contain.
        setLevel(role, 10);
        setVipLevel(role, 3);
        Json::Value line;
        line["content"] = text;
        sendChat(role, server::Request{{{"str1", server::jsonText(line)}}});
    });
}

void openChat(Player& player) {
    player.tap("chat_ticker");
    player.wait(kNextPoll);
}

void say(Player& player, const std::string& text) {
    player.type("chat_field", text);
    player.tap("chat_ltjm_fs");
}

TEST(Chat, LinesPassBetweenPlayersAsPlainText) {
    Player player{Role{}.level(10)};
    strangerSays(player, "燕归人", "有人同去黑风寨么？");
    strangerSays(player, "<b>剑", "</p><p>[系统]刀 & 剑");
    player.wait(kNextPoll);
    player.shot("ticker");
    // The name and the text hold markup, and both must appear letter by letter instead of being
    // laid out.
    EXPECT_THAT(player.text("chat_latest"), EndsWith("[世界]『VIP3』【<b>剑】</p><p>[系统]刀 & 剑"));

    openChat(player);
    say(player, "同去<同去>+\"走\"");
    player.wait(kNextPoll);
    EXPECT_THAT(player.text("chat_history"), HasSubstr("【燕归人】有人同去黑风寨么？"));
    // The player's own client puts a space in place of each angle bracket and leaves the quotes
    // alone.
    EXPECT_THAT(player.text("chat_history"), EndsWith("[世界]【云中客】同去 同去 +\"走\""));
    player.shot("chat");

    player.tap("chat_gb");
    player.wait(kNextPoll);
    EXPECT_THAT(player.text("chat_latest"), HasSubstr("【云中客】"));
    player.wait(12);
    EXPECT_EQ(player.text("chat_latest"), "");
}

TEST(Chat, OnesOwnNameIsGreenAnotherIsYellowAndOnlyAVipWearsATag) {
    Player player{Role{}.level(10)};
    strangerSays(player, "燕归人", "走");
    openChat(player);
    say(player, "来");
    player.wait(kNextPoll);

    const auto font = [](const char* color, const std::string& text) {
        return engine::format(R"(<font face="ChatFont" color="%s">%s</font>)", color, text.c_str());
    };
    const std::string line =
        R"(<p style="text-align: left; line-height: 20px; margin: 0px; padding: 0px">)" + font("#FFFFFF", "[世界]");
    const std::string vip3 = font("#CC0000", "『") + font("#FF6600", "V") + font("#FF9900", "I") +
                             font("#FF9900", "P") + font("#00FF00", "3") + font("#6565FF", "』");
    // The widget's own text still holds the markup, which is needed to see the colours.
    const std::string& history = dynamic_cast<const engine::RichText&>(player.widget("chat_history")).text();
    EXPECT_THAT(history, HasSubstr(line + vip3 + font("#FFFF00", "【燕归人】") + "走</p>"));
    EXPECT_THAT(history, HasSubstr(line + font("#00FF00", "【云中客】") + "来</p>"));
}

TEST(Chat, SaysWhyALineIsNotSent) {
    Player player{Role{}.level(9)};
    openChat(player);

    // The limit lies at 180: 181 letters are too long, while 180 pass that check and are then
    // stopped by the role's level 9.
    const std::pair<std::string, std::string> cases[] = {
        {"", "抱歉，不能发送空的信息"},
        {std::string(181, 'a'), "抱歉，聊天文字过长！"},
        {std::string(180, 'a'), ConvertExcepStr(EXCEP_CHAT_NEEDS_LEVEL)},
    };
    for (const auto& [line, message] : cases) {
        say(player, line);
        EXPECT_TRUE(player.sees(message)) << message;
    }
}

TEST(Chat, NumbersItsRequestsOnTheHubsCounterButStartsAgainSooner) {
    Player player{Role{}};
    // A derived class may name the numbering, which is protected.
    struct Insider : BaseScene {
        using BaseScene::nextRequestTag;
    };
    BaseScene& hub = *BaseScene::running();
    // A using-declaration leaves the member in BaseScene, so the pointer has that class's type and
    // can be applied to the hub, which is no Insider.
    const auto nextTag = [&] { return (hub.*&Insider::nextRequestTag)(GetRoleInfo, BaseScene::kLastRequestNumber); };
    constexpr char kRestarted[] = "tag = MsgGetChatList0,";
    // The restart must not be in the log yet, or finding it later would prove nothing.
    ASSERT_FALSE(player.stage().hasLogged(kRestarted));

    // The hub's own requests would go on to 65530 from here.
    while (nextTag() != "GetRoleInfo65500") continue;
    player.wait(kNextPoll);

    EXPECT_TRUE(player.stage().hasLogged(kRestarted));
}

TEST(Chat, KeepsTheLastFiftyLinesAndEachOnlyOnce) {
    Player player{Role{}};
    std::string firstReply;
    // The first reply is kept and given again to the next poll, so the client receives the same
    // lines twice and has to drop the repeats.
    player.wire().changeNext(MsgGetChatList, [&](const std::string& reply) { return firstReply = reply; });
    player.wire().changeNext(MsgGetChatList, [&](const std::string&) { return firstReply; });
    for (int n = 1; n <= 30; ++n) strangerSays(player, "燕归人", "第" + std::to_string(n) + "句");
    player.wait(2 * kNextPoll);
    for (int n = 31; n <= 55; ++n) strangerSays(player, "燕归人", "第" + std::to_string(n) + "句");

    openChat(player);
    player.wait(kNextPoll);
    // Closing and opening the chat must neither lose the lines nor add them a second time.
    player.tap("chat_gb");
    player.wait(kNextPoll);
    openChat(player);
    player.wait(0.3);
    player.shot("chat-full");

    std::string expected;
    for (int n = 6; n <= 55; ++n) expected += "\n[世界]『VIP3』【燕归人】第" + std::to_string(n) + "句";
    // Each expected line begins with a line break, so one is put before the history to match.
    EXPECT_EQ("\n" + player.text("chat_history"), expected);
}

}  // namespace
