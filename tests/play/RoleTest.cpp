/*
 * Plays the role screen with its equipment and meridians, the Tao heart and the lead attributes
 * through taps, and reads the result back from labels, colours and positions. A test arranges a
 * role, lets `Player` enter the game with it and then works through the screens, so later taps
 * depend on the screen and selection that earlier ones left. Most numbers are compared with a
 * value read earlier in the same run instead of a fixed one. The guide test also writes to the
 * global settings, which hold the step that the guide has reached.
 */
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Role/zjsx_Scene.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/Settings/Settings.h"
#include "tests/player/Player.h"

using namespace engine;

namespace {

constexpr int kPlainHelmet = 10112;
constexpr int kFineHelmet = 10114;
constexpr int kBestHelmet = 10117;
constexpr int kMastersHelmet = 15115;
constexpr int kSabreHelmet = 10122;
constexpr int kBestSpear = 10517;
constexpr int kRedGem = 30101;

// `std::stoi` ignores what follows the digits, so "60 %" would read as 60, and throws on a label
// that doesn't start with a number, which fails the test.
int number(const Player& player, const std::string& label) {
    return std::stoi(player.text(label));
}

// An empty cell gives 0, so comparing with 0 asks for emptiness. The cast is unchecked: `list` has
// to be one made of `EquipCell`s.
int itemIn(const Player& player, int index, const std::string& list) {
    const BgData* item = static_cast<EquipCell&>(player.cell(index, list)).item();
    return item ? item->itemId : 0;
}

// Needs the demo role standing in the hub. Both window sizes run through it, so its expectations
// have to hold for either.
void showDemoRole(Player& player) {
    player.tap("zjm_zj");
    player.shot();
    player.tapCell(0, "RightSlots");
    player.shot("equipment");
    EXPECT_EQ(player.text("LabelEquipBase2"), "60 %");

    player.tap("ButtonJingMai");
    player.tap("YINGQIAO_ImageView");
    player.shot("meridians");
    // Equal positions mean that the mark lies on the meridian just tapped.
    EXPECT_EQ(player.widget("ImageView_jmxz").position(), player.widget("YINGQIAO_ImageView").position());
    player.tap("JingMaiLevelSet_Button");
    player.shot("suits");
    EXPECT_EQ(player.widget("Label_1").color(), TextColor::Green);
    EXPECT_EQ(player.widget("Label_12").color(), TextColor::Grey);

    player.tap("gb");
    player.tap("Button_yueli");
    player.shot();
}

TEST(RoleScreen, ShowsAttributesEquipmentAndMeridians) {
    Player player{Player::Demo{}};
    showDemoRole(player);
}

TEST(RoleScreen, FitsAWideWindow) {
    Player player{Player::Demo{}, {1600, 720}};
    showDemoRole(player);
}

TEST(RoleScreen, ChangingEquipmentMovesTheAttributesAndTheCombatPower) {
    // Three helmets go into the bag, yet cell 2 of the list is expected to be empty below: one of
    // them is not offered to this role.
    Player player{Role{}.level(5).wearing(kFineHelmet).item(kPlainHelmet).item(kBestHelmet).item(kSabreHelmet)};
    // Combat power is read in the hub, before the role screen opens, and compared only after
    // returning there.
    const std::string power = player.text("zdl");
    player.tap("zjm_zj");
    // At level 5 the meridian button is hidden. The meridian test below uses level 6 and taps it.
    EXPECT_FALSE(player.isShown("ButtonJingMai"));
    const int defence = number(player, "Labelneifangshu");

    player.tapCell(0, "LeftSlots");
    EXPECT_EQ(itemIn(player, 0, "BagPieces"), kBestHelmet);
    EXPECT_EQ(itemIn(player, 2, "BagPieces"), 0);
    // The flag marks a piece as better than the one worn, so the best helmet has it and the next
    // in the list does not.
    EXPECT_TRUE(player.cell(0, "BagPieces").find("upgrade_flag_img")->isVisible());
    EXPECT_FALSE(player.cell(1, "BagPieces").find("upgrade_flag_img")->isVisible());

    player.tapCell(0, "BagPieces");
    player.tap("ButtonLoad");
    EXPECT_EQ(itemIn(player, 0, "LeftSlots"), kBestHelmet);
    // Wearing a piece is a swap: the fine helmet returns to the bag and comes before the one that
    // stayed there.
    EXPECT_EQ(itemIn(player, 0, "BagPieces"), kFineHelmet);
    player.tap("ImageViewRole");
    EXPECT_GT(number(player, "Labelneifangshu"), defence);
    player.tap("gb");
    EXPECT_GT(number(player, "zdl"), std::stoi(power));

    player.tap("zjm_zj");
    player.tapCell(0, "LeftSlots");
    player.tap("ButtonUnLoad");
    // `defence` was read with the fine helmet on. The best helmet had to exceed it, and a bare
    // head has to fall below it.
    EXPECT_LT(number(player, "Labelneifangshu"), defence);
    EXPECT_TRUE(player.cell(0, "LeftSlots").find("plus_img")->isVisible());
}

TEST(RoleScreen, TheLeftArrowMovesThePiecesLeftAndTheRightArrowBack) {
    Player player{Role{}.level(5).item(kPlainHelmet, 3).item(kFineHelmet, 3)};
    player.tap("zjm_zj");
    player.tapCell(0, "LeftSlots");
    const float start = player.placeOf(player.cell(1, "BagPieces")).x;
    // The distance between two neighbouring cells, which is the length of one step of the arrows.
    const float pitch = player.placeOf(player.cell(1, "BagPieces")).x - player.placeOf(player.cell(0, "BagPieces")).x;
    // Measures from `start`, not from the previous tap, so the results are running totals. The
    // wait lets the list come to rest before its place is read.
    const auto shiftAfter = [&](const char* arrow) {
        player.tap(arrow);
        player.wait(1);
        return player.placeOf(player.cell(1, "BagPieces")).x - start;
    };
    EXPECT_NEAR(shiftAfter("ButtonRight"), 0, 1);
    EXPECT_NEAR(shiftAfter("ButtonLeft"), -pitch, 1);
    // Six pieces allow two steps. The second tap reaches -2 pitches, a third changes nothing, and
    // one tap to the right then gives -1 pitch.
    EXPECT_NEAR(shiftAfter("ButtonLeft"), -2 * pitch, 1);
    EXPECT_NEAR(shiftAfter("ButtonLeft"), -2 * pitch, 1);
    EXPECT_NEAR(shiftAfter("ButtonRight"), -pitch, 1);
}

TEST(RoleScreen, APieceAboveTheRolesLevelIsMarkedAndRefused) {
    // Two holes are open and only the second has a gem, so the three captions below show each
    // state: open and empty, filled, and not yet opened.
    Player player{Role{}.with(
        [](server::Role& role) { addEquipment(role, kMastersHelmet).set("inlay_open", 2).set("inlay_2", kRedGem); })};
    player.tap("zjm_zj");
    player.tapCell(0, "LeftSlots");
    player.shot("empty-slot");
    player.tapCell(0, "BagPieces");
    player.shot("gems");
    EXPECT_EQ(player.widget("LabelLimitProfession").color(), (Color{255, 0, 0}));
    EXPECT_EQ(player.text("LabelEquipMosaicCaption1"), "请镶嵌宝石");
    EXPECT_THAT(player.text("LabelEquipMosaicCaption2"), testing::EndsWith("+10"));
    EXPECT_EQ(player.text("LabelEquipMosaicCaption3"), "未开孔");

    player.tap("ButtonLoad");
    // A refusal must change neither side: the slot stays empty and the helmet stays in the bag.
    EXPECT_EQ(itemIn(player, 0, "LeftSlots"), 0);
    EXPECT_EQ(itemIn(player, 0, "BagPieces"), kMastersHelmet);
}

TEST(RoleScreen, AMeridianIsRaisedForSilverAndStrengthensItsPiece) {
    constexpr int kFirstLevelCost = 200;
    // One silver more than the first level costs: 201 - 200 leaves the 1 expected below, too
    // little for a second level.
    Player player{Role{}.level(6).silver(kFirstLevelCost + 1).wearing(kBestSpear)};
    player.tap("zjm_zj");
    const int attack = number(player, "Labelwaigongshu");
    player.tap("ButtonJingMai");
    EXPECT_EQ(player.text("AllStrengthenNum_Label"), "0");
    // At 0 the minus button does not go negative but gives 1, which is as many levels as 201
    // silver can pay for.
    player.tap("Minus_Button");
    EXPECT_EQ(player.text("AllStrengthenNum_Label"), "1");
    EXPECT_EQ(number(player, "SilverConsumeNum_Label"), kFirstLevelCost);

    player.tap("Strengthen_Button");
    EXPECT_EQ(player.text("DUNum_Label"), "1");
    EXPECT_EQ(player.text("BasicpropertiesNum_Label_2"), "10");
    EXPECT_EQ(player.text("dangqianyinliang_Label"), "1");
    EXPECT_GT(number(player, "Labelwaigongshu"), attack);

    player.tap("Strengthen_Button");
    EXPECT_TRUE(player.sees("银两不足！"));
    EXPECT_EQ(player.text("DUNum_Label"), "1");
}

TEST(TaoHeart, PagesThroughTheRealmsAndAdvancesForPoints) {
    Player player{Role{}.level(8).money(server::Money::Taoism, 48)};
    player.tap("Button_yueli");
    EXPECT_FALSE(player.isShown("taoismLeftpageButton"));
    player.tap("taoismUpgrade_Button");
    EXPECT_TRUE(player.sees("境界升级到2级"));
    // The first step costs 20 of the 48 points. The bar's 35 percent fits a next step of about 80,
    // as 28 / 80 = 0.35, so the second attempt falls short.
    EXPECT_EQ(player.text("taoismDangqianshu_Label"), "28");
    EXPECT_EQ(static_cast<LoadingBar&>(player.widget("taoismJindutiao")).percent(), 35);

    player.tap("taoismUpgrade_Button");
    EXPECT_TRUE(player.sees("阅历不足!"));
    player.tap("taoismRightButton");
    EXPECT_FALSE(player.isShown("taoismJindutiao"));
    EXPECT_FALSE(player.isShown("taoismUpgrade_Button"));

    // The right arrow had turned from realm 2 to realm 3, so two pages back is realm 1, already
    // passed. It shows the 20 points that it cost.
    for (int page = 0; page < 2; ++page) player.tap("taoismLeftpageButton");
    player.wait(5);
    player.shot("passed");
    EXPECT_EQ(player.text("taoismDangqianshu_Label"), "20");
    EXPECT_TRUE(player.isShown("taoismStatelevel_ImageView"));
}

TEST(LeadAttributes, ShowTheBaseValuesOfTheRolesLevel) {
    Player player{Role{}.level(20)};
    player.open<zjsx_Scene>("zjsx.json");
    player.shot();
    EXPECT_EQ(player.text("zjsx_dj"), "20");
    // The expected speed comes from the level table itself, so the test keeps holding when the
    // table's values change.
    EXPECT_EQ(number(player, "zjsx_sudu"), static_cast<int>(numberAt(20, RoleLevelAttriColumn::Sudu)));

    player.tap("zjsx_zjzb");
    EXPECT_FALSE(player.isShown("Panel01"));
    EXPECT_TRUE(player.isShown("Panel02"));
}

/// Taps the middle of what the guide points at until it has reached `last`. A dialog on the way costs one more tap.
void followGuide(Player& player, int first, int last) {
    settings::Guide& guide = g_pConfigData->guide;
    guide.newbie = 1;
    guide.guideStep = first;
    // Allows one tap more than there are steps: from step 3 to step 5 that is at most three taps.
    // It stops early once `last` is reached.
    for (int tap = 0; tap <= last - first && guide.guideStep < last; ++tap) {
        // The areas start at `GuideStep::First`, so the step has to be reduced by it to become an
        // index.
        const settings::Area& area = guide.areas[guide.guideStep - GuideStep::First];
        if (guide.guideStep == GuideStep::WearEquipment) player.shot("guide");
        player.tapAt({area.areaPosX + area.areaWidth / 2, area.areaPosY + area.areaHeight / 2});
        player.wait(2);
    }
    EXPECT_EQ(guide.guideStep, last);
}

TEST(RoleScreen, TheGuideLeadsFromTheBagToTheTaoHeart) {
    Player player{Role{}.level(8)};
    followGuide(player, GuideStep::OpenBag, GuideStep::OpenRoleForMeridians);
    player.tap("gb");
    followGuide(player, GuideStep::OpenRoleForMeridians, GuideStep::TalkToTamer);
    // Skips the steps in between. The step is set before the screen is left, so the hub already
    // finds it on return.
    g_pConfigData->guide.guideStep = GuideStep::OpenTaoHeart;
    player.tap("gb");
    followGuide(player, GuideStep::OpenTaoHeart, GuideStep::OpenSkills);
    EXPECT_EQ(player.text("taoismLVvalue_Label"), "2");
}

}  // namespace
