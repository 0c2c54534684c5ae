/*
 * Works the smith's and the alchemist's screens: holes and gems, splitting, reinforcing, forging,
 * recasting and fusing. Each test builds a role with just the goods it needs, or takes the demo
 * role, walks to the service and taps through it. Results are checked in the labels and in the
 * items, silver and gold held. Where the server must refuse or answer oddly, the reply is prepared
 * on the wire before the tap that asks for it. Many expected numbers follow from the role's
 * starting stock, so the two must be changed together.
 */
#include <json/json.h>

#include "client/Classes/Net/ExcepNO.h"
#include "client/KelData/Controls/UIItemCell.h"
#include "engine/core/Log.h"
#include "server/core/Text.h"
#include "tests/player/Hub.h"
#include "tests/support/Shown.h"
#include "tests/support/Windows.h"

using engine::format;
using hub::Npc;
using hub::Service;

namespace {

constexpr int kDrill = 20500;
constexpr int kHelmetGem = 30202;
constexpr int kGreenIron = 20001;
constexpr int kPill = 20201;
constexpr int kBluePiece = 14404;
constexpr int kGemFee = 10000;
/// A box of gains closes at a tap beside its items.
constexpr engine::Vec2 kBesideTheGains{640, 100};

// The tab's cells are tapped straight after this, so the second gives the page time to come up.
void openTab(Player& player, const std::string& tab) {
    player.tap(tab);
    player.wait(1);
}

// Blanks the result and keeps the rest of the real reply, so the server has done its work and only
// the client's reading of the answer is put to the test.
std::string withoutResult(const std::string& reply) {
    Json::Value envelope = server::parseJson(reply);
    envelope["result"] = "";
    return envelope.toStyledString();
}

}  // namespace

// The first tap on a gem is refused, as the piece has no free hole. Two drills then make two
// holes, two gems go in and the second comes out again, which leaves one gem fewer. Both inlays
// and the removal cost the fee: 3 * 10000 = 30000 silver.
TEST(Workshop, APieceGetsAHoleAndAGemWhichComesOutAgain) {
    Player player{Player::Demo{}};
    const int silver = player.silver();
    const int gems = player.itemCount(kHelmetGem);
    const int drills = player.itemCount(kDrill);
    hub::useService(player, Npc::Smith, Service::Inlay);

    player.tapCell(0, "Panelxiangqiandaojukuang");
    EXPECT_TRUE(player.sees("宝石镶嵌已达开孔数上限！"));

    player.tap("Buttondakong");
    player.tap("Buttondakong");
    EXPECT_EQ(player.text("Labelyongyoushu"), std::to_string(drills - 2));
    player.tapCell(0, "Panelxiangqiandaojukuang");
    player.tapCell(0, "Panelxiangqiandaojukuang");
    player.tapCell(1, "Paneldakongdaojukuang");
    EXPECT_EQ(player.cell(0, "Paneldakongdaojukuang").id(), kHelmetGem);
    EXPECT_EQ(player.cell(1, "Paneldakongdaojukuang").id(), 0);
    EXPECT_EQ(player.itemCount(kHelmetGem), gems - 1);
    EXPECT_EQ(player.silver(), silver - 3 * kGemFee);
    player.wait(8);
    player.shot();
}

TEST(Workshop, ChosenPiecesAreSplitIntoIron) {
    Player player{Role{}.level(34).emptyBag().item(kBluePiece, 4)};
    hub::useService(player, Npc::Smith, Service::Inlay);
    openTab(player, "Button_biaoti_fenjie");
    const Wire& wire = player.wire();

    const auto pieceAt = [&](int cell) { return player.cell(cell, "Panel_fenjie_baoguoge_1").id(); };
    // Built before anything is split, while the cells still hold their first pieces.
    const std::string chosen = format("%d,1,%d,1,%d,1", pieceAt(1), pieceAt(0), pieceAt(2));
    // Four pieces fill cells 0 to 3. Cells 1, 3, 0 and 2 are chosen in that order; the second tap
    // on 0 changes nothing, and cell 5 is empty.
    for (const int cell : {1, 3, 0, 0, 2, 5}) player.tapCell(cell, "Panel_fenjie_baoguoge_1");
    player.shot("split");
    // Cell 1 of the second list is the second piece chosen, the one from bag cell 3. Tapping it
    // there gives it back, which leaves 1, 0, 2.
    player.tapCell(1, "Panel_fenjie_baoguoge_2");
    EXPECT_FALSE(player.cell(3, "Panel_fenjie_baoguoge_1").getSelectState());
    player.tap("Button_fenjie");
    // In the order of choosing, which is neither that of the bag nor that of the ids.
    EXPECT_EQ(wire.sent(MsgEquipSplit).at(0).param("str1"), chosen);

    // Three iron for each of the three pieces. The one piece kept moves up to cell 0 of the bag.
    EXPECT_EQ(player.text("Label_huode_xuantie_1"), "9");
    EXPECT_EQ(player.itemCount(kGreenIron), 9);
    EXPECT_NE(player.cell(0, "Panel_fenjie_baoguoge_1").id(), 0);
    EXPECT_EQ(player.cell(1, "Panel_fenjie_baoguoge_1").id(), 0);
}

TEST(Workshop, ReinforcingReachesTheNextGrade) {
    Player player{Player::Demo{}, {1600, 720}};
    hub::useService(player, Npc::Smith, Service::Inlay);
    openTab(player, "Button_biaoti_jiagu");
    player.tapCell(1, "Panel_jiagu_baoguoge");
    EXPECT_EQ(player.text("Label_jiagu_class_number"), "0%/10%");

    // The number of taps needed is not fixed, so the loop ends as soon as the grade's name
    // changes. Should ten taps not do, the expectations below fail.
    for (int i = 0; i < 10 && player.text("Label_jiagu_class_nember") == "初固"; ++i) player.tap("Button_jiagu_click");
    EXPECT_EQ(player.text("Label_jiagu_class_number"), "0%/15%");
    EXPECT_EQ(player.text("Label_equip_jiagu_add_percent"), "10%");
    player.shot("reinforce");
}

// Both replies name a hole the helmet does not have: 5 in the answer to the inlay, and -1 in a
// message delivered without a request. The client must survive them, and the gem must still be in
// the bag.
TEST(Workshop, BelowLevel34ThereIsOnlyInlayAndAHoleOutOfRangeIsIgnored) {
    Player player{Role{}.level(33).wearing(11114).item(kHelmetGem)};
    const auto helmet = player.onServer([](server::Role& role) { return server::wornEquipment(role).front(); });
    // Prepared ahead, since it answers the next inlay, which is the tap on the gem further down.
    player.wire().answerNext(MsgEquipInLay, server::Reply{}.params(helmet, 5).envelope(MsgEquipInLay, 0));
    hub::useService(player, Npc::Smith, Service::Inlay);
    EXPECT_FALSE(player.isShown("Button_biaoti_fenjie"));
    EXPECT_FALSE(player.isShown("Button_biaoti_jiagu"));

    player.tapCell(0, "Panelxiangqiandaojukuang");
    player.deliver(*BaseScene::running(), server::Reply{}.params(helmet, -1).envelope(MsgEquipOutLay, 0));
    EXPECT_EQ(player.itemCount(kHelmetGem), 1);
}

// The grade is set on the server's record of the worn piece while the role is being built, before
// the client signs in with it.
TEST(Workshop, AnEleventhPieceIsNotChosenAndAGradeBeyondTheColoursIsGrey) {
    Player player{Role{}.level(34).emptyBag().item(kBluePiece, 11).wearing(11114).with([](server::Role& role) {
        server::equipment(role, server::wornEquipment(role).front()).set("cuilian_level", 7);
    })};
    hub::useService(player, Npc::Smith, Service::Inlay);
    openTab(player, "Button_biaoti_jiagu");
    player.tapCell(0, "Panel_jiagu_baoguoge");
    EXPECT_EQ(player.widget("Label_jiagu_need_item").color(), engine::Color(130, 130, 130));

    openTab(player, "Button_biaoti_fenjie");
    for (int cell = 0; cell < 11; ++cell) {
        // Cells 8 to 10 lie further down the list and have to be dragged into view before they can
        // be tapped.
        if (cell == 8) player.drag({170, 150}, {170, 540}, 0.2);
        player.tapCell(cell, "Panel_fenjie_baoguoge_1");
    }
    EXPECT_FALSE(player.cell(10, "Panel_fenjie_baoguoge_1").getSelectState());
    player.tap("Button_fenjie");
    // Ten of the eleven were chosen and split, so one is left.
    EXPECT_EQ(player.itemCount(kBluePiece), 1);
}

// One forging takes 9000 of the 10000 silver, and the labels of both tabs must show the 1000 left.
// It also uses up the material, so the second attempt is turned down for want of items.
TEST(Forge, APieceIsForgedAndBothTabsShowTheSilverLeft) {
    Player player{Role{}.level(40).silver(10000).item(20121, 7).item(kGreenIron, 3)};
    hub::useService(player, Npc::Smith, Service::Forging);
    const UIItemCell& firstBand = player.cell(0, "Paneldengjitaozhuang");
    const engine::Rect band = firstBand.windowBounds();
    const engine::Rect caption = firstBand.cellLabel().windowBounds();
    EXPECT_EQ(firstBand.cellLabel().plainText(), "1-10橙装");
    // Places the caption relative to its own cell, 20 from the left edge and 30 from the bottom,
    // give or take 1, so the check does not depend on where the list stands.
    EXPECT_NEAR(caption.left() - band.left(), 20, 1);
    EXPECT_NEAR(caption.centre().y - band.bottom(), 30, 1);
    // The bands are ten levels wide: cell 0 is 1-10, so cell 2 is 21-30.
    player.tapCell(2, "Paneldengjitaozhuang");
    player.tap("ImageView_jian");
    EXPECT_EQ(player.text("Labelsuiji"), "21-30随机武器");
    player.shot();

    player.tap("Buttondazao");
    EXPECT_THAT(player.text("Labelsuiji"), testing::StartsWith("传世松涛"));
    EXPECT_EQ(player.text("Labelshuliang2"), "0");
    EXPECT_EQ(player.text("Label_ylvalue"), "1000");
    EXPECT_EQ(player.text("Label_yinliangValue"), "1000");

    player.tap("Buttondazao");
    EXPECT_TRUE(player.sees("道具数量不够"));
}

// Two recasts succeed at 100 gold each, taking 300 down to 200 and then 100. The attempt between
// them is refused because no new piece has been chosen since the first, and it costs nothing.
TEST(Forge, GoldRecastsAPieceForTheRolesJob) {
    Player player{Role{}.level(40).gold(300).emptyBag().item(13526).item(13537)};
    hub::useService(player, Npc::Smith, Service::Forging);
    openTab(player, "Buttonzhuangbeizhuanzhi");
    player.tapCell(0, "Panel_zbzz_buweikuang");
    player.shot("job");
    player.tap("Button_zhuanzhi");
    EXPECT_EQ(player.text("Label_itemname"), "传世寒江长枪");
    EXPECT_EQ(player.text("Label_huangjValue"), "200");

    player.tap("ImageView_xuanzhongk_2");
    player.tap("ImageView_xuanzhongk_3");
    EXPECT_FALSE(player.isShown("ImageView_xuanzhongk_2"));
    player.tap("Button_zhuanzhi");
    EXPECT_TRUE(player.sees("这个装备不存在!"));
    player.tapCell(0, "Panel_zbzz_buweikuang");
    player.tap("Button_zhuanzhi");
    EXPECT_EQ(player.text("Label_itemname"), "无双寒江长枪");
    EXPECT_EQ(player.gold(), 100);
}

// Three pills make one of the next kind for 200 silver. Of 11 pills the single fusion leaves 8,
// and fusing all makes two more and leaves 2. That gives 3 new pills, and 1000 - 3 * 200 = 400
// silver.
TEST(Fusion, PillsAreFusedOnceAndThenAllAtOnce) {
    Player player{Role{}.level(10).silver(1000).emptyBag().item(kPill, 11).item(kPill + 2, 2)};
    player.wire().refuseNext(PostFusion, EXCEP_LACK_SILVER);
    hub::useService(player, Npc::Alchemist, Service::Synthesis);
    EXPECT_EQ(player.text("LabelMultiple"), "x3");
    EXPECT_EQ(player.text("Label100"), "100%");
    player.shot();

    player.tap("Buttonhc");
    EXPECT_TRUE(player.sees("银两不足！"));
    // An empty reply is neither a success nor a stated refusal; the pills held must stay as they
    // were.
    player.wire().answerNext(PostFusion, "");
    player.tap("Buttonhc");
    EXPECT_EQ(player.itemCount(kPill), 11);

    // A type of which nothing is held leaves the pills chosen, and a reply without a result is a success.
    player.tapCell(2, "PanelType");
    player.wire().changeNext(PostFusion, withoutResult);
    player.tap("Buttonhc");
    EXPECT_EQ(player.itemCount(kPill + 1), 1);
    player.wait(2);
    // The box of gains has to be closed before the button beneath can be tapped.
    player.tapAt(kBesideTheGains);

    player.tap("Buttonqbhc");
    EXPECT_EQ(player.itemCount(kPill), 2);
    EXPECT_EQ(player.itemCount(kPill + 1), 3);
    EXPECT_EQ(player.silver(), 400);
}

struct FusionInAWindow : testing::TestWithParam<engine::Size> {};

// The furnace opens on its first material, selected; its count and level read whole under the mark.
TEST_P(FusionInAWindow, OpensOnTheFirstMaterialSelected) {
    // Counts of three, two and one digits show whether each fits its cell in this window.
    Player player{Role{}.level(10).emptyBag().item(kPill, 999).item(kPill + 1, 90).item(kPill + 2, 9), GetParam()};
    hub::useService(player, Npc::Alchemist, Service::Synthesis);
    player.shot("counts");

    const UIItemCell& first = player.cell(0, "Paneldaojukuangda");
    EXPECT_TRUE(first.getSelectState());
    std::vector<std::string> counts;
    for (int index = 0; index < 3; ++index) {
        // Cell 0 is exempt, being the one that must be selected.
        EXPECT_FALSE(index > 0 && player.cell(index, "Paneldaojukuangda").getSelectState()) << index;
        counts.push_back(shownTexts(player.cell(index, "Paneldaojukuangda")).front());
    }
    // Compared in any order, since the test does not settle which pill comes first.
    EXPECT_THAT(counts, testing::UnorderedElementsAre("999", "90", "9"));
}

INSTANTIATE_TEST_SUITE_P(, FusionInAWindow, everyWindow(), windowName);
