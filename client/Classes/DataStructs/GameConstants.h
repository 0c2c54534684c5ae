#pragma once

// The kinds, names, colours and pictures that the whole game shares. A lookup outside its table gives "" unless it
// says otherwise.

#include <array>
#include <string>

#include "engine/core/Geometry.h"

/// Rates and multipliers of the game data count in parts of this.
inline constexpr int kRateUnit = 10000;
/// Of the role, and of a beast's gas field, skill and matrix.
inline constexpr int kMaxLevel = 100;

enum class EMONEY {
    None,
    Exp,
    Silver,
    Gold,
    InnerForce,    ///< `ganwu`
    ActionPoints,  ///< `xingdongli`
    Renown,        ///< `shengwang`
    TaoPoints,     ///< `taoism`
    HeroineToken,  ///< `xiapo`
    SoulStone,     ///< `hunshi`
    Honour,        ///< `rongyu`
    BlackIron,     ///< `xuantie`
    BlueSoul,      ///< pays for a beast's gas field
    PurpleSoul,    ///< pays for a beast's skill
    OrangeSoul,    ///< pays for a beast's matrix
    FactionContribution,
};

constexpr bool isMoneyKind(EMONEY kind) {
    return kind >= EMONEY::Exp && kind <= EMONEY::FactionContribution;
}
std::string moneyName(EMONEY kind);
std::string moneyKey(EMONEY kind);

/// Attribute ids. Tables hold the fighting attributes, `Hp` to `HiddenForce`, in this order.
enum class EBASEATTRI {
    None,
    Hp,
    OuterAttack,
    InnerAttack,
    OuterDefence,
    InnerDefence,
    Hit,  ///< `mingzhong`
    Evade,
    Crit,
    Toughness,     ///< `renxing`
    Speed,         ///< `sudu`
    ArmourBreak,   ///< `bengjia`
    Firmness,      ///< `xiejing`
    DamageReturn,  ///< `antihurt`
    Healing,       ///< `ziliao`
    HiddenForce,   ///< `huayuan`
    Attack,        ///< both attacks
    Defence,       ///< both defences
    AttriPoint,
    Ti,
    Bi,
    Nei,
    Gen,
    Jing,
};

/// The enumerators from `First` to `Last`, to loop over.
template <auto First, auto Last>
inline constexpr auto kEnumRange = [] {
    std::array<decltype(First), static_cast<int>(Last) - static_cast<int>(First) + 1> values{};
    int next = static_cast<int>(First);
    for (auto& value : values) value = static_cast<decltype(First)>(next++);
    return values;
}();

inline constexpr auto kFightAttributes = kEnumRange<EBASEATTRI::Hp, EBASEATTRI::HiddenForce>;
/// Those that equipment has stars for.
inline constexpr auto kStarAttributes = kEnumRange<EBASEATTRI::Hp, EBASEATTRI::Speed>;

std::string attributeName(EBASEATTRI attribute);
std::string attributeKey(EBASEATTRI attribute);

/// Whom a skill or a beast's bonus is for: the `obj_type` of their tables.
enum class FighterKind { Role = 1, Partner };

/// Where a piece of equipment is worn; also its `sub_type`.
enum class EquipSite { None, Helmet, Clothes, Trousers, Shoes, Weapon, Necklace, Ring, Pendant };

inline constexpr auto kEquipSites = kEnumRange<EquipSite::Helmet, EquipSite::Pendant>;

constexpr bool isEquipSite(EquipSite site) {
    return site >= EquipSite::Helmet && site <= EquipSite::Pendant;
}
/// What an empty site shows.
std::string equipSiteFrame(EquipSite site);

/// The palette of the game's texts.
namespace TextColor {

inline constexpr engine::Color Grey{130, 130, 130};
inline constexpr engine::Color White{225, 225, 225};
inline constexpr engine::Color Green{0, 225, 18};
inline constexpr engine::Color Blue{97, 232, 252};
inline constexpr engine::Color Purple{221, 103, 255};
inline constexpr engine::Color Orange{255, 125, 39};
inline constexpr engine::Color Red{255, 6, 0};
inline constexpr engine::Color Gold{254, 241, 102};
inline constexpr engine::Color Cream{255, 251, 141};
inline constexpr engine::Color Mint{142, 254, 187};
inline constexpr engine::Color Peach{255, 216, 148};
inline constexpr engine::Color Amber{255, 192, 0};
inline constexpr engine::Color Straw{237, 219, 99};
inline constexpr engine::Color Cyan{0, 255, 240};

}  // namespace TextColor

/// The palette by number, from 0 for `Grey`; pure white outside it.
engine::Color textColor(int index);

/// For the qualities 1 to 8, from "渣渣" to "飞升".
std::string qualityName(int quality);
/// Grey for the qualities 0 and 1, then white, green, blue, purple, orange, red and gold; `beyond` for any other.
engine::Color qualityColor(int quality, engine::Color beyond = TextColor::Grey);
std::string qualityColorName(int quality);
/// None for quality 0, and the finest for any above 8.
std::string qualityFrame(int quality);

inline constexpr std::array<engine::Size, 3> kStandardSizes{{{238, 64}, {140, 66}, {186, 52}}};
