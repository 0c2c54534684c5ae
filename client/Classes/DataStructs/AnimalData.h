#pragma once

// The role's divine beasts. An animal id names a kind, a row of `animal_info`; an extern id names one that a role
// owns, a row of `animal_u`. A beast grows in three ways: its gas field, its skill and its matrix.

#include <concepts>
#include <string>
#include <vector>

#include "client/Classes/DataStructs/BaseDataPack.h"
#include "client/Classes/DataStructs/GameConstants.h"

/// Of the role's roster.
inline constexpr int kAnimalSites = 15;
/// The bonuses of a gas field or a matrix, which are numbered from 1.
inline constexpr int kAnimalBonusSlots = 3;
inline constexpr int kMatrixPositions = 3;

/// A view of one row of `animal_u`. What is missing gives 0 or "" unless a comment says otherwise.
class RoleAnimal : public BaseDataPack {
public:
    explicit RoleAnimal(dbDataSet* table = animal_uInstance()) : BaseDataPack{table} {}
    explicit RoleAnimal(std::integral auto externId) : RoleAnimal{} { setID(externId); }

    /// Of the beast's kind.
    int getInfoDataParam(AnimalInfoColumn column) const { return info().number(column); }
    std::string getInfoStrParam(AnimalInfoColumn column) const { return info().text(column); }
    std::string getAnimalQualityStr() const;
    std::string getSkillName() const;
    std::string getSkillDisc() const;
    bool isInWar() const;

    /// -1 for a beast without a gas field.
    int getGasDataParam(AnimalGasfieldColumn column) const;
    std::string getGasStrParam(AnimalGasfieldColumn column) const { return gasField().text(column); }
    /// Who gets a bonus, the attribute combination that it raises, that combination's name, and the bonus's size.
    std::string getGasObjTypeName(int slot) const;
    int getGasAttriType(int slot) const;
    std::string getGasAttriTypeName(int slot) const;
    int getGasAddValue(int slot) const;

    /// The same for the matrix.
    int getMatrixDataParam(AnimalArrayColumn column) const;
    std::string getMatrixStrParam(AnimalArrayColumn column) const { return matrix().text(column); }
    int getMatrixAttriType(int slot) const;
    std::string getMatrixAttriTypeName(int slot) const;
    int getMatrixAddValue(int slot) const;
    /// Moves the matrix on by that many positions, round and round.
    void SetMathixPos(int steps);

    /// The price of the level after the one in `levelColumn`.
    unsigned getExpDataParam(AnimalColumn levelColumn, AnimalExpColumn priceColumn) const;
    unsigned gasFieldPrice() const { return getExpDataParam(AnimalColumn::GasfiledLevel, AnimalExpColumn::BlueSoul); }
    unsigned matrixPrice() const { return getExpDataParam(AnimalColumn::MatrixLevel, AnimalExpColumn::OrangeSoul); }
    unsigned getSkillGanwuDataParam() const;

    /// Whether there is a next level and the owner can pay for it.
    bool canUpgradeGasField() const { return canUpgrade(kGasField); }
    bool canUpgradeSkill() const { return canUpgrade(kSkill); }
    bool canUpgradeMatrix() const { return canUpgrade(kMatrix); }
    /// Steps that the server has confirmed: the owner pays, and the level rises even if the money is short.
    void upgradeGasField() { upgrade(kGasField); }
    void upgradeSkill() { upgrade(kSkill); }
    void upgradeMatrix() { upgrade(kMatrix); }

    void dataToClass() override;

private:
    struct Growth {
        AnimalColumn level;
        EMONEY money;
        unsigned (RoleAnimal::*price)() const;
    };
    static const Growth kGasField;
    static const Growth kSkill;
    static const Growth kMatrix;

    Row<AnimalInfoColumn> info() const;
    Row<AnimalGasfieldColumn> gasField() const;
    Row<AnimalArrayColumn> matrix() const;
    int bonusSize(const Growth& growth, unsigned sizeColumn) const;
    bool hasOwner() const;
    bool canUpgrade(const Growth& growth) const;
    void upgrade(const Growth& growth);

    int m_roleId = 0;
    int m_animalId = 0;
};

/// A view of a role's roster of beasts, one row of `animal_role_u`.
class RoleAnimals : public BaseDataPack {
public:
    explicit RoleAnimals(dbDataSet* table = animals_uInstance()) : BaseDataPack{table} {}
    explicit RoleAnimals(std::integral auto roleId) : RoleAnimals{} { setID(roleId); }

    /// In the order of their sites.
    std::vector<int> externIds() const;
    int getAnimalNum() const { return externIds().size(); }
    /// Sends the beast to war, or calls it back if it is there.
    void setWarAnimal(unsigned externId);

    void classToData() override { setDataParam(AnimalRoleColumn::RoleId, id()); }
};

bool initSysAnimalData();

unsigned getAnimalInfoDataParam(int animalId, AnimalInfoColumn column);
std::string getAnimalModelFromProfessionID(int animalId);
std::string getAnimalNameFromOriginalID(int animalId);
/// Role 0 is the signed-in role.
unsigned getAnimalsDataParam(AnimalRoleColumn column, int roleId = 0);
unsigned getAnimalAttriDataParam(int level, AnimalShuxingColumn column);
