/*
 * Checks the lookups that map, activity, fortune, fusion, house and server-list code make over the
 * in-memory tables. Each suite is an alias of `DataTest`, so a test stores its rows with `put`,
 * calls the lookup and compares the answer. Rows are often stored out of order, because several
 * lookups promise the smallest id rather than the first one stored. Ids with no row are asked for
 * too, to fix the fallback value.
 */
#include "client/Classes/DataStructs/ActivityData.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/FortuneData.h"
#include "client/Classes/DataStructs/FusionData.h"
#include "client/Classes/DataStructs/HouseData.h"
#include "client/Classes/DataStructs/MapData.h"
#include "client/Classes/DataStructs/ServListData.h"
#include "tests/client/data/DataTest.h"

using testing::ElementsAre;

using MapData = DataTest;
using ActivityData = DataTest;
using FortuneData = DataTest;
using FusionData = DataTest;
using HouseData = DataTest;
using ServListData = DataTest;

// Map 51 is listed by both chapters. Chapter 1 wins although it is stored second, so "first" means
// the smallest chapter id, not the order of insertion.
TEST_F(MapData, AMapBelongsToTheFirstChapterThatListsIt) {
    put<ChapterInfoColumn>(2, {{ChapterInfoColumn::MapIds, "51,52"}});
    put<ChapterInfoColumn>(1, {{ChapterInfoColumn::MapIds, "50,51"}});
    put<ChapterEliteInfoColumn>(5, {{ChapterEliteInfoColumn::MapIds, "180"}});

    EXPECT_EQ(g_getChapterIdFromSys(51), 1);
    EXPECT_EQ(g_getChapterIdFromSys(52), 2);
    // Map 180 is listed only in the elite table, and the two lookups must not see each other's
    // chapters.
    EXPECT_EQ(g_getChapterIdFromSys(180), 0);
    EXPECT_EQ(g_getChapterEliteIdFromSys(180), 5);
}

TEST_F(MapData, TheSmallestIdWinsAmongMapsAndNpcs) {
    put<MapObjColumn>(2, 12);
    put<MapObjColumn>(2, 11);
    put<MapObjColumn>(1, 12);

    // Map 2 holds npcs 12 and 11, stored in that order, and the answer is 11. In the other
    // direction npc 12 stands on maps 2 and 1, and the answer is 1.
    EXPECT_EQ(g_getNpcIdFromMapObj(2), 11);
    EXPECT_EQ(g_getNpcIdFromMapObj(3), 0);
    EXPECT_EQ(g_getMapId(12), 1);
    EXPECT_EQ(g_getMapId(13), 0);
    // Map 3 has no row, yet its type is 1 and not the 0 that the id lookups give.
    EXPECT_EQ(g_getMapType(3), 1);
}

TEST_F(MapData, DropsHaveTwoSlots) {
    using enum MapDropColumn;
    put<MapDropColumn>(50, {{DropType1, 2}, {Drop1Shuzhi, 500}, {DropType2, 1}, {Drop2Shuzhi, 80}});

    // Slots count from 1: slot 1 has type 2, which is Silver, and slot 2 has the amount 80. Slots
    // 0 and 3 lie just outside the range and give None and 0.
    EXPECT_EQ(g_getDropTypeFromMapDrop(1, 50), EMONEY::Silver);
    EXPECT_EQ(g_get_shuzhi_FromMapDrop(2, 50), 80);
    EXPECT_EQ(g_getDropTypeFromMapDrop(0, 50), EMONEY::None);
    EXPECT_EQ(g_get_shuzhi_FromMapDrop(3, 50), 0);
}

TEST_F(ActivityData, TheGiftIsDoneOnlyAfterTheSeventhDay) {
    using enum Activity7daygiftColumn;
    EXPECT_FALSE(CActivity7DayGift::create(kRole));
    put<Activity7daygiftColumn>(kRole, {{LoginUtc, 99}, {LoginDayCount, 7}});

    auto gift = CActivity7DayGift::create(kRole).value();
    for (int day = 1; day <= kGiftDays; ++day) {
        // The check comes before the day is written, so its last round sees six days filled and
        // must still say no.
        EXPECT_FALSE(gift.isRecvAllGift()) << day;
        gift.setDataParam(nthColumn(Day1Utc, day), day);
    }
    // A new object is created here, so the seven days must have reached the table and not just
    // `gift`.
    EXPECT_TRUE(CActivity7DayGift::create(kRole)->isRecvAllGift());
}

TEST_F(ActivityData, OpenBoxesAreCountedInTheRolesOwnRecord) {
    using enum ActivityOnlineAwardColumn;
    put<ActivityOnlineAwardColumn>(kRole, {{WaitingTime, 99}, {Id1, 1}, {Id9, 9}});
    put<ActivityOnlineAwardColumn>(kRole + 1, {{Id2, 2}});

    // Id1 and Id9 count, which makes 2. WaitingTime is filled but is no box, and Id2 belongs to
    // another role.
    EXPECT_EQ(COnlineaward_U::create(kRole)->getHasOpen(), 2);
}

TEST_F(ActivityData, OnlyTheServerChangesTheDailyTask) {
    using enum DailyTaskColumn;
    put<DailyTaskColumn>(kRole, {{PostIndex, 3}});
    EXPECT_FALSE(CDailytask_U::create(kRole + 1));

    auto task = CDailytask_U::create(kRole).value();
    task.setDataParam(PostIndex, 5);
    // The local write is ignored, so the stored 3 remains. After the row is replaced below, the
    // same object reads 4, which means it holds no copy from the time it was created.
    EXPECT_EQ(task.getDataParam(PostIndex), 3u);
    put<DailyTaskColumn>(kRole, {{PostIndex, 4}});
    EXPECT_EQ(task.getDataParam(PostIndex), 4u);
}

TEST_F(FortuneData, ADescriptionNamesThePoints) {
    put<TaoismBuyColumn>(1, {{TaoismBuyColumn::CaseV, 25}, {TaoismBuyColumn::CaseDesc, "得%t，共%t"}});

    // Both marks get the same CaseV, 25.
    EXPECT_EQ(GetTaoismBuyDes(1), "得25，共25");
    EXPECT_EQ(GetTaoismBuyDes(2), "");
}

TEST_F(FusionData, TheFirstRecipeAnswersButEveryRecipeIsListed) {
    using enum ItemManufactureColumn;
    put<ItemManufactureColumn>(2, {{ItemId, 101}, {ItemNum, 5}, {ManufactureItemId, 103}, {ManufactureType, 1}});
    put<ItemManufactureColumn>(
        1, {{ItemId, 101}, {ItemNum, 3}, {ManufactureItemId, 102}, {ManufactureType, 1}, {ManufacturePercent, 7500}});
    put<ItemManufactureColumn>(3, {{ItemId, 102}, {ManufactureType, 1}});
    put<ItemManufactureColumn>(4, {{ItemId, 101}, {ManufactureType, 2}});
    put<ItemsInfoColumn>(101, {{ItemsInfoColumn::Overlay, 99}});
    BgDataManager::instance()->addItems(101, 4);

    // Recipes 1 and 2 both use item 101. Recipe 1 answers with 3, 102 and 7500 although it was
    // stored later.
    EXPECT_EQ(g_getFusionItemNum(101), 3);
    EXPECT_EQ(g_getFusedItemId(101), 102);
    EXPECT_EQ(g_getSuccRatio(101), 7500);
    EXPECT_EQ(g_getFusedItemId(104), 0);
    // Type 1 has recipes 1, 2 and 3. The first two list item 101 once each, with the 4 held and
    // not the number needed, so recipe 2 is listed although it needs 5. Item 102 of recipe 3 is
    // not held, and recipe 4 has another type.
    EXPECT_THAT(g_getCanFusionItems(1), ElementsAre(ItemCount{101, 4}, ItemCount{101, 4}));
}

TEST_F(HouseData, TheMaidAndTheHouseEachHaveTheirOwnLevel) {
    put<MaidInfoColumn>(4, {{MaidInfoColumn::Name, "小荷"}, {MaidInfoColumn::Quality, 3}});
    put<HouseInfoColumn>(2, {{HouseInfoColumn::Silver, 800}});
    // The role has no maid row yet, so there is no level to look up and the text is empty.
    EXPECT_EQ(GetMaidsSysDataStrByRole(MaidInfoColumn::Name), "");

    // Lv 4 selects the maid's row and HouseLv 2 the house's; mixing them up would find no row in
    // either table.
    put<MaidColumn>(kRole, {{MaidColumn::Lv, 4}, {MaidColumn::HouseLv, 2}});
    EXPECT_EQ(GetMaidsSysDataStrByRole(MaidInfoColumn::Name), "小荷");
    EXPECT_EQ(GetMaidsSysDataParamByRole(MaidInfoColumn::Quality), 3u);
    EXPECT_EQ(GetHousesSysDataByRole(HouseInfoColumn::Silver), 800u);
}

TEST_F(ServListData, TheDefaultIsThePickedThenTheLatestThenTheNewest) {
    std::vector<ServLogin> none;
    EXPECT_EQ(getDefaultServId(none, 0), 0);
    for (const int server : {1, 5, 2}) put<MsServListColumn>(server);
    EXPECT_EQ(getDefaultServId(none, 0), 5);

    std::vector<ServLogin> history{{5, 1000}, {7, 3000}, {6, 2000}};
    // A picked server is returned even if it is in neither the history nor the table, and the
    // history keeps its order.
    EXPECT_EQ(getDefaultServId(history, 9), 9);
    EXPECT_EQ(history.front().first, 5);
    // With no pick the history is sorted in place, latest login first, so callers see their vector
    // changed. Server 7 wins with time 3000.
    EXPECT_EQ(getDefaultServId(history, 0), 7);
    EXPECT_THAT(history, ElementsAre(ServLogin{7, 3000}, ServLogin{6, 2000}, ServLogin{5, 1000}));
}
