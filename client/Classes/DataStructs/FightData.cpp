/*
 * Reads the tables behind a fight and derives a monster's estimated attributes from them. Most
 * readers go through `rowOrLog`, so a wrong id is logged and still yields an empty row. The
 * estimate joins a monster's head count, quality and emphasis with the standard values of a level.
 * For buffs, one lookup gives the column of `buff_shuzhi` to use, and a second reads that column
 * at a level. The init functions open the system tables used here.
 */
#include "client/Classes/DataStructs/FightData.h"

#include <algorithm>

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/CAttri.h"

namespace {

constexpr float kByHeadCount[] = {2.5f, 1.5f, 1.0f};
constexpr float kByQuality[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f};

Row<MonsterInfoColumn> monsterRow(int monsterId) {
    return rowOrLog<MonsterInfoColumn>(monsterId, " monster id error! id:%d");
}

Row<MingleiBeastInfoColumn> encounterRow(int encounterId) {
    // Having no encounter is normal, so it returns before the lookup that would log it as an
    // error.
    if (encounterId == kNoEncounter) return {};
    return rowOrLog<MingleiBeastInfoColumn>(encounterId, " mingleiBeast id error! id:%d");
}

Row<AttriCombineColumn> combinationRow(int combination) {
    return rowOrLog<AttriCombineColumn>(combination, "attri_combine id error! id:%d");
}

}  // namespace

void initSysFightData() {
    openTables<FightStandAttriShuzhiColumn, PropertiesEmphasisConfigColumn, MonsterInfoColumn, MingleiBeastInfoColumn,
               BeastLevelAttriColumn, BuffInfoColumn, BuffShuzhiColumn, AttriCombineColumn>();
}

bool initSysShenbingData() {
    const bool hasRows = openTables<ShenbingInfoColumn>();
    // Runs whether or not the table has rows; the result only reports which it was.
    shenbing_infoInstance()->show();
    return hasRows;
}

unsigned monsterGetDataParm(int monsterId, MonsterInfoColumn column) {
    return monsterRow(monsterId).number(column);
}

std::string monsterGetDataStr(int monsterId, MonsterInfoColumn column) {
    return monsterRow(monsterId).text(column);
}

float getMonsterRenShuParam(int monsterId) {
    const int heads = monsterGetDataParm(monsterId, MonsterInfoColumn::Renshu);
    // Head counts start at 1 and the array at 0: 1 head gives 2.5 and 3 heads give 1.0. Any other
    // count, including the 0 of a missing monster, is logged and gets the neutral 1.0.
    if (heads >= 1 && heads <= std::ssize(kByHeadCount)) return kByHeadCount[heads - 1];
    KEL_LOG("renshu error! renshu:%d", heads);
    return 1.0f;
}

float getMonsterQualityParam(int monsterId) {
    const int quality = monsterGetDataParm(monsterId, MonsterInfoColumn::Quality);
    // Quality 0 counts as 1 and gives 0.2 with no log here, while one above 8 is logged and also
    // falls back to 0.2.
    if (quality <= std::ssize(kByQuality)) return kByQuality[std::max(quality, 1) - 1];
    KEL_LOG("quality error! quality:%d", quality);
    return kByQuality[0];
}

unsigned monsterGetBaseAttri(int monsterId, EBASEATTRI attribute, int level) {
    // The tables have columns only up to `HiddenForce`; combined ones such as `Attack` have none
    // to read.
    if (attribute > EBASEATTRI::HiddenForce) return 0;

    const int emphasisId = monsterGetDataParm(monsterId, MonsterInfoColumn::PropertiesEmphasisId);
    // Held as a double so that dividing by `kRateUnit` keeps the fraction.
    const double emphasis =
        beastBaseAttriGetDataParm(emphasisId, nthColumn(PropertiesEmphasisConfigColumn::Hp, attribute));
    const float value = beastLevelAttriGetDataParm(level, nthColumn(BeastLevelAttriColumn::Hp, attribute));
    // For 1 head and an emphasis of 12000 this is 2.5 + 1.2 - 1.0 = 2.7, cut to 2. For 3 heads and
    // 8000 it is 0.8, cut to 0, which makes the whole attribute 0. The floor of 0.0 stops a low
    // emphasis from giving a negative multiplier.
    const float multiplier = truncated(std::max(getMonsterRenShuParam(monsterId) + emphasis / kRateUnit - 1.0, 0.0));
    // Only the final product is cut again: a multiplier of 2, quality 5 (1.0) and a value of 300
    // give 600.
    return truncated(multiplier * getMonsterQualityParam(monsterId) * value);
}

unsigned beastBaseAttriGetDataParm(int emphasisId, PropertiesEmphasisConfigColumn column) {
    return rowOrLog<PropertiesEmphasisConfigColumn>(emphasisId, "beastBaseAttri id error! id:%d").number(column);
}

unsigned beastLevelAttriGetDataParm(int level, BeastLevelAttriColumn column) {
    return rowOrLog<BeastLevelAttriColumn>(level, "beastLevelAttri lv error! lv:%d").number(column);
}

unsigned fightStandAttriGetDataParam(int level, FightStandAttriShuzhiColumn column) {
    return numberAt(level, column);
}

unsigned mingleiBeastGetDataParm(int encounterId, MingleiBeastInfoColumn column) {
    return encounterRow(encounterId).number(column);
}

std::string mingleiBeastGetDataStr(int encounterId, MingleiBeastInfoColumn column) {
    return encounterRow(encounterId).text(column);
}

int getMingleiBeastLv(int roleId, int encounterId) {
    // A fixed level wins before the role is even read. `kNoEncounter` gives 0 here and so falls
    // through to the role's level.
    if (const int fixed = mingleiBeastGetDataParm(encounterId, MingleiBeastInfoColumn::LvChange)) return fixed;

    const auto role = rowAt<RoleColumn>(roleId);
    // A missing role gives 0, but a role whose level is 0 is logged and counts as level 1, so
    // callers can tell the two apart.
    if (!role) return 0;
    if (const int level = role.number(RoleColumn::Level)) return level;
    KEL_LOG("param error! role_lv:%d, minglei_beast_lv:%d ", 0, 0);
    return 1;
}

unsigned getBuffInfoDataParam(int buffId, BuffInfoColumn column) {
    return rowOrLog<BuffInfoColumn>(buffId, "buffer id error! id:%d").number(column);
}

unsigned getBuffShuzhiDataParam(int level, BuffShuzhiColumn column) {
    return rowOrLog<BuffShuzhiColumn>(level, "lv error!, lv:%d").number(column);
}

BuffShuzhiColumn getBuffinfoAddShizhiId(int buffId) {
    // The buff's row stores the number of a column, not an amount. Pass the result to
    // `getBuffShuzhiDataParam` with a level to get the amount; a missing buff gives column 0.
    return static_cast<BuffShuzhiColumn>(getBuffInfoDataParam(buffId, BuffInfoColumn::AddGetShuzhiId));
}

BuffShuzhiColumn getBuffinfoReduceShizhiId(int buffId) {
    return static_cast<BuffShuzhiColumn>(getBuffInfoDataParam(buffId, BuffInfoColumn::ReduceGetShuzhiId));
}

std::string getBufferIcon(int buffId) {
    const auto buff = rowAt<BuffInfoColumn>(buffId);
    // Uses `rowAt` instead of `rowOrLog`, since an unknown buff has a picture to fall back on and
    // needs no error.
    return buff ? buff.text(BuffInfoColumn::BuffIcon) : "iconbuff_01.png";
}

unsigned getAttriCombDataParam(int combination, EBASEATTRI attribute) {
    return combinationRow(combination).number(nthColumn(AttriCombineColumn::Hp, attribute));
}

bool isAttriInCombine(EBASEATTRI attribute, int combination) {
    // Membership is a weight other than 0, so a combination that doesn't exist contains no
    // attribute.
    return getAttriCombDataParam(combination, attribute) != 0;
}

std::string getAttriCombName(int combination) {
    return combinationRow(combination).text(AttriCombineColumn::Name);
}

unsigned shenbingGetDataParam(int shenbingId, ShenbingInfoColumn column) {
    return numberAt(shenbingId, column);
}

std::string shenbingGetName(int shenbingId) {
    return textAt(shenbingId, ShenbingInfoColumn::Name);
}

std::string shenbingGetModel(int shenbingId) {
    return textAt(shenbingId, ShenbingInfoColumn::ModelId);
}
