/*
 * Exercises the bag: stacking and removing items, its filtered lists, and the rules for equipment.
 * The fixture first stores the item and equipment records, from which the bag learns how high an
 * item stacks and what a piece of equipment is. Lists of items are texts of alternating id and
 * count. Results are compared as short texts made by describe, so both the order and the split
 * into cells count.
 */
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "engine/core/Log.h"
#include "tests/client/data/DataTest.h"

using namespace engine;

namespace {

// Ids of owned equipment are larger than item ids; their last three digits serve here as the id of
// the item behind them.
constexpr int kHerb = 1001;
constexpr int kOre = 1002;
constexpr int kOwnedSword = 100001;

/// "1001x99 1001x13".
std::string describe(const BgDataManager::Cells& cells) {
    std::string text;
    for (const auto& cell : cells) text += format("%s%dx%d", text.empty() ? "" : " ", cell->id(), cell->count);
    return text;
}

class BagModel : public DataTest {
protected:
    BagModel() {
        // A stack holds up to 99 herbs. The 0 for ore means that it does not stack: two pieces
        // take two cells.
        put<ItemsInfoColumn>(kHerb, {{ItemsInfoColumn::Overlay, 99}});
        put<ItemsInfoColumn>(kOre, {{ItemsInfoColumn::Overlay, 0}});
        putEquipment(kOwnedSword, EquipSite::Weapon, "1,5", 10, 3);
    }

    // Stores an item and the owned piece that points to it. Two pieces with the same last three
    // digits would overwrite each other's item. The first number of expend is the job.
    static void putEquipment(int externId, EquipSite site, const char* expend, int level, int quality) {
        using Item = ItemsInfoColumn;
        const int itemId = externId % 1000;
        put<Item>(itemId, {{Item::ItemType, 1},
                           {Item::SubType, static_cast<int>(site)},
                           {Item::ReqLv, level},
                           {Item::Quality, quality},
                           {Item::Expend, expend}});
        put<EquipmentColumn>(externId, {{EquipmentColumn::EquipId, itemId}});
    }

    BgDataManager bag;
};

TEST_F(BagModel, StacksAndUnstacks) {
    // 60 and 250 herbs make 310, which is 3 × 99 + 13. Removing more than is held empties the bag,
    // and a negative removal does nothing. A list of odd length is ignored whole, so its 1001,5
    // adds nothing. Seven copies of a piece still end as one cell, which a removal of 2 leaves and
    // a removal of 1 takes away.
    const struct {
        const char* added;
        const char* addedNext;
        const char* removed;
        const char* cells;
    } cases[] = {
        {"1001,60", "1001,250", "", "1001x99 1001x99 1001x99 1001x13"},
        {"1001,211", "", "1001,150", "1001x61"},
        {"1001,100", "", "1001,1", "1001x99"},
        {"1001,3", "", "1001,5", ""},
        {"1001,3", "", "1001,-5", "1001x3"},
        {"1001,5,1002,2", "", "", "1002x1 1002x1 1001x5"},
        {"1001,5,1002", "1001,0,1002,-1", "", ""},
        {"100001,7", "", "100001,2", "100001x1"},
        {"100001,1,1001,1", "", "100001,1,1002,1", "1001x1"},
    };
    for (const auto& c : cases) {
        BgDataManager own;
        own.addItemsFormStr(c.added);
        own.addItemsFormStr(c.addedNext);
        own.reduceItemsFormStr(c.removed);
        EXPECT_EQ(describe(own.cells()), c.cells) << c.added << " less " << c.removed;
        EXPECT_EQ(own.usedCells(), own.getBgDataSize());
    }
}

TEST_F(BagModel, CountsItemsAndPages) {
    // Exactly 25 full cells fill the first page, so the sword opens the second.
    bag.addItems(kHerb, 25 * 99);
    EXPECT_EQ(bag.usedPages(), 1);

    bag.addItems(kOwnedSword, 1);
    EXPECT_EQ(bag.usedPages(), 2);
    EXPECT_EQ(bag.getItemNum(kHerb), 2475);
    EXPECT_EQ(bag.getItemNum(kOwnedSword), 1);
    EXPECT_EQ(bag.getItemNum(kOwnedSword + 1), 0);
    // Cells count from 0, so 26 is one past the last of the 26 cells.
    EXPECT_EQ(bag.getBgData(26), nullptr);
}

TEST_F(BagModel, DownloadedCellsBecomeEquipmentOnceItsRecordsArrive) {
    bag.addBgData(make<BgData>(kOwnedSword, 1));
    bag.setEquipType();
    // A second call must leave the converted cell as it is.
    bag.setEquipType();

    const BgData* cell = bag.getBgDataById(kOwnedSword);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->kind, BgData::Kind::Equipment);
    EXPECT_EQ(cell->itemId, 1);
    EXPECT_EQ(cell->requiredLevel, 10);
}

TEST_F(BagModel, ListsAreFilteredSortedAndNeverHoldARemovedCell) {
    put<RoleColumn>(kRole, {{RoleColumn::JobId, 1}});
    putEquipment(100002, EquipSite::Weapon, "1,5", 10, 6);
    putEquipment(100003, EquipSite::Weapon, "2,5", 30, 7);
    putEquipment(100004, EquipSite::Weapon, "0,5", 20, 2);
    putEquipment(100005, EquipSite::Ring, "2,7", 40, 6);
    bag.addItemsFormStr("1001,1,100001,1,100002,1,100003,1,100004,1,100005,1");

    bag.sortEquipData(EEQUIPORDER::Ring);
    EXPECT_EQ(describe(bag.equipmentCells()), "100005x1");
    bag.sortEquipData(EEQUIPORDER::Weapon);
    // The role has job 1, so the weapons of jobs 2 and 0 are left out, whereas the ring above is
    // listed in spite of its job 2.
    EXPECT_EQ(describe(bag.equipmentCells()), "100002x1 100001x1");
    // With true, qualities above orange pass too, which lets in 100003 with 7; with false below,
    // just quality 6 remains.
    bag.sortBgData(ItemType::Equipment, 5, E_CHANGE_Quality::Orange, true);
    EXPECT_EQ(describe(bag.filteredCells()), "100003x1 100002x1");
    bag.sortBgData(ItemType::Equipment, kAnySubType, E_CHANGE_Quality::Orange, false);
    EXPECT_EQ(describe(bag.filteredCells()), "100005x1 100002x1");

    // No new sort follows, so the removal itself has to take the cell out of both lists.
    bag.reduceItemNum(100002, 1);
    EXPECT_EQ(describe(bag.equipmentCells()), "100001x1");
    EXPECT_EQ(describe(bag.filteredCells()), "100005x1");
}

TEST_F(BagModel, ParsesItemListsAndExpendTexts) {
    const itemNumReparse list{"1001,5,1001,7,1002"};
    // The size counts pairs and not distinct ids; the last 1002 has no count and is dropped.
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.getItemNumById(kHerb), 12);
    EXPECT_EQ(list.getItemNum(2), ItemCount{});

    put<ItemsInfoColumn>(9, {{ItemsInfoColumn::Expend, "1,2,3,4,5,6,7"}});
    // Seven numbers are too many, and then none of them is used.
    EXPECT_THAT(itemExpendOf(9).values, testing::Each(0));
    EXPECT_FALSE(itemGetDataParam(kHerb));

    put<RoleJobInfoColumn>(1, {{RoleJobInfoColumn::JobName, "烈枪"}});
    EXPECT_EQ(getRoleJobNameByEquimentAndItem(kOwnedSword), "烈枪");
    EXPECT_EQ(getRoleJobNameByEquimentAndItem(kHerb), "全职业");
}

TEST_F(BagModel, EquipmentRules) {
    std::vector<int> sites;
    // Odd slots lead to sites 1 to 4 and even slots to 5 to 8, so slot 4 gives 6.
    for (int slot = 1; slot <= 8; ++slot) sites.push_back(static_cast<int>(changeUIIndexToData(slot)));
    EXPECT_THAT(sites, testing::ElementsAre(1, 5, 2, 6, 3, 7, 4, 8));

    // A gem counts if its hole is open, but one in hole 4 does not count even with five open.
    const struct {
        int open;
        int hole;
        bool marked;
    } gems[] = {{0, 1, false}, {1, 1, true}, {2, 3, false}, {5, 3, true}, {5, 4, false}};
    for (const auto [open, hole, marked] : gems) {
        put<EquipmentColumn>(kOwnedSword,
                             {{EquipmentColumn::InlayOpen, open}, {nthColumn(EquipmentColumn::Inlay1, hole), 9}});
        EXPECT_EQ(isEquipInlay(kOwnedSword), marked) << open << " open, gem in " << hole;
    }

    using Recipe = EquipManufactureColumn;
    put<Recipe>(1, {{Recipe::Lv, 11}, {Recipe::Buwei, 5}});
    put<Recipe>(2, {{Recipe::Lv, 10}, {Recipe::Buwei, 5}});
    // Found by the recipe's Lv and not by its id: 1 gives the recipe of Lv 10, and 2 the one of Lv
    // 11.
    EXPECT_EQ(getManufactureIDByPartAndLevel(EquipSite::Weapon, 1), 2);
    EXPECT_EQ(getManufactureIDByPartAndLevel(EquipSite::Weapon, 2), 1);
    EXPECT_EQ(getManufactureIDByPartAndLevel(EquipSite::Ring, 1), 0);
}

}  // namespace
