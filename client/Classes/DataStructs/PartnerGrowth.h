#pragma once

// The rules by which a partner grows: talent, in levels of sixteen stages, and dan, from the sum of five trained
// values. A missing row is logged and gives 0 or "".

#include <string>

#include "client/Classes/DataStructs/ItemData.h"

inline constexpr int kTalentLevels = 13;
inline constexpr int kTalentStages = 16;

/// The stage that is being worked on. A fully grown talent is at stage 1 of the level after the last.
struct TalentStep {
    int level = 0;
    int stage = 0;

    bool operator==(const TalentStep&) const = default;
};

/// The experience of one whole level.
int getTalentLevelExp();
int getTalentStageExp(int stage);
/// All the experience that it takes to finish a stage of a level.
int getTalentLevelAndStageExp(int level, int stage);
TalentStep getTalentLevelAndStage(int talent);
/// What has been gained inside the current stage.
int getCurStageExp(int talent);
/// What the next step costs.
ItemCount getTalentUpItemAndItemNum(int talent);
/// The most talent that the partner's quality allows.
int getTotalTalentFromExternalID(int externId);
/// Not the cap that `getTotalTalentFromExternalID` applies.
int getPartnerMaxTalentLevel(int quality);

unsigned talentGetDataParam(int level, PartnerTalentUpgradeColumn column);
std::string talentGetDataStr(int level, PartnerTalentUpgradeColumn column);
unsigned stageGetDataParam(int stage, PartnerTalentStageColumn column);
std::string stageGetDataStr(int stage, PartnerTalentStageColumn column);

/// The dan of a score; 0 again once the table's last threshold is reached.
int getLevel(int score);
int danGetDataParam(int dan, PartnerStartsColumn column);
inline int getScore(int dan) {
    return danGetDataParam(dan, PartnerStartsColumn::Score);
}
inline int getMaxSudu(int dan) {
    return danGetDataParam(dan, PartnerStartsColumn::LimitSpeed);
}
inline int getMaxMingZhongAndEvade(int dan) {
    return danGetDataParam(dan, PartnerStartsColumn::LimitMingzhongAndEvade);
}
inline int getMaxCritAndRenXing(int dan) {
    return danGetDataParam(dan, PartnerStartsColumn::LimitCritAndRenxing);
}
inline int getAddHp(int dan) {
    return danGetDataParam(dan, PartnerStartsColumn::Hp);
}
inline int getAddAttack(int dan) {
    return danGetDataParam(dan, PartnerStartsColumn::Attack);
}
inline int getAddDef(int dan) {
    return danGetDataParam(dan, PartnerStartsColumn::Def);
}

/// The ways to train dan, numbered as the server numbers them.
enum class eParnterDanTrain { InnerForce = 1, Gold, AdvancedGold };

/// The price of one training.
int getTrainExpend(eParnterDanTrain kind);
EMONEY getTrainMoneyType(eParnterDanTrain kind);
/// The server rolls the values, so the client knows none in advance.
constexpr int getTrainValue(eParnterDanTrain) {
    return 0;
}
