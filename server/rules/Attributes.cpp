/*
 * Works out the attributes of roles, partners and beasts and condenses them into combat power. For
 * a role or partner, the flat sources are summed first and percentage shares are applied to the
 * sum afterwards, so the order of these steps changes the result. A beast has no total of its own:
 * its gas field and matrix yield separate bonuses, which are summed for its power. Table columns
 * are often reached by position, so the attribute ids 1 to 15 must match the column order of those
 * tables. Nothing is cached; each call reads the role's records and the game data again.
 */
#include "server/rules/Attributes.h"

#include <algorithm>
#include <cmath>

#include "server/core/Text.h"
#include "server/rules/Bag.h"
#include "server/rules/Companions.h"
#include "server/rules/Equipment.h"
#include "server/rules/Skills.h"

namespace server {
namespace {

using enum Attribute;

constexpr Int kSharePerQuality = 2000;
constexpr Int kSharePerMeridianLevel = 500;
constexpr Int kSharePerTalent = 10;
constexpr Int kMeridians = 8;
constexpr Int kStarsPerTrack = 9;
// Nine stars in one track and fifteen over the three tracks together, as `trackShare` tests.
constexpr Int kStarsForSelfFate = 15;
constexpr Int kBonusForPartners = 2;
// Indexed by quality, 0 to 8; `talentCap` reads it with `at`, which throws for a higher one.
constexpr std::array kTalentLevelsByQuality{4, 4, 5, 6, 7, 8, 8, 10, 13};

// In floating point like the client's, so that both arrive at the same combat power. Something never becomes nothing.
Int scaled(Int value, Int share) {
    // The cast cuts off the fraction: 3 with a share of a tenth of `kWhole` is 0.3, cut to 0 and
    // then lifted to 1 below. A zero value or share stays 0.
    const auto result = static_cast<Int>(static_cast<double>(value) * (static_cast<double>(share) / kWhole));
    return value > 0 && share > 0 ? std::max<Int>(result, 1) : result;
}

Int powerOf(const std::vector<Skill>& skills) {
    Int power = 0;
    for (const Skill& skill : skills) power += skillPower(skill.level);
    return power;
}

// Attack skills and unlearned ones add nothing. Any other skill names up to two combinations,
// whose value stands in the row of the skill's level.
Attributes passiveBonuses(const GameData& data, const std::vector<Skill>& skills) {
    Attributes bonuses;
    for (const Skill& skill : skills) {
        const Row& info = data.row("skill_info", skill.id);
        if (isAttackSkill(info) || skill.level == 0) continue;
        for (const Int n : {1, 2}) {
            // The number is a column position in `autoskill_shuzhi`, and 0 means that the skill
            // has no such bonus.
            if (const Int column = info[numbered("autoskill_", n, "_shuzhi_id")]) {
                const Int value = data.row("autoskill_shuzhi", skill.level).at(column);
                bonuses.addCombination(data, info[numbered("autoskill_", n)], value);
            }
        }
    }
    return bonuses;
}

Int meridianShare(Role& role, Int site) {
    Int share = 0;
    for (const Row& meridian : role.data().rows("meridians_info")) {
        if (meridian["effect_equip_type"] != site) continue;
        // The position in the role's record is the meridian's id. Two meridians of one site at
        // levels 3 and 4 give 500 * 7 = 3500.
        share += kSharePerMeridianLevel * role.record(kMeridiansTable).at(meridian["meridians_id"]);
    }
    return share;
}

// The weakest of the eight meridians decides, and the rows it has reached add up: with a lowest
// level of 20, rows for 10 and 20 both count and one for 30 does not.
Attributes meridianSuitShares(Role& role) {
    const Record& levels = role.record(kMeridiansTable);
    Int lowest = levels.at(1);
    for (Int meridian = 2; meridian <= kMeridians; ++meridian) lowest = std::min(lowest, levels.at(meridian));

    Attributes shares;
    for (const Row& suit : role.data().rows("meridians_suit")) {
        if (suit["meridians_suit_lv"] > lowest) continue;
        shares.addCombination(role.data(), suit["add_attir_combine_id"], suit["add_attir_percent"]);
    }
    return shares;
}

// A piece without a known prefix gets nothing, and a half whose attribute id is 0 is dropped by
// `add`.
Attributes prefixBonuses(const GameData& data, const Row& piece) {
    Attributes bonuses;
    if (const Row* prefix = data.find("equip_prefix", piece["preifx_id"])) {
        for (const Int n : {1, 2}) bonuses.add((*prefix)[numbered("attri_type_", n)], piece[numbered("preifx_v_", n)]);
    }
    return bonuses;
}

Attributes wornBonuses(Role& role, const Record& piece) {
    Attributes bonuses = prefixBonuses(role.data(), piece);
    const Int site = equipmentKind(itemInfo(role, piece.key())).site;
    // The raise applies to the base value alone; prefix, stars and gems are added unscaled.
    const Int raise = meridianShare(role, site) + piece["cuilian_level_percent"];
    bonuses.add(piece["base_attri_type"], scaled(piece["base_attri_v"], kWhole + raise));
    // The order of `kStarColumns` is the order of the attribute ids, which `rollStars` relies on
    // as well.
    for (Int id = 1; const char* column : kStarColumns) bonuses.add(id++, piece[column]);
    for (const Int gem : piece.run("inlay_")) {
        // Two sites that it fits, then pairs of combination and value.
        const auto fields = itemInfo(role, gem).list("expend");
        // A last field without a partner is ignored: of seven fields, the pairs at 2 and 4 are
        // used and the one at 6 is not.
        for (std::size_t i = 2; i + 1 < fields.size(); i += 2) {
            bonuses.addCombination(role.data(), fields[i], fields[i + 1]);
        }
    }
    return bonuses;
}

// Uses the role's level, since partners take theirs from it here. The job sets a tier for each
// attribute, and tier 0 leaves that attribute at 0.
Attributes partnerBase(Role& role, const Row& info) {
    const Row& tiers = role.data().row("partner_job_attri", info["job_id"]);
    const Row& values = role.data().row("partner_level_attri", role.level());
    Attributes base;
    for (Int id = 1; id <= Attributes::kCount; ++id) {
        if (const Int tier = tiers.at(id)) {
            // The row holds one block of fifteen columns per tier, so attribute 3 in tier 2 is
            // column 3 + 15 = 18. Quality 5 scales it by a share of 10000.
            base.at(id) = scaled(values.at(id + (tier - 1) * Attributes::kCount), info["quality"] * kSharePerQuality);
        }
    }
    return base;
}

Attributes danBonuses(const GameData& data, const Row& partner) {
    Attributes bonuses;
    // Level 0 means that no row has been reached, so there is none to look up.
    if (const Int level = danLevel(data, partner)) {
        const Row& dan = data.row("partner_starts", level);
        bonuses[Hp] = dan["hp"];
        bonuses[OuterAttack] = bonuses[InnerAttack] = dan["attack"];
        bonuses[OuterDefence] = bonuses[InnerDefence] = dan["def"];
    }
    bonuses[Hit] = partner["duanwei_mingzhong"];
    bonuses[Evade] = partner["duanwei_evade"];
    bonuses[Crit] = partner["duanwei_crit"];
    bonuses[Toughness] = partner["duanwei_renxing"];
    bonuses[Speed] = partner["duanwei_speed"];
    return bonuses;
}

Int litStars(const Row& partner, const std::string& track) {
    return std::ssize(partner.run("astrolabe_" + track));
}

// The extra share needs this track full and the total exact: 9 + 3 + 3 stars qualify, 9 + 4 + 3 do
// not.
Int trackShare(const Row& partner, const std::string& track) {
    Int share = 0;
    for (const Int star : partner.run("astrolabe_" + track + "_probability")) share += star;
    const Int allStars = litStars(partner, "hp") + litStars(partner, "def") + litStars(partner, "attack");
    const bool hasSelfFate = litStars(partner, track) == kStarsPerTrack && allStars == kStarsForSelfFate;
    return hasSelfFate ? share + partner["self_fate_probability"] : share;
}

Attributes partnerShares(Role& role, const Record& partner) {
    Attributes shares;
    shares[Speed] = trackShare(partner, "hp");
    shares[Crit] = shares[Hit] = trackShare(partner, "attack");
    shares[Toughness] = shares[Evade] = trackShare(partner, "def");
    for (const Attribute raised : {Hp, OuterAttack, InnerAttack, OuterDefence, InnerDefence}) {
        // Talent above the cap is kept in the record but has no effect: 300 under a cap of 240
        // gives a share of 2400.
        shares[raised] = kSharePerTalent * std::min(partner["talent"], talentCap(role, partner.key()));
    }
    return shares;
}

// Fills the three bonuses from the numbered columns of `slots`. An unknown combination leaves its
// bonus at zero.
BeastBonuses beastBonuses(Role& role, const Row& slots, Int level, Int quality) {
    const Row& sizes = role.data().row("animal_shuxing", level);
    BeastBonuses bonuses{};
    for (Int n = 1; BeastBonus & bonus : bonuses) {
        bonus.forPartners = slots[numbered("obj_type_", n)] == kBonusForPartners;
        if (const Row* weights = role.data().find("attri_combine", slots[numbered("attri_type_", n)])) {
            // The "value_" column holds a position in the size row of the beast's level, not the
            // size itself.
            const Int size = scaled(sizes.at(slots[numbered("value_", n)]), quality * kSharePerQuality);
            // Here the entries of `attri_combine` are multipliers, so size 40 with weight 2 gives
            // 80; `addCombination` just tests them for not being 0.
            for (Int id = 1; id <= Attributes::kCount; ++id) bonus.attributes.at(id) = size * weights->at(id);
        }
        ++n;
    }
    return bonuses;
}

}  // namespace

Attributes::Attributes(const Row& row) {
    // Position 0 is the key, so the attribute ids serve as positions directly.
    for (Int id = 1; id <= kCount; ++id) at(id) = row.at(id);
}

void Attributes::add(Int id, Int value) {
    if (id >= 1 && id <= kCount) at(id) += value;
}

void Attributes::addCombination(const GameData& data, Int combination, Int value) {
    const Row* members = data.find("attri_combine", combination);
    // An unknown combination adds nothing, since the loop ends at once on a null row.
    for (Int id = 1; members && id <= kCount; ++id) {
        if (members->at(id) != 0) at(id) += value;
    }
}

Attributes& Attributes::operator+=(const Attributes& other) {
    for (Int id = 1; id <= kCount; ++id) at(id) += other.at(id);
    return *this;
}

// Ids 2 to 10 count once and those from Pierce on five times. Hp 1000, OuterAttack 200 and Pierce
// 10 give 330 + 200 + 50 = 580.
Int Attributes::power() const {
    constexpr Int kLifePercent = 33;
    constexpr Int kSpecialWeight = 5;
    Int power = (*this)[Hp] * kLifePercent / 100;
    for (Int id = static_cast<Int>(OuterAttack); id <= kCount; ++id) {
        power += at(id) * (id >= static_cast<Int>(Pierce) ? kSpecialWeight : 1);
    }
    return power;
}

Attributes roleAttributes(Role& role) {
    Attributes total{role.data().row("role_level_attri", role.level())};
    const auto worn = wornEquipment(role);
    for (const Int id : worn) total += wornBonuses(role, equipment(role, id));
    // The role screen counts the last piece's prefix twice, and the fight grants what it shows.
    if (!worn.empty()) total += prefixBonuses(role.data(), equipment(role, worn.back()));
    total += passiveBonuses(role.data(), learnedSkills(roleSkills(role)));

    // The suit shares come last, so they raise the level's values, equipment and passive skills
    // alike.
    const Attributes shares = meridianSuitShares(role);
    for (Int id = 1; id <= Attributes::kCount; ++id) {
        const double factor = static_cast<double>(shares.at(id)) / kWhole + 1.0;
        // Cuts off the fraction without the minimum of 1 that `scaled` applies, so swapping in
        // that function could change results.
        total.at(id) = static_cast<Int>(factor * static_cast<double>(total.at(id)));
    }
    return total;
}

Attributes partnerAttributes(Role& role, Int id) {
    Attributes total = partnerBase(role, partnerInfo(role, id));
    total += danBonuses(role.data(), partner(role, id));
    total += passiveBonuses(role.data(), skillsInSites(partnerSkills(role, id), "d_skill_site"));

    // An attribute without a share is scaled by `kWhole` and keeps its value.
    const Attributes shares = partnerShares(role, partner(role, id));
    for (Int i = 1; i <= Attributes::kCount; ++i) total.at(i) = scaled(total.at(i), kWhole + shares.at(i));
    return total;
}

BeastBonuses gasFieldBonuses(Role& role, Int beastId) {
    const Row& info = beastInfo(role, beastId);
    // The kind of beast chooses the slots, while the level of the owned beast chooses the sizes.
    const Row& slots = role.data().row("animal_gasfield", info["gasfield_lv"]);
    return beastBonuses(role, slots, beast(role, beastId)["gasfiled_level"], info["quality"]);
}

BeastBonuses matrixBonuses(Role& role, Int beastId) {
    const Row& info = beastInfo(role, beastId);
    const Row& slots = role.data().row("animal_array", info["matrixmethod_lv"]);
    return beastBonuses(role, slots, beast(role, beastId)["matrix_level"], info["quality"]);
}

Int danLevel(const GameData& data, const Row& partner) {
    const Int score = partner["duanwei_mingzhong"] + partner["duanwei_crit"] + partner["duanwei_speed"] +
                      partner["duanwei_evade"] + partner["duanwei_renxing"];
    // The count of rows reached is later used as a key, so the rows must be numbered from 1 with
    // rising scores. With scores 100, 200 and 300, a partner at 250 is at level 2.
    return std::ranges::count_if(data.rows("partner_starts"), [&](const Row& dan) { return dan["score"] <= score; });
}

Int talentCap(Role& role, Int partnerId) {
    Int perLevel = 0;
    for (const Row& stage : role.data().rows("partner_talent_stage")) perLevel += stage["talent_stage_exp"];
    // Stages costing 10, 20 and 30 make 60 a level; quality 3 allows 6 levels, so the cap is 360.
    return perLevel * kTalentLevelsByQuality.at(partnerInfo(role, partnerId)["quality"]);
}

Int skillPower(Int level) {
    // Level 1 is worth 0, level 2 is worth 30 and level 3 is worth 79, with the fraction cut off.
    return level < 1 ? 0 : static_cast<Int>(std::pow(level - 1, 1.4) * 30.0);
}

Int rolePower(Role& role) {
    return roleAttributes(role).power() + powerOf(activeRoleSkills(role));
}

Int partnerPower(Role& role, Int id) {
    return partnerAttributes(role, id).power() + powerOf(activePartnerSkills(role, id));
}

Int beastPower(Role& role, Int id) {
    Attributes total;
    // Bonuses meant for partners and the others count alike towards the beast's power.
    for (const BeastBonuses& bonuses : {gasFieldBonuses(role, id), matrixBonuses(role, id)}) {
        for (const BeastBonus& bonus : bonuses) total += bonus.attributes;
    }
    return total.power() + skillPower(beast(role, id)["skill_level"]);
}

Int totalPower(Role& role) {
    Int power = rolePower(role);
    for (const Int id : partnersInWar(role)) power += partnerPower(role, id);
    // Id 0 means that no beast is in war.
    if (const Int id = beastInWar(role)) power += beastPower(role, id);
    return power;
}

}  // namespace server
