// What makes the role itself stronger: the equipment that it wears, its meridians and its realm.

#include "server/features/Handlers.h"

namespace server {
namespace {

constexpr Int kMeridianCount = 8;

const Row& realmOf(Role& role) {
    return role.data().row("taoism_info", role.info()["taoism_id"]);
}

}  // namespace

Reply putOnEquipment(Role& role, const Request& request) {
    const Int id = equipment(role, request.param(1)).key();
    const Row& item = itemInfo(role, id);
    const Int job = equipmentKind(item).job;
    // Job 0 marks equipment that fits every job.
    require(job == 0 || job == role.job(), Error::WrongJobEquipment);
    require(item["req_lv"] <= role.level(), Error::ItemNeedsLevel);
    return Reply{}.params(id, wear(role, id));
}

Reply takeOffEquipment(Role& role, const Request& request) {
    const Int id = equipment(role, request.param(1)).key();
    const std::string site = numbered("site_", equipmentKind(itemInfo(role, id)).site);
    Record& dress = role.record(kDressTable);
    // The kind of the item gives the site, which must hold this very piece and not another of the
    // same kind.
    require(dress[site] == id, Error::NothingWorn);
    giveItem(role, id);
    dress.set(site, 0);
    return Reply{}.params(id);
}

Reply strengthenMeridian(Role& role, const Request& request) {
    const Int meridian = request.param(1, 1, kMeridianCount);
    Record& levels = role.record(kMeridiansTable);
    const Int level = levels.at(meridian);
    // The row of the next level is sought merely to see that there is one; price and chance come
    // from the row of the present level.
    require(role.data().find("meridians_level", level + 1), Error::MeridianLevelAtTop);
    // With a limit of 10, a meridian can go from 9 to 10 but no further until the realm rises.
    require(level < realmOf(role)["wuhun_limit"], Error::TaoismTooLow);

    const Row& step = role.data().row("meridians_level", level);
    pay(role, Money::Silver, step["silver_expend"]);
    // The silver is gone even if this fails, and the reply then shows the old level. The
    // meridian's number is also the position of its column, so the order of the columns matters.
    if (role.random().chance(step["upgrade_rate"])) levels.add(levels.columns().names[meridian], 1);
    return Reply{}.params(role.id(), meridian, levels.at(meridian), step["silver_expend"]);
}

Reply raiseRealm(Role& role, const Request&) {
    const Int next = role.info()["taoism_id"] + 1;
    require(role.data().find("taoism_info", next), Error::TaoismAtTop);
    // Must come before the realm changes, since the price is that of the realm being left.
    pay(role, Money::Taoism, realmOf(role)["upgrade_daoxin"]);
    role.info().set("taoism_id", next);
    return Reply{}.params(money(role, Money::Taoism), next);
}

}  // namespace server
