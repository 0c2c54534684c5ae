/*
 * Checks how items are shown: icons, bag cells, the boxes that announce gains, and the marks and
 * frames laid over their texts. The fixture copies the game's database and adds one owned
 * necklace, so that names, levels and pictures come from real rows. Layout is checked through
 * window bounds, while legibility is measured in drawn pictures: inkUnder() compares the same
 * scene with and without its texts and covers. The tests at the end repeat this in several window
 * sizes, where scaling could blur or shift what fits in one of them.
 */
#include <gmock/gmock.h>

#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/GameConstants.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/Scenes/Skills/PartnerSkill.h"
#include "client/Classes/Scenes/Skills/RoleSkillScene.h"
#include "client/Classes/Scenes/Skills/SkillCell.h"
#include "client/Classes/Scenes/Workshop/FusionScene.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Widgets.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/armature/Armature.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Director.h"
#include "tests/support/Shown.h"
#include "tests/support/Stage.h"
#include "tests/support/Windows.h"

using namespace engine;
using namespace Controls;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int kIron = 20001;
constexpr int kNecklace = 10603;
constexpr int kGem = 30101;
// The key of an owned piece in the equipment table, not an item id. Its row names kNecklace as the
// item, and cells have to follow that link.
constexpr int kOwnedNecklace = 100001;

struct ItemWidgets : testing::Test {
    explicit ItemWidgets(Size window = {1280, 720}) : stage{window} {
        // The database must be in the writable folder before the tables are used below.
        EXPECT_TRUE(files::write(files::writableDirectory() + "kel.db", *files::readAsset("kel.db")));
        // The record starts with as many blank columns as the table has, so that the three columns
        // set afterwards exist.
        equip_uInstance()->store(kOwnedNecklace, Record{std::vector<std::string>(equip_uInstance()->columnCount())});
        const auto necklace = rowAt<EquipmentColumn>(kOwnedNecklace);
        necklace.set(EquipmentColumn::EquipId, kNecklace);
        necklace.set(EquipmentColumn::InlayOpen, 1);
        necklace.set(EquipmentColumn::Inlay1, kGem);
    }

    // Read from the same table as the widgets use, so the tests do not depend on the wording of
    // the names.
    static std::string nameOf(int item) { return textAt(item, ItemsInfoColumn::ItemName); }
    // In the order of the scene, which the box tests rely on when they pick a cell by its index.
    std::vector<EquipCell*> cells() const { return shownNodes<EquipCell>(stage.scene()); }

    /// How a text shows in the window under what lies over it: drawn with and without the texts, and with and without
    /// what covers them.
    struct Ink {
        /// Window pixels where the text shows plainly while its covers are away.
        int pixels = 0;
        /// Those of them where the covers take away more than they may of what the text shows there.
        int hidden = 0;
        /// The right edge of what shows, in the window.
        float right = 0;
    };

    /// `kept` is the least share of each pixel's contrast that the covers must leave to the text.
    std::vector<Ink> inkUnder(const std::vector<Label*>& texts, const std::vector<Node*>& covers, float kept) {
        // The covers get back the visibility they had, but the texts are simply shown at the end,
        // so callers should pass only texts that are visible.
        std::vector<bool> wasShown;
        for (const Node* cover : covers) wasShown.push_back(cover->isVisible());
        std::vector<Image> pictures;
        // Gives four pictures in a fixed order: without covers, with and then without the texts,
        // and the same again with covers. Each even index is followed by its counterpart without
        // texts.
        for (const bool covered : {false, true}) {
            for (const bool written : {true, false}) {
                for (Node* cover : covers) cover->setVisible(covered);
                for (Label* text : texts) text->setVisible(written);
                pictures.push_back(stage.picture());
            }
        }
        for (Label* text : texts) text->setVisible(true);
        for (std::size_t i = 0; i < covers.size(); ++i) covers[i]->setVisible(wasShown[i]);
        // Sums the differences of the three colour channels, from 0 to 765, between a picture and
        // the next one. What remains is the text alone, whatever lies behind or above it.
        const auto difference = [&](int picture, int x, int y) {
            const Pixel a = pictures[picture].at(x, y);
            const Pixel b = pictures[picture + 1].at(x, y);
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        };
        // Weaker pixels, such as the soft edges of letters, are left out, since a small change
        // there would say nothing about the shape.
        constexpr int kPlain = 96;
        constexpr int kUncovered = 0;
        constexpr int kCovered = 2;

        std::vector<Ink> inks;
        const int width = pictures.front().width;
        const int height = pictures.front().height;
        for (const Label* text : texts) {
            Ink ink;
            // The outline of the letters lies a little beyond the label.
            const Rect box = text->windowBounds();
            for (int x = std::max(0, int(box.left()) - 4); x < std::min(width, int(box.right()) + 4); ++x) {
                for (int y = std::max(0, int(box.bottom()) - 4); y < std::min(height, int(box.top()) + 4); ++y) {
                    // Rows of a picture count from the top and window y from the bottom, so y = 0
                    // is the last row.
                    const int row = height - 1 - y;
                    const int shown = difference(kUncovered, x, row);
                    if (shown < kPlain) continue;
                    ++ink.pixels;
                    // With a contrast of 300 uncovered and `kept` at 0.5, a pixel counts as hidden
                    // when less than 150 is left under the covers.
                    if (float(difference(kCovered, x, row)) < kept * float(shown)) ++ink.hidden;
                    // A pixel at x ends at x + 1, which makes this an edge that can be compared
                    // with window bounds.
                    ink.right = std::max(ink.right, float(x + 1));
                }
            }
            inks.push_back(ink);
        }
        return inks;
    }

    /// How each cell's count shows under its quality frame, which may fade it but not take its shape.
    std::vector<Ink> countInk() {
        std::vector<Label*> counts;
        std::vector<Node*> frames;
        for (EquipCell* cell : cells()) {
            counts.push_back(&cell->countLabel());
            frames.push_back(&cell->qualityImage());
        }
        return inkUnder(counts, frames, 0.5f);
    }

    /// Where the inside of a cell's frame ends on the right, halfway up, in the window.
    static float frameInsideRight(const EquipCell& cell) {
        const Image frame = *Image::decode(*files::readAsset(cell.qualityImageName()));
        // Walks inwards from the right: first over the clear margin, then over the stroke. With a
        // stroke from 104 to 107 it stops at 103, and the inside ends at 104 of the picture's
        // width, which is then scaled to the drawn frame.
        int x = frame.width - 1;
        const int middle = frame.height / 2;
        while (x > 0 && frame.at(x, middle).a < 128) --x;
        while (x > 0 && frame.at(x, middle).a >= 128) --x;
        const Rect drawn = cell.qualityImage().windowBounds();
        return drawn.left() + drawn.size.width * float(x + 1) / float(frame.width);
    }

    Stage stage;
    GuiLayer& layer = stage.scene().add<GuiLayer>();
};

TEST_F(ItemWidgets, AnIconShowsWhatItIsAskedFor) {
    // Item 0 gives one picture and no text, whatever else is asked. For a real item the count,
    // name and level appear only on request, and here a count of 1 is written out too.
    const struct {
        ItemIcon icon;
        std::vector<std::string> texts;
        std::size_t pictures;
    } cases[] = {
        {{.itemId = 0, .count = 5, .nameFontSize = 20, .showLevel = true}, {}, 1},
        {{.itemId = kIron}, {}, 3},
        {{.itemId = kIron, .count = 128, .nameFontSize = 20, .showLevel = true}, {"128", nameOf(kIron), "Lv1"}, 3},
        {{.itemId = kGem, .count = 1, .nameFontSize = 24}, {"1", nameOf(kGem)}, 3},
    };
    Vec2 place{0, 400};
    for (const auto& each : cases) {
        const Panel& icon = layer.addChild(createItemControl(place += Vec2{160, 0}, each.icon));
        EXPECT_EQ(shownTexts(icon), each.texts);
        EXPECT_EQ(shownPictures(icon).size(), each.pictures);
    }

    const Panel& line =
        layer.addChild(createItemTextControl({880, 400}, {.itemId = kIron, .count = 3, .withLevel = true}));
    EXPECT_THAT(shownTexts(line), ElementsAre(nameOf(kIron) + " X3 Lv1"));
    // With neither a count nor a level asked for, even the name is left out.
    EXPECT_THAT(createItemTextControl({}, {.itemId = kIron})->children(), IsEmpty());

    // From here on nothing is checked; the grey cover and the badge are there for the shot.
    Panel& taken = layer.addChild(createItemControl({1120, 400}, {.itemId = kNecklace}));
    KelUtilities::setWidgetGreyAndImg(taken.widget("ItemBackground"), true, "rcrw_ylq.png", 0.4f);
    updateNumberControl(*shownNodes<Panel>(layer)[1], 12, {48, 48});
    stage.shot("item-icons");
}

TEST_F(ItemWidgets, ATouchableIconReportsItsTagAndStaysLitOnlyAfterAWholeTap) {
    int tapped = 0;
    const Panel& icon = layer.addChild(createItemControl(
        {300, 300}, {.itemId = kIron, .onRelease = [&](Widget& it) { tapped = it.tag(); }, .tag = 9}));

    // Pressing and sliding off must leave the cover dark. After a tap that ends on the icon the
    // cover stays visible.
    stage.drag({300, 300}, {600, 300});
    EXPECT_FALSE(icon.widget("ItemCover").isVisible());
    stage.tap(Vec2{300, 300});
    EXPECT_TRUE(icon.widget("ItemCover").isVisible());
    EXPECT_EQ(tapped, 9);
}

TEST_F(ItemWidgets, ABadgeShowsOnlyWhileThereIsSomethingToCount) {
    Button& button = layer.add<Button>();
    std::vector<std::size_t> shown;
    // The same button is updated over and over, so a badge that was added anew each time would
    // show up as a second text.
    for (const int number : {0, 4, 0, 5}) {
        updateNumberControl(button, number, {});
        shown.push_back(shownTexts(button).size());
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 0, 1));
    EXPECT_THAT(shownTexts(button), ElementsAre("5"));
}

TEST_F(ItemWidgets, ACellThatIsUsedAgainKeepsNothingOfItsLastEntry) {
    EquipCell& cell = layer.add<EquipCell>();
    // Fills the cell without emptying it first, as a list does that reuses its cells.
    const auto show = [&](int id, int count) {
        const auto entry = make<BgData>(id, count);
        entry->setDataType(BgData::Kind::Equipment);
        cell.addData(entry.get());
    };

    show(kIron, 25);
    EXPECT_THAT(shownTexts(cell), ElementsAre("Lv1", "25"));
    EXPECT_EQ(cell.qualityImageName(), "zbk02.png");
    show(kOwnedNecklace, 1);
    // One text is left, the level: a count of 1 is not written in a cell, and the 25 of the entry
    // before must be gone.
    EXPECT_THAT(shownTexts(cell), ElementsAre(testing::StartsWith("Lv")));
    EXPECT_THAT(shownPictures(cell), Contains("zbtp_fy.png"));
    // The entry was given the key of the owned piece, and the cell answers with the item behind
    // it.
    EXPECT_EQ(cell.item()->itemId, kNecklace);
    show(kIron, 1);
    EXPECT_THAT(shownPictures(cell), Not(Contains("zbtp_fy.png")));

    cell.removeData();
    EXPECT_TRUE(cell.isEmpty());
    EXPECT_THAT(shownTexts(cell), IsEmpty());
    EXPECT_THAT(shownPictures(cell), IsEmpty());
}

TEST_F(ItemWidgets, ACellSetsItsLevelAndCountInTheSizeOfTheGridsCaptions) {
    EquipCell& cell = layer.add<EquipCell>();
    const auto entry = make<BgData>(kIron, 999);
    entry->setDataType(BgData::Kind::Item);
    cell.addData(entry.get());
    for (const Label* caption : {&cell.levelLabel(), &cell.countLabel()}) {
        // A fresh label of the same text in size 24 is the measure, so a different font size and a
        // scaled label would both be noticed.
        EXPECT_EQ(caption->windowBounds().size, make<Label>(caption->text(), 24)->size()) << caption->text();
    }
}

// The frames from purple up carry an ornament in each corner; the one behind the count is only fainter.
TEST_F(ItemWidgets, AnOrnateFrameHasAnOrnamentInEachCorner) {
    const auto frameOf = [](int quality) { return *Image::decode(*files::readAsset(qualityFrame(quality))); };
    constexpr int kBlue = 4;
    const Image plain = frameOf(kBlue);
    // Within a corner's ornament, clear of the border's strokes.
    constexpr int kSite = 8;
    // Qualities 5 to 8 are held against the frame of quality 4 at the same pixels, so the frames
    // must be of one size.
    for (int quality = kBlue + 1; quality <= 8; ++quality) {
        const Image ornate = frameOf(quality);
        for (const int x : {kSite, ornate.width - 1 - kSite}) {
            for (const int y : {kSite, ornate.height - 1 - kSite}) {
                EXPECT_GE(ornate.at(x, y).a, 2 * plain.at(x, y).a)
                    << qualityFrame(quality) << " at " << x << ", " << y << " against " << int(plain.at(x, y).a);
            }
        }
    }
}

TEST_F(ItemWidgets, ABoxCentresItsRowsOfFourAndClosesAtATapBesideItsItems) {
    // The text lists item and count in turn. The fourth pair names the owned necklace by its key,
    // and its cell must show the item's name.
    const auto box = dlgOpenBox("20001,12,20002,3,30101,1,100001,1,50001,12000");
    stage.run(1);
    stage.shot("gain-box");

    ASSERT_EQ(cells().size(), 5u);
    const auto centre = [&](int i) { return cells()[i]->windowBounds().centre(); };
    // The fifth item opens a second row under the first column; a row that is not full is not
    // centred by itself.
    EXPECT_EQ(centre(0).x, centre(4).x);
    // Two centres that add up to the window's width lie equally far from its middle. The same goes
    // for the heights of the two rows and 720.
    EXPECT_FLOAT_EQ(centre(0).x + centre(3).x, 1280);
    EXPECT_FLOAT_EQ(centre(0).y + centre(4).y, 720);
    EXPECT_THAT(shownTexts(*cells()[3]), Contains(nameOf(kNecklace)));
    // A count stands where the bag has it, and one too wide for that place is pulled back, only sideways.
    const auto countIn = [&](int i) { return cells()[i]->countLabel().bounds(); };
    for (const int i : {0, 1, 2, 3}) EXPECT_EQ(countIn(i).centre(), Vec2(89, 92)) << i;
    EXPECT_LT(countIn(4).right(), UIItemCell::kSize.width);
    EXPECT_FLOAT_EQ(countIn(4).centre().y, 92);
    for (const EquipCell* cell : cells()) EXPECT_TRUE(cell->countLabel().isVisible());

    // Under its name, in a corner that no stroke reaches, the plate shows its own grey.
    const Rect name = cells()[0]->cellLabel().windowBounds();
    EXPECT_EQ(stage.colorAt(name.origin + Vec2{1, 1}), (Color{166, 166, 166}));

    // A tap on an item is no tap beside the items, so the box stays open.
    stage.tap(*cells()[0]);
    EXPECT_TRUE(box->isOpen());
    stage.tap(Vec2{20, 20});
    EXPECT_FALSE(box->isOpen());
}

TEST_F(ItemWidgets, ABoxSetsANameSmallerOnlyWhereItWouldRunIntoItsNeighbours) {
    constexpr int kFineHelmet = 10113;
    constexpr int kGoodHelmet = 10114;
    dlgOpenBox({{kIron, 1}, {kFineHelmet, 1}, {kGoodHelmet, 1}});
    stage.run(1);
    stage.shot("gain-box-names");

    const Label& shortName = cells()[0]->cellLabel();
    // The short name keeps the full font size of 22, which shows that the shrinking is decided for
    // each name and not for the whole box.
    EXPECT_EQ(shortName.size(), make<Label>(shortName.text(), 22)->size());
    const auto nameIn = [&](int i) { return cells()[i]->cellLabel().windowBounds(); };
    // Two long names side by side keep a gap between them.
    for (const int i : {0, 1}) EXPECT_LE(nameIn(i).right() + 4, nameIn(i + 1).left()) << i;
}

TEST_F(ItemWidgets, ABoxHoldsOneToTwelveItems) {
    // Refused with null are an empty text, an item without its count, fewer pairs than the leading
    // number announces, and more than twelve items.
    EXPECT_FALSE(dlgOpenBox(""));
    EXPECT_FALSE(dlgOpenBox("20001,1,20002"));
    EXPECT_FALSE(dlgOpenBox(4, kIron, 1));
    EXPECT_FALSE(dlgOpenBox(std::vector(13, std::pair{kIron, 1})));
    EXPECT_THAT(cells(), IsEmpty());

    // The 2 is the number of pairs to read. The gem with a count of 0 is skipped, the iron is
    // taken, and the third pair lies beyond the announced number, so one cell is left.
    const auto box = dlgOpenBox(2, kGem, 0, kIron, 3, kGem, 1);
    ASSERT_EQ(cells().size(), 1u);
    EXPECT_EQ(cells()[0]->item()->itemId, kIron);
    box->close();

    dlgOpenBox(std::vector(12, std::pair{kIron, 1}));
    stage.run(1);
    stage.shot("gain-box-full");
    EXPECT_EQ(cells().size(), 12u);
}

TEST_F(ItemWidgets, ABoxKeepsItsCellsApartInAWideOrANarrowWindow) {
    for (const Size window : {Size{1600, 720}, Size{960, 720}}) {
        Director::shared().setFrameSize(window);
        const auto box = dlgOpenBox(std::vector(5, std::pair{kIron, 1}));
        const Rect first = cells()[0]->windowBounds();

        // One pixel of overlap is allowed, so rounding does not fail the test.
        EXPECT_LE(first.right(), cells()[1]->windowBounds().left() + 1) << window.width;
        EXPECT_GE(first.bottom(), cells()[4]->windowBounds().top()) << window.width;
        EXPECT_NEAR(first.left() + cells()[3]->windowBounds().right(), window.width, 1);
        // Closed before the next window size, since cells() looks through the whole scene and
        // would find the old cells first.
        box->close();
    }
}

TEST_F(ItemWidgets, ACompanionStandsInTheMiddleOverItsName) {
    const struct {
        Ref<UIDialog> (*show)(int);
        std::string model;
        std::string name;
        const char* shot;
    } cases[] = {
        {dlgGetPartner, getPartnerModel(1), textAt(1, PartnerInfoColumn::PartnerName), "gain-partner"},
        {dlgGetAnimal, getAnimalModelFromProfessionID(1), textAt(1, AnimalInfoColumn::AnimalName), "gain-beast"},
    };
    for (const auto& each : cases) {
        const Ref<UIDialog> dialog = each.show(1);
        stage.run(1);
        stage.shot(each.shot);
        EXPECT_THAT(shownTexts(*dialog), ElementsAre(each.name));

        const auto armatures = shownNodes<Armature>(*dialog);
        // The dialog may show other armatures as well, so the companion is looked for by its
        // model's name.
        const auto model = std::ranges::find(armatures, each.model, &Armature::modelName);
        ASSERT_NE(model, armatures.end()) << each.model;
        const Rect figure = (*model)->windowBounds();
        EXPECT_NEAR(figure.centre().x, 640, 0.5) << each.model;
        EXPECT_NEAR(figure.centre().y, 360, 0.5) << each.model;

        const Vec2 name = nodeShowing(*dialog, each.name)->windowBounds().centre();
        EXPECT_NEAR(name.x, 640, 0.5) << each.model;
        // The name hangs 15 below the figure, so its place depends on the height of the model.
        EXPECT_NEAR(name.y, figure.bottom() - 15, 0.5) << each.model;
        dialog->close();
    }
    // An unknown beast still opens a dialog, only without a name.
    EXPECT_THAT(shownTexts(*dlgGetAnimal(9999)), IsEmpty());
}

TEST_F(ItemWidgets, SoundsObeyTheSwitchAndBearAShortList) {
    // A reference to the live settings, so the changes below take effect on the next sound.
    settings::Songs& songs = KelControls::createConfigData().songs;
    playEffect();
    playOpenBox();
    songs.attacks.clear();
    // The empty list gives no sound and must not be picked from; with the switch at 0 the box is
    // silent too. Only the first two calls are heard.
    playEffect();
    songs.songSwitch = 0;
    playOpenBox();
    EXPECT_THAT(stage.effects(), ElementsAre(testing::StartsWith("sfx_attack"), songs.openBox));
}

struct ItemWidgetsInAWindow : ItemWidgets, testing::WithParamInterface<Size> {
    // Hands the window size of the current run to the fixture, which builds its stage with it.
    ItemWidgetsInAWindow() : ItemWidgets{GetParam()} {}

    void shot(const std::string& name) {
        const Size window = GetParam();
        // The usual window keeps the plain name; in the others the size is added, so that the
        // shots do not overwrite each other.
        stage.shot(window == Size{1280, 720} ? name
                                             : format("%s-%.0fx%.0f", name.c_str(), window.width, window.height));
    }
};

TEST_P(ItemWidgetsInAWindow, AFullStackShowsEveryDigitInEachFrame) {
    constexpr int kFullStack = 999;
    const auto entry = make<BgData>(kIron, kFullStack);
    entry->setDataType(BgData::Kind::Equipment);
    // Qualities 2 to 8 show each frame once.
    for (int quality = 2; quality <= 8; ++quality) {
        EquipCell& cell = layer.addChild(EquipCell::create("xzbk.png"));
        cell.setPosition(KelUtilities::autoPoint(100 + 155 * (quality - 2), 305));
        // The data come first, because filling a cell also sets the frame of the item's own
        // quality, which the next step replaces.
        cell.addData(entry.get());
        cell.setQualityImage(qualityFrame(quality));
    }
    shot("bag-cells-999");

    const auto inks = countInk();
    for (std::size_t i = 0; i < inks.size(); ++i) {
        // Without a least number of pixels, a count that is not drawn at all would pass as having
        // nothing hidden.
        EXPECT_GT(inks[i].pixels, 100) << cells()[i]->qualityImageName();
        EXPECT_EQ(inks[i].hidden, 0) << cells()[i]->qualityImageName();
    }
}

TEST_P(ItemWidgetsInAWindow, ASelectedOrPressedCellLeavesEveryDigitAndLetterWhole) {
    // One, two and three digits, since a longer count reaches further under the mark.
    constexpr int kCounts[] = {9, 90, 999};
    // Frames of low, middle and high quality; the last has a level of two digits.
    constexpr int kChest = 61010;
    constexpr struct {
        int quality;
        int item;
    } kRows[] = {{2, kIron}, {5, kIron}, {8, kChest}};
    const auto place = [](int column, int row) { return Vec2(100 + 150 * column, 590 - 150 * row); };
    std::vector<Label*> texts;
    std::vector<Node*> marks;
    // Selecting the cell shows its mark, and the mark is noted as one of the covers that
    // inkUnder() takes away and puts back.
    const auto selected = [&](UIItemCell& cell, Vec2 position) {
        cell.setPosition(KelUtilities::autoPoint(position));
        cell.setSelectState(true);
        marks.push_back(&cell.selectImage());
    };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto entry = make<BgData>(kRows[row].item, kCounts[column]);
            entry->setDataType(BgData::Kind::Item);
            EquipCell& cell = layer.addChild(EquipCell::create());
            cell.addData(entry.get());
            cell.setQualityImage(qualityFrame(kRows[row].quality));
            selected(cell, place(column, row));
            texts.insert(texts.end(), {&cell.countLabel(), &cell.levelLabel()});
        }
    }
    // The furnace counts what the whole bag holds of a material, in as many stacks as it takes.
    constexpr int kManyStacks = 12345;
    for (int column = 0; column < 4; ++column) {
        // The first three columns repeat the items and counts of the grid; the last has the chest
        // with a count of five digits.
        const bool isLast = column == 3;
        const int item = isLast ? kChest : kRows[column].item;
        const int count = isLast ? kManyStacks : kCounts[column];
        const ItemCount material{.id = item, .num = count};
        UIItemCell& cell = layer.addChild(FusionScene::createMaterialCell(material));
        selected(cell, place(column + 4, 0));
        for (Label* text : shownNodes<Label>(cell)) texts.push_back(text);

        // The icon of a reward lights under a finger with the same mark.
        const ItemIcon icon{.itemId = item, .count = count, .showLevel = true, .onRelease = [](Widget&) {}};
        Panel& pressed = layer.addChild(createItemControl(place(column + 4, 1) + Vec2{55, 55}, icon));
        adaptToWindow(pressed);
        // Shown by hand instead of by a touch, so that all icons are lit at once in the same
        // picture.
        pressed.widget("ItemCover").setVisible(true);
        marks.push_back(&pressed.widget("ItemCover"));
        for (Label* text : shownNodes<Label>(pressed)) texts.push_back(text);
    }
    // A skill's level stands along the bottom of its icon, in the grids and in the slots.
    constexpr int kSkill = 302;
    SkillCell& roleSkill = layer.addChild(make<SkillCell>(RoleSkillScene::kSkillCell, kSkill, 60));
    SkillCell& partnerSkill = layer.addChild(make<SkillCell>(PartnerSkill::kSkillCell, kSkill, 9));
    SkillSlotCell& slot = layer.addChild(make<SkillSlotCell>("xzbk.png", 60));
    roleSkill.skillCellAddData(36);
    partnerSkill.skillCellAddData(9);
    slot.fill(kSkill, 60);
    selected(roleSkill, place(4, 2));
    selected(partnerSkill, place(5, 2));
    selected(slot, place(6, 2));
    // Takes only the labels that are shown, as inkUnder() leaves every text it is given visible.
    for (UIItemCell* cell : std::initializer_list<UIItemCell*>{&roleSkill, &partnerSkill, &slot}) {
        for (Label* text : shownNodes<Label>(*cell)) texts.push_back(text);
    }
    // The first nine cells give 18 of these. A fixed number makes sure that no cell drops a text
    // unnoticed, since a missing one would simply not be measured.
    ASSERT_EQ(texts.size(), 39u);
    shot("selected-cells");

    // The mark lies over the texts; where it fades them at all, a digit or a letter loses its shape.
    const auto inks = inkUnder(texts, marks, 0.9f);
    for (std::size_t i = 0; i < inks.size(); ++i) {
        // The least is lower than for the full stacks, as a text can be a single digit here.
        EXPECT_GT(inks[i].pixels, 60) << texts[i]->text() << " in text " << i;
        EXPECT_EQ(inks[i].hidden, 0) << texts[i]->text() << " in text " << i;
    }
}

TEST_P(ItemWidgetsInAWindow, ABoxPullsALargeCountBackUntilItsLastDigitIsInsideTheFrame) {
    constexpr int kSilver = 50001;
    // Five and six digits, both wider than the place that a count has in the bag.
    dlgOpenBox({{kSilver, 12000}, {kIron, 999999}});
    stage.run(1);
    shot("gain-box-counts");

    const auto inks = countInk();
    ASSERT_EQ(inks.size(), 2u);
    for (std::size_t i = 0; i < inks.size(); ++i) {
        EXPECT_GT(inks[i].pixels, 100) << i;
        EXPECT_EQ(inks[i].hidden, 0) << i;
        // Compares the last drawn pixel, outline included, with the inside of the frame as it is
        // drawn in this window, not with the bounds of the label.
        EXPECT_LE(inks[i].right, frameInsideRight(*cells()[i])) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(, ItemWidgetsInAWindow, everyWindow(), windowName);

}  // namespace
