// What the ladder makes of other players' names, of rewards, and of standings that do not fit its staircase.

#include "client/Classes/DataStructs/ItemData.h"
#include "server/core/Text.h"
#include "tests/player/Activities.h"

namespace {

using server::Money;

// Step n carries the tag 10000 + n, so step 4 is found under 10004.
constexpr int kFirstStepTag = 10000;

void enterLadder(Player& player) {
    activities::enter(player, activities::Activity::Ladder);
}

/// Null for an empty step.
engine::Widget* figureOn(int step) {
    // The step node must exist, since it is dereferenced straight away; the figure inside it may
    // be missing.
    return BaseScene::running()->findByTag(kFirstStepTag + step)->find("ArmaturePlus");
}

void changeNextStandings(Player& player, const std::function<void(Json::Value&)>& change) {
    // The standings are JSON text inside the str1 string of the JSON reply, so they are parsed and
    // written back separately from the reply around them.
    player.wire().changeNext(GetTianTiInfo, [change](const std::string& real) {
        Json::Value reply = server::parseJson(real);
        Json::Value standings = server::parseJson(reply["str1"].asString());
        change(standings);
        reply["str1"] = server::jsonText(standings);
        return server::jsonText(reply);
    });
}

TEST(LadderReplies, ANameIsNoMarkupAndRivalsWithoutAPlaceAreLeftOut) {
    Player player{Player::Demo{}};
    changeNextStandings(player, [](Json::Value& standings) {
        Json::Value& rivals = standings["tiantilist"];
        rivals[0]["role_name"] = server::escaped("<b>甲<p/>");
        rivals[1]["modle"] = "";
        // Nine copies of the fourth rival share his ranking and lengthen the list.
        for (int extra = 0; extra < 9; ++extra) rivals.append(Json::Value{rivals[3]});
    });
    enterLadder(player);

    // Seeing the brackets literally shows that the name was not read as markup.
    EXPECT_TRUE(player.sees("<b>甲<p/>"));
    EXPECT_FALSE(figureOn(2));
    EXPECT_TRUE(figureOn(4));
    EXPECT_FALSE(figureOn(5));
}

TEST(LadderReplies, AVictoryOverARivalWithoutAStepPaysOnceAndFreesTheScreen) {
    Player player{Player::Demo{}};
    const int tao = player.money(Money::Taoism);
    enterLadder(player);
    player.tap("IgnoreBattleCheckBox");

    // A hand-written victory: the role now stands at 3, the rival at 4 is complete, and the one at
    // 9 has no model.
    player.deliver(*BaseScene::running(), R"({"method": "103004", "result": "0", "param1": "1", "str1":
        "{\"roletianti\": {\"cur_ranking\": \"3\", \"modle\": \"hero_fan\"}, \"tiantilist\": [{\"role_id\": \"4\",)"
                                          R"( \"ranking\": \"4\", \"modle\": \"hero_fan\"}, {\"ranking\": \"9\"}]}"})");
    // The reply went straight to the screen, without a challenge on the server, so the server's
    // role is credited with the 10 here.
    player.onServer([](server::Role& role) { gain(role, Money::Taoism, 10); });
    EXPECT_EQ(player.money(Money::Taoism), tao + 10);

    ASSERT_TRUE(figureOn(1));
    player.tap(*figureOn(1));
    player.tap("gb");
    // Two victories at 10 each; the delivered one is not paid again on leaving.
    EXPECT_EQ(player.money(Money::Taoism), tao + 20);
}

TEST(LadderReplies, ARewardsEquipmentIsShownByName) {
    constexpr int kPieceForTheTopTen = 14605;
    Player player{Player::Demo{}};
    enterLadder(player);
    player.tap("GetRewardImageView");
    EXPECT_TRUE(player.sees(itemGetDataStr(kPieceForTheTopTen, ItemsInfoColumn::ItemName)));
}

}  // namespace
