#pragma once

#include <array>
#include <optional>

#include "server/rules/Attributes.h"
#include "server/rules/Skills.h"

namespace server {

struct Fighter {
    /// The values are those of the record.
    enum class Type { Role = 1, Partner = 2, Monster = 5 };

    Type type = Type::Monster;
    /// The job, or the key in `partner_info` or `monster_info`.
    Int kind = 0;
    std::string name;
    Attributes attributes;
    /// 0 for the bare-handed strike that suits the attributes.
    Int plainSkill = 0;
    std::vector<Skill> skills;
};

/// A beast or a divine weapon: it uses one skill with the strength of the team's best fighter, and cannot be hit.
struct Support {
    /// The key in `animal_info` or `shenbing_info`.
    Int kind = 0;
    Skill skill;
};

/// One side of a fight: a plain value that a feature may build or adjust as it likes.
struct Team {
    Int id = 0;
    /// By position, the front first.
    std::array<std::optional<Fighter>, 3> fighters;
    std::optional<Support> beast;
    std::optional<Support> shenbing;
    Int power = 0;

    /// Multiplies life, attack and defence, and the power with them, by `share` / `kWhole`.
    Team& scale(Int share);
};

struct Monster {
    /// The key in `monster_info`.
    Int kind;
    Int level;
};

/// The role, its partners in war, its beast and its divine weapon, as they stand.
Team teamOf(Role& role);
/// A row of `minglei_beast_info`; `level` counts where the row fixes none.
Team encounterTeam(const GameData& data, Int encounter, Int level);
/// Up to three.
Team monsterTeam(const GameData& data, const std::vector<Monster>& monsters);

}  // namespace server
