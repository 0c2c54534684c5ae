/*
 * Creates, wears and destroys pieces of equipment. A new piece takes its base value from the
 * catalogue and gets a random prefix and random stars, as far as its quality allows. Its record
 * lasts from `makeEquipment` to `destroyEquipment`, while its place changes between the bag,
 * through `giveItem` and `takeItem`, and a site of the dress record.
 */
#include "server/rules/Equipment.h"

#include <algorithm>

#include "server/core/Text.h"
#include "server/rules/Attributes.h"
#include "server/rules/Bag.h"

namespace server {
namespace {

constexpr Int kEquipmentType = 1;
constexpr Int kLowestQualityWithPrefix = 3;
// Combat power counts life at a third, so a bonus of the same worth gives three times as much of it.
constexpr Int kLifePerPoint = 3;

/// The most that one star or one half of a prefix adds to an attribute.
Int bonusLimit(const Row& item, Int attribute) {
    // Multiplies before dividing to lose less: level 25 and quality 4 give 30 * 4 / 6 = 20 points,
    // or 60 for Hp. The minimum of 1 keeps the roll above zero.
    const Int points = std::max<Int>((item["req_lv"] + 5) * item["quality"] / 6, 1);
    return attribute == static_cast<Int>(Attribute::Hp) ? kLifePerPoint * points : points;
}

Int rollBonus(Role& role, Int limit) {
    // Starts from half the limit, rounded up: from 10 for a limit of 20, from 3 for a limit of 5.
    return role.random().between((limit + 1) / 2, limit);
}

void rollPrefix(Role& role, const Row& item, Record& piece) {
    const auto prefixes = role.data().rows("equip_prefix");
    if (item["quality"] < kLowestQualityWithPrefix || prefixes.empty()) return;
    const Row& prefix = role.random().pick(prefixes);
    piece.set("preifx_id", prefix["prefix_id"]);
    for (const Int half : {1, 2}) {
        const Int attribute = prefix[numbered("attri_type_", half)];
        if (attribute != 0) piece.set(numbered("preifx_v_", half), rollBonus(role, bonusLimit(item, attribute)));
    }
}

void rollStars(Role& role, const Row& item, Record& piece) {
    const Row* limits = role.data().find("eqiup_quality_limit", item["quality"]);
    // A quality without a row gets no stars, and the cap by the number of columns leaves an unused
    // one for each draw.
    const Int stars = limits ? std::min<Int>((*limits)["bailian_num"], kStarColumns.size()) : 0;
    std::vector<Int> unused(kStarColumns.size(), 1);
    for (Int i = 0; i < stars; ++i) {
        const std::size_t index = role.random().weighted(unused);
        // A weight of 0 takes the column out of later draws, so the stars fall on different
        // attributes.
        unused[index] = 0;
        const Int limit = bonusLimit(item, static_cast<Int>(index) + 1);
        piece.set(kStarColumns[index], rollBonus(role, limit)).set(std::string{kStarColumns[index]} + "_limit", limit);
    }
}

}  // namespace

bool isEquipment(const Row& itemInfo) {
    return itemInfo["item_type"] == kEquipmentType;
}

EquipmentKind equipmentKind(const Row& itemInfo) {
    require(isEquipment(itemInfo), Error::BadItemKind);
    const auto fields = itemInfo.list("expend");
    // `at` throws when the list has fewer than four fields.
    return {fields.at(0), fields.at(1), fields.at(2), fields.at(3)};
}

Record& equipment(Role& role, Int id, Error ifMissing) {
    return role.record(kEquipmentTable, id, ifMissing);
}

Record& makeEquipment(Role& role, Int itemId) {
    const Row& item = role.data().row("items_info", itemId, Error::NoItem);
    // Refuses an item that is not equipment before an id is drawn or a record is made.
    const EquipmentKind kind = equipmentKind(item);
    Record& piece = role.record(kEquipmentTable, role.world().nextId());
    piece.set("equip_id", itemId).set("base_attri_type", kind.attribute).set("base_attri_v", kind.value);
    rollPrefix(role, item, piece);
    rollStars(role, item, piece);
    return piece;
}

Record& addEquipment(Role& role, Int itemId) {
    Record& piece = makeEquipment(role, itemId);
    giveItem(role, piece.key());
    return piece;
}

void destroyEquipment(Role& role, Int id) {
    // The piece must be in the bag, so a worn one is refused and its record stays.
    takeItem(role, equipment(role, id).key(), 1, Error::NoEquipment);
    role.erase(kEquipmentTable, id);
}

std::vector<Int> wornEquipment(Role& role) {
    return role.record(kDressTable).run("site_");
}

Int wear(Role& role, Int id) {
    const std::string site = numbered("site_", equipmentKind(itemInfo(role, equipment(role, id).key())).site);
    Record& dress = role.record(kDressTable);
    const Int replaced = dress[site];
    // Taking the new piece out first frees a cell, so the replaced one fits even into a full bag.
    // It also refuses a piece that is not in the bag before the dress changes.
    takeItem(role, id, 1, Error::NoEquipment);
    if (replaced != 0) giveItem(role, replaced);
    dress.set(site, id);
    return replaced;
}

}  // namespace server
