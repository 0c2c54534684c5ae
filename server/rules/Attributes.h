#pragma once

#include <array>

#include "server/core/Role.h"

namespace server {

/// The values are the ids by which the tables name them.
enum class Attribute {
    Hp = 1,
    OuterAttack,
    InnerAttack,
    OuterDefence,
    InnerDefence,
    Hit,
    Evade,
    Crit,
    Toughness,
    Speed,
    Pierce,
    Firmness,
    Counter,
    Regeneration,
    HiddenForce,
};

/// A value, or a share, for each attribute.
class Attributes {
public:
    static constexpr Int kCount = 15;

    Attributes() = default;
    /// From a table whose columns after the key are the attributes in their order.
    explicit Attributes(const Row& row);

    Int& operator[](Attribute attribute) { return at(static_cast<Int>(attribute)); }
    Int operator[](Attribute attribute) const { return at(static_cast<Int>(attribute)); }
    Int& at(Int id) { return m_values.at(id - 1); }
    Int at(Int id) const { return m_values.at(id - 1); }

    /// An id that is none of the fifteen adds nothing.
    void add(Int id, Int value);
    /// Adds to every attribute of a row of `attri_combine`.
    void addCombination(const GameData& data, Int combination, Int value);
    Attributes& operator+=(const Attributes& other);

    Int power() const;

private:
    std::array<Int, kCount> m_values{};
};

/// One of the three bonuses of a beast's gas field or matrix.
struct BeastBonus {
    bool forPartners;
    Attributes attributes;
};
using BeastBonuses = std::array<BeastBonus, 3>;

Attributes roleAttributes(Role& role);
Attributes partnerAttributes(Role& role, Int id);
BeastBonuses gasFieldBonuses(Role& role, Int beastId);
BeastBonuses matrixBonuses(Role& role, Int beastId);

/// The level of `partner_starts` that a partner's training has reached.
Int danLevel(const GameData& data, const Row& partner);
/// The most talent that a partner can have.
Int talentCap(Role& role, Int partnerId);

Int skillPower(Int level);
Int rolePower(Role& role);
Int partnerPower(Role& role, Int id);
Int beastPower(Role& role, Int id);
/// Of the role with its partners and its beast in war.
Int totalPower(Role& role);

}  // namespace server
