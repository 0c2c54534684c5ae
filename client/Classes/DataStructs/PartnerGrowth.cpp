/*
 * Converts a partner's total talent into level, stage and upgrade cost, and a training score into
 * dan. Talent is one running total: each level costs the same, the sum of its sixteen stages, so
 * division gives the level and the cumulative stage costs give the stage. The upgrade material
 * comes from the level's row and its amount from the stage's row. Dan is found separately, by
 * comparing the score with the thresholds of its table.
 */
#include "client/Classes/DataStructs/PartnerGrowth.h"

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"

namespace {

using Level = PartnerTalentUpgradeColumn;
using Stage = PartnerTalentStageColumn;

/// In talent levels, from quality 1 on.
constexpr int kTalentCaps[] = {4, 5, 6, 7, 8, 8, 10, 13};
constexpr int kMaxTalentLevels[] = {1, 2, 3, 4, 6, 8};

Row<Level> levelRow(int level) {
    return rowOrLog<Level>(level, "tlevel error!, level:%d");
}

Row<Stage> stageRow(int stage) {
    return rowOrLog<Stage>(stage, "stage error!, stage:%d");
}

// A count of 0 gives 0, which `getCurStageExp` needs when the first stage is open.
int expOfFirstStages(int count) {
    int total = 0;
    for (int stage = 1; stage <= count; ++stage) total += getTalentStageExp(stage);
    return total;
}

/// The first stage of the level that the talent has not finished, or 0.
int openStage(int level, int talent) {
    // Compares with the cumulative cost, so a talent that exactly meets a stage's total has
    // finished it and moves on to the next.
    for (int stage = 1; stage <= kTalentStages; ++stage) {
        if (talent < getTalentLevelAndStageExp(level, stage)) return stage;
    }
    return 0;
}

}  // namespace

int getTalentLevelExp() {
    return expOfFirstStages(kTalentStages);
}

int getTalentStageExp(int stage) {
    if (stage >= 0 && stage <= kTalentStages) return numberAt(stage, Stage::TalentStageExp);
    KEL_LOG("stage error!, stage:%d", stage);
    return 0;
}

int getTalentLevelAndStageExp(int level, int stage) {
    if (level < 1) {
        KEL_LOG("talent_upgrade error!, talent_upgrade:%d", level);
        return 0;
    }
    if (stage > kTalentStages || level > kTalentLevels) {
        KEL_LOG("error!, talent_upgrade:%d , stage:%d", level, stage);
        return 0;
    }
    // With 10 per stage a level costs 160, so finishing stage 2 of level 3 takes 160 * 2 + 20 =
    // 340.
    return getTalentLevelExp() * (level - 1) + expOfFirstStages(stage);
}

TalentStep getTalentLevelAndStage(int talent) {
    const int levelExp = getTalentLevelExp();
    // Guards the division below while the stage table is empty.
    if (levelExp <= 0) return {};

    const int level = talent / levelExp + 1;
    const int rest = talent % levelExp;
    // A whole multiple means that the previous level has just been completed. This also covers a
    // fully grown talent, whose level has no row and would be logged by `openStage`.
    if (rest == 0) return {level, 1};
    const int stage = openStage(level, talent);
    return {level, stage != 0 ? stage : rest};
}

int getCurStageExp(int talent) {
    const int levelExp = getTalentLevelExp();
    if (levelExp <= 0) return 0;

    const int rest = talent % levelExp;
    // Within one level the costs do not depend on the level, so level 1 serves for the remainder.
    // At 10 per stage, talent 335 leaves 15; stage 2 is open, and 15 - 10 = 5 is its progress.
    return rest - expOfFirstStages(openStage(1, rest) - 1);
}

ItemCount getTalentUpItemAndItemNum(int talent) {
    const auto [level, stage] = getTalentLevelAndStage(talent);
    // A fully grown talent still names the last level's item, with the amount left at 0.
    if (level == kTalentLevels + 1) return {.id = static_cast<int>(talentGetDataParam(kTalentLevels, Level::ItemId))};

    const auto material = rowOrLog<Level>(level, "talent.first error!, talent.first:%d");
    if (!material) return {};
    const auto amount = rowOrLog<Stage>(stage, "talent.second error!, talent.second:%d");
    return {material.as<int>(Level::ItemId), amount.as<int>(Stage::ItemNum)};
}

int getTotalTalentFromExternalID(int externId) {
    int quality = getPartnerQualityNumFromExternalID(externId);
    // A missing partner arrives here as -1 and gets the cap of quality 1.
    if (quality < 1 || quality > std::ssize(kTalentCaps)) {
        KEL_LOG("nQuality error ,nQuality: %d", quality);
        quality = 1;
    }
    return kTalentCaps[quality - 1] * getTalentLevelExp();
}

int getPartnerMaxTalentLevel(int quality) {
    return quality >= 1 && quality <= std::ssize(kMaxTalentLevels) ? kMaxTalentLevels[quality - 1] : 0;
}

unsigned talentGetDataParam(int level, Level column) {
    return levelRow(level).number(column);
}

std::string talentGetDataStr(int level, Level column) {
    return levelRow(level).text(column);
}

unsigned stageGetDataParam(int stage, Stage column) {
    return stageRow(stage).number(column);
}

std::string stageGetDataStr(int stage, Stage column) {
    return stageRow(stage).text(column);
}

int getLevel(int score) {
    for (const auto dan : rowsOf<PartnerStartsColumn>()) {
        // The first threshold above the score belongs to the next dan, hence the - 1. With 100 for
        // dan 1 and 300 for dan 2, a score of 150 gives 1. The rows must ascend by score.
        if (dan.as<int>(PartnerStartsColumn::Score) > score) return dan.number(PartnerStartsColumn::Level) - 1;
    }
    KEL_LOG("Dan param is error!");
    return 0;
}

int danGetDataParam(int dan, PartnerStartsColumn column) {
    return rowOrLog<PartnerStartsColumn>(dan, "dan_level error!, dan_level:%d").number(column);
}

int getTrainExpend(eParnterDanTrain kind) {
    switch (kind) {
        // The `LL` factor keeps the product from overflowing an int. Level 10 costs (12330 + 500)
        // / 5 = 2566, and the division drops any fraction.
        case eParnterDanTrain::InnerForce: return (getRoleLevel() * 1233LL + 500) / 5;
        case eParnterDanTrain::Gold: return 2;
        case eParnterDanTrain::AdvancedGold: return 10;
    }
    return 0;
}

EMONEY getTrainMoneyType(eParnterDanTrain kind) {
    // Both gold trainings are paid in the same currency and differ only in their price.
    return kind == eParnterDanTrain::InnerForce ? EMONEY::InnerForce : EMONEY::Gold;
}
