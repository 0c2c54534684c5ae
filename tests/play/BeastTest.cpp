/*
 * Plays the beasts' own screen and the tamer's capture screen, and compares what they show with
 * the role's data. Each test builds a role with just the beasts, level and money it needs, opens a
 * screen from the hub and works it by tapping. Cells of a roster have no names of their own, so
 * the helpers find them by type in the tree of nodes, and a cell's tag leads on to the beast it
 * stands for. Trainers are read from the picture of the lit card.
 */
#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Widgets/RosterCell.h"
#include "client/KelData/Controls/UIItemCell.h"
#include "engine/core/Log.h"
#include "tests/player/Hub.h"
#include "tests/player/Sight.h"

using namespace engine;
using server::Money;

namespace {

constexpr int kBoxer = 1;
constexpr int kFox = 1;
constexpr int kWolf = 2;
constexpr Vec2 kMiddle{640, 360};

void visitTamer(Player& player) {
    hub::useService(player, hub::Npc::Tamer, hub::Service::BeastCapture);
}

// Counts from 0, in the order of the tree below the panel. The cells are collected anew on each
// call, so a call after a beast is discarded sees the new list.
RosterCell& beastCell(const Player& player, int index) {
    std::vector<RosterCell*> cells;
    for (Node* node : sight::nodesBelow(player.widget("PanelProperty"))) {
        if (auto* cell = dynamic_cast<RosterCell*>(node)) cells.push_back(cell);
    }
    // The failure only puts a readable message in the report; it is at() that ends the test, by
    // throwing.
    if (index >= std::ssize(cells)) ADD_FAILURE() << "There is no beast " << index;
    return *cells.at(index);
}

/// The first partner or beast in the list on screen.
RosterCell& firstRosterCell() {
    for (Node* node : sight::allNodes()) {
        if (auto* cell = dynamic_cast<RosterCell*>(node)) return *cell;
    }
    throw std::runtime_error{"No roster is on screen"};
}

/// The pixels of the window that a node covers, as they are drawn now, the top row first.
std::vector<Pixel> pixelsOf(Player& player, const Node& node) {
    // Draws the window as it is now, so two calls can be compared before and after a change.
    const Image picture = player.stage().picture();
    const Rect bounds = node.windowBounds();
    std::vector<Pixel> pixels;
    // The window counts y upwards and the picture its rows downwards, so in a picture 720 high y
    // 719 is row 0. The top and right bounds are left out, which is why y starts one below the
    // top.
    for (int y = static_cast<int>(bounds.top()) - 1; y >= static_cast<int>(bounds.bottom()); --y) {
        for (int x = static_cast<int>(bounds.left()); x < static_cast<int>(bounds.right()); ++x) {
            pixels.push_back(picture.at(x, picture.height - 1 - y));
        }
    }
    return pixels;
}

/// Counted from 1, by the card that is lit.
int currentTrainer(Player& player) {
    // Goes through the cards until one has the lit picture, so one of them has to be lit. If that
    // is the card at index 0, the result is 1.
    int index = 0;
    while (player.cell(index, "Panelbuhuo").bgImage().picture() != "zmxl_rwzt.png") ++index;
    return index + 1;
}

TEST(Beasts, EachKindOfGrowthCostsItsOwnSouls) {
    Player player{Role{}.level(10).beast(kFox).money(Money::PurpleSoul, 300).money(Money::OrangeSoul, 90)};
    player.tap("zjm_ys");
    EXPECT_FALSE(player.isShown("yssx1_ysbh"));
    // Each growth starts at level 1, so one tap brings the first to 2 and two taps bring the
    // second to 3.
    for (const char* upgrade : {"yssx1_qctsdj", "yssx1_jntsdj", "yssx1_jntsdj", "yssx1_zftsdj"}) player.tap(upgrade);
    EXPECT_EQ(player.text("yssx1_qcdj"), "2");
    EXPECT_EQ(player.text("yssx1_jndj"), "3");
    EXPECT_EQ(player.text("yssx1_zhz"), "85");

    player.wait(10);
    // The refused tap must not raise the level, which stays at the 2 that the earlier tap gave.
    player.tap("yssx1_zftsdj");
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_LACK_DAODE_AURA)));
    EXPECT_EQ(player.text("yssx1_zfdj"), "2");
}

TEST(Beasts, TheMatrixGoesRound) {
    Player player{Player::Demo{}};
    player.tap("zjm_ys");
    player.shot();
    // Read before the first tap, while the beast still leads, as this bonus has to follow it from
    // row to row.
    const std::string leadBonus = player.text("Label_MatrixProperty1");
    // Three taps lead from row 1 through 2 and 3 and back to 1, so the last one tests the wrap.
    for (const int row : {2, 3, 1}) {
        player.tap("yssx1_bz");
        EXPECT_TRUE(player.isShown(format("Label_Role_Pos%d", row)));
        EXPECT_EQ(player.text(format("Label_MatrixProperty%d", row)), leadBonus);
        EXPECT_EQ(player.isShown("ImageView_mfz"), row != 1);
    }
}

TEST(Beasts, ACellShowsItsPortraitItsSelectionAndWhetherItIsInWar) {
    Player player{Role{}.level(10).beast(kFox).beast(kWolf)};
    player.tap("zjm_ys");

    // The rising z puts the selection frame over the portrait's button and the mark of war over
    // both.
    const struct {
        const char* name;
        Vec2 place;
        int z;
    } kParts[] = {
        {"bg_img", {80, 75}, 2}, {"button", {80, 75}, 3}, {"select_img", {80, 75}, 4}, {"extra_img", {122, 55}, 5}};
    for (const auto& [name, place, z] : kParts) {
        SCOPED_TRACE(name);
        const Widget& part = beastCell(player, 0).widget(name);
        EXPECT_EQ(part.position(), place);
        EXPECT_EQ(part.z(), z);
    }
    // Compares the mark with the role's data instead of a fixed answer, for both beasts.
    for (const int index : {0, 1}) {
        const RosterCell& cell = beastCell(player, index);
        EXPECT_EQ(cell.widget("extra_img").isShown(), RoleAnimal{cell.tag()}.isInWar()) << index;
    }

    EXPECT_TRUE(beastCell(player, 0).widget("select_img").isShown());
    player.tap(beastCell(player, 1).portrait());
    EXPECT_FALSE(beastCell(player, 0).widget("select_img").isShown());
    EXPECT_TRUE(beastCell(player, 1).widget("select_img").isShown());
    // The power on screen must belong to the newly selected beast, not to the one selected on
    // opening.
    EXPECT_EQ(std::to_string(getAnimalCombat(beastCell(player, 1).tag())), player.text("Area_Fight_Power"));
}

TEST(RosterCells, APortraitLooksTheSameUnderTheFinger) {
    Player player{Role{}.level(10).partner(kBoxer).beast(kFox)};
    for (const char* roster : {"zjm_xl", "zjm_ys"}) {
        SCOPED_TRACE(roster);
        player.tap(roster);
        const Button& portrait = firstRosterCell().portrait();
        const std::vector<Pixel> untouched = pixelsOf(player, portrait);
        player.stage().press(portrait.windowBounds().centre());
        // Without this, a press that missed the portrait would leave the pixels equal and the test
        // would pass for nothing.
        ASSERT_TRUE(portrait.looksPressed());
        // Compared as one truth value, so a failure does not print thousands of pixels.
        EXPECT_TRUE(pixelsOf(player, portrait) == untouched);
        player.stage().release();
        player.tap("gb");
    }
}

TEST(Beasts, NeitherTheOneInWarNorTheLastCanBeDiscarded) {
    Player player{Role{}.level(10).beast(kFox).beast(kWolf), {1600, 720}};
    player.tap("zjm_ys");
    player.tap("yssx1_bz");
    player.wait(4);
    player.shot();
    player.tap(beastCell(player, 1).portrait());
    // Sends the second beast to war. The button then has to refuse another tap, and the discard
    // below meets a beast that is fighting.
    player.tap("yssx1_cz_button");
    EXPECT_FALSE(player.canTap("yssx1_cz_button"));
    EXPECT_TRUE(beastCell(player, 1).widget("extra_img").isShown());
    player.tap("Button_DelAnimal");
    player.shot();
    player.tap("ButtonDialogOk");
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_BEAST_IS_FIGHTING)));

    // The first beast is no longer in war, so this discard succeeds. The details must then change
    // to the beast that is left, recognised by its skill.
    player.tap(beastCell(player, 0).portrait());
    player.tap("Button_DelAnimal");
    player.tap("ButtonDialogOk");
    EXPECT_EQ(player.text("Area_SkillName"), "霜牙");
    // The refusal comes straight away, with no dialog to confirm first.
    player.tap("Button_DelAnimal");
    EXPECT_TRUE(player.sees("不能丢弃最后一个神兽！"));
}

TEST(BeastCapture, InvitationsBringABeastFirstThenTrainersAndSouls) {
    Player player{Role{}.level(10).silver(1'000'000)};
    visitTamer(player);
    EXPECT_FALSE(player.isShown("yssx1_yssx"));
    EXPECT_FALSE(player.isShown("button_advance_capture"));
    player.tap("yaoqinj");
    player.wait(1);
    player.shot("caught");
    player.tapAt(kMiddle);
    EXPECT_EQ(RoleAnimals{getRoleID()}.getAnimalNum(), 1);

    // Adds up the three colours, because chance decides which of them an invitation brings.
    const auto souls = [&] {
        return player.money(Money::BlueSoul) + player.money(Money::PurpleSoul) + player.money(Money::OrangeSoul);
    };
    const int soulsAtFirst = souls();
    std::set<int> trainers;
    for (int invitation = 0; invitation < 15; ++invitation) {
        const int before = currentTrainer(player);
        player.tap("yaoqinj");
        // What an invitation brings may cover the button; a tap in the middle puts it away before
        // the next round.
        if (!player.canTap("yaoqinj")) player.tapAt(kMiddle);
        // An invitation leads one trainer further or back to the first: from 2 it may go to 3 or
        // to 1.
        EXPECT_THAT(currentTrainer(player), testing::AnyOf(1, before + 1));
        trainers.insert(currentTrainer(player));
    }
    EXPECT_GT(trainers.size(), 1);
    EXPECT_GT(souls(), soulsAtFirst);
}

TEST(BeastCapture, AVipPaysGoldForABetterTrainer) {
    // The role already owns a beast, so the invitation below is not the one that brings the first.
    // Its silver must fall short of the price.
    Player player{Role{}.level(10).vip(6).gold(200).beast(1).silver(14'999)};
    visitTamer(player);
    player.shot("capture");
    EXPECT_FALSE(player.cell(4, "Panelbuhuo").find("button_advance_capture"));

    player.tap("button_advance_capture");
    EXPECT_TRUE(player.sees("需要花费50黄金，请确认！"));
    player.tap("ButtonDialogOk");
    // Asks for the trainer who is already there. This must be refused and cost nothing, so the
    // gold goes from 200 to 150 and not to 100.
    player.tap("button_advance_capture");
    player.tap("ButtonDialogOk");
    EXPECT_TRUE(player.sees("当前驯兽师就是指定的驯兽师"));
    EXPECT_EQ(player.gold(), 150);

    player.tap("yaoqinj");
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_LACK_SILVER)));
    // The failed invitation must not move the trainer bought before.
    EXPECT_EQ(currentTrainer(player), 4);
}

}  // namespace
