/*
 * Answers questions about a beast by following ids from table to table: the owned record gives the
 * kind, and the kind's row gives the ids of its skill, gas field and matrix. The three ways to
 * grow share one path, in which a `Growth` names the level column, the currency and the price
 * method. Rows are looked up afresh on each call; only the role id and the kind id are kept in the
 * object, copied when a record is selected.
 */
#include "client/Classes/DataStructs/AnimalData.h"

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/CAttri.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/SkillData.h"

namespace {

bool isSlot(int slot) {
    return slot >= 1 && slot <= kAnimalBonusSlots;
}

/// For any slot what `ofFirstSlot` is for the first. The gas field and the matrix lay their slots out alike.
template <class Column>
unsigned inSlot(Row<Column> row, Column ofFirstSlot, int slot) {
    // The same column of the next slot lies three further on, so slot 3 is read (3 - 1) * 3 = 6
    // columns after the first. Both tables must keep this spacing.
    constexpr int kColumnsPerSlot = 3;
    // A slot outside 1 to 3 gives 0 instead of reading a column that belongs to something else.
    return isSlot(slot) ? row.number(ofFirstSlot + (slot - 1) * kColumnsPerSlot) : 0;
}

Row<AnimalInfoColumn> kindRow(int animalId) {
    return rowOrLog<AnimalInfoColumn>(animalId, "nAnimalId error! nAnimalId:%d");
}

}  // namespace

// The price is a method and not a number because it depends on the beast's present level.
const RoleAnimal::Growth RoleAnimal::kGasField{AnimalColumn::GasfiledLevel, EMONEY::BlueSoul,
                                               &RoleAnimal::gasFieldPrice};
const RoleAnimal::Growth RoleAnimal::kSkill{AnimalColumn::SkillLevel, EMONEY::PurpleSoul,
                                            &RoleAnimal::getSkillGanwuDataParam};
const RoleAnimal::Growth RoleAnimal::kMatrix{AnimalColumn::MatrixLevel, EMONEY::OrangeSoul, &RoleAnimal::matrixPrice};

std::string RoleAnimal::getAnimalQualityStr() const {
    return qualityName(getInfoDataParam(AnimalInfoColumn::Quality));
}

std::string RoleAnimal::getSkillName() const {
    const int skillId = getInfoDataParam(AnimalInfoColumn::SkillLv);
    return skillId != 0 ? ::getSkillName(skillId) : "";
}

std::string RoleAnimal::getSkillDisc() const {
    const int skillId = getInfoDataParam(AnimalInfoColumn::SkillLv);
    // A skill still at level 0 has no description, although `getSkillName` already names it.
    const int level = getDataParam(AnimalColumn::SkillLevel);
    return skillId != 0 && level != 0 ? GetDBSkillStr(skillId, level) : "";
}

bool RoleAnimal::isInWar() const {
    const auto roster = rowAt<AnimalRoleColumn>(m_roleId);
    // The roster holds 0 when no beast is at war, so the view's own check keeps a view with id 0
    // from matching it.
    return *this && roster && roster.number(AnimalRoleColumn::AnimalInwar) == id();
}

int RoleAnimal::getGasDataParam(AnimalGasfieldColumn column) const {
    const auto row = gasField();
    return row ? row.as<int>(column) : -1;
}

std::string RoleAnimal::getGasObjTypeName(int slot) const {
    switch (static_cast<FighterKind>(inSlot(gasField(), AnimalGasfieldColumn::ObjType1, slot))) {
        case FighterKind::Role: return "主角";
        case FighterKind::Partner: return "门客";
    }
    return "";
}

int RoleAnimal::getGasAttriType(int slot) const {
    return inSlot(gasField(), AnimalGasfieldColumn::AttriType1, slot);
}

std::string RoleAnimal::getGasAttriTypeName(int slot) const {
    // The slot is tested here too, since `getGasAttriType` gives 0 for a bad slot and that 0 would
    // be looked up as a combination.
    return isSlot(slot) ? getAttriCombName(getGasAttriType(slot)) : "";
}

int RoleAnimal::getGasAddValue(int slot) const {
    // The value column holds no size but the number of a column, which `bonusSize` then reads at
    // the gas field's level.
    return bonusSize(kGasField, inSlot(gasField(), AnimalGasfieldColumn::Value1, slot));
}

int RoleAnimal::getMatrixDataParam(AnimalArrayColumn column) const {
    const auto row = matrix();
    return row ? row.as<int>(column) : -1;
}

int RoleAnimal::getMatrixAttriType(int slot) const {
    return inSlot(matrix(), AnimalArrayColumn::AttriType1, slot);
}

std::string RoleAnimal::getMatrixAttriTypeName(int slot) const {
    return isSlot(slot) ? getAttriCombName(getMatrixAttriType(slot)) : "";
}

int RoleAnimal::getMatrixAddValue(int slot) const {
    return bonusSize(kMatrix, inSlot(matrix(), AnimalArrayColumn::Value1, slot));
}

void RoleAnimal::SetMathixPos(int steps) {
    const int position = getDataParam(AnimalColumn::MatrixPos) + steps;
    // Positions run from 0 to 2: one step on from 2 gives 3 % 3 = 0.
    setDataParam(AnimalColumn::MatrixPos, position % kMatrixPositions);
}

unsigned RoleAnimal::getExpDataParam(AnimalColumn levelColumn, AnimalExpColumn priceColumn) const {
    // Depends on the order of the enum: the level columns must lie between these two.
    if (levelColumn < AnimalColumn::GasfiledLevel || levelColumn > AnimalColumn::MatrixLevel) {
        KEL_LOG("e_lv error!, e_lv:%d", static_cast<int>(levelColumn));
        return 0;
    }
    // A price is stored under the level it leads to, so a beast at level 4 reads row 5.
    const int next = getDataParam(levelColumn) + 1;
    const unsigned price = numberAt(next, priceColumn);
    if (price == 0) KEL_LOG("lv error!, lv:%d", next);
    return price;
}

unsigned RoleAnimal::getSkillGanwuDataParam() const {
    return skillUpgradeGetDataParam(getDataParam(AnimalColumn::SkillLevel) + 1, SkillUpgradeExpendColumn::AnimalSkill);
}

// `setID` calls this only for a newly selected record, so a later change of these two columns does
// not reach the members while that record stays selected.
void RoleAnimal::dataToClass() {
    m_roleId = getDataParam(AnimalColumn::RoleId);
    m_animalId = getDataParam(AnimalColumn::AnimalId);
}

Row<AnimalInfoColumn> RoleAnimal::info() const {
    // A `setID` that fails leaves the members of the earlier record in place, so 0 is looked up
    // instead of a stale kind.
    return rowOrLog<AnimalInfoColumn>(*this ? m_animalId : 0, "animal_id error!, animal_id:%d");
}

// Despite their names, the "_lv" columns of `animal_info` hold ids.
Row<AnimalGasfieldColumn> RoleAnimal::gasField() const {
    return rowAt<AnimalGasfieldColumn>(getInfoDataParam(AnimalInfoColumn::GasfieldLv));
}

Row<AnimalArrayColumn> RoleAnimal::matrix() const {
    return rowAt<AnimalArrayColumn>(getInfoDataParam(AnimalInfoColumn::MatrixmethodLv));
}

// Reads the size from the row of the beast's level in that way of growing, then scales it by the
// multiple of the beast's quality. Column 0 stands for a slot without a bonus.
int RoleAnimal::bonusSize(const Growth& growth, unsigned sizeColumn) const {
    if (sizeColumn == 0) return 0;
    const int size = getAnimalAttriDataParam(getDataParam(growth.level), static_cast<AnimalShuxingColumn>(sizeColumn));
    return calPerCent(size, getQualityMultiple(getInfoDataParam(AnimalInfoColumn::Quality)));
}

bool RoleAnimal::hasOwner() const {
    return *this && rowOrLog<RoleColumn>(m_roleId, "m_role_id error!, m_role_id:%d");
}

bool RoleAnimal::canUpgrade(const Growth& growth) const {
    const unsigned level = getDataParam(growth.level);
    // The order matters: at the top level the test stops before the price is asked for, which
    // would look for a level beyond the last and log an error.
    return level > 0 && level < kMaxLevel && hasOwner() &&
           CGamerRole{m_roleId}.isEnoughMouney(growth.money, (this->*growth.price)());
}

void RoleAnimal::upgrade(const Growth& growth) {
    if (!hasOwner()) return;
    // Pay before raising the level, because the price follows from the level. Going from 4 to 5
    // costs the price in row 5; in the other order row 6 would be charged.
    reduceRoleMoney(m_roleId, growth.money, (this->*growth.price)());
    setDataParam(growth.level, getDataParam(growth.level) + 1);
}

std::vector<int> RoleAnimals::externIds() const {
    // Empty sites are left out, so an index into the result is not a site number.
    return nonZeroNumbers(rowAt<AnimalRoleColumn>(id()), AnimalRoleColumn::Site1, AnimalRoleColumn::Site15);
}

void RoleAnimals::setWarAnimal(unsigned externId) {
    // With beast 7 at war, 7 stores 0 and calls it back, while 9 takes its place.
    setDataParam(AnimalRoleColumn::AnimalInwar, getDataParam(AnimalRoleColumn::AnimalInwar) == externId ? 0 : externId);
}

bool initSysAnimalData() {
    return openTables<AnimalExpColumn, AnimalGasfieldColumn, AnimalArrayColumn, AnimalInfoColumn, AnimalShuxingColumn,
                      TrainerInfoColumn>();
}

unsigned getAnimalInfoDataParam(int animalId, AnimalInfoColumn column) {
    return kindRow(animalId).number(column);
}

std::string getAnimalModelFromProfessionID(int animalId) {
    return kindRow(animalId).text(AnimalInfoColumn::Model);
}

std::string getAnimalNameFromOriginalID(int animalId) {
    return kindRow(animalId).text(AnimalInfoColumn::AnimalName);
}

unsigned getAnimalsDataParam(AnimalRoleColumn column, int roleId) {
    return numberAt(roleOrSignedIn(roleId), column);
}

unsigned getAnimalAttriDataParam(int level, AnimalShuxingColumn column) {
    return numberAt(level, column);
}
