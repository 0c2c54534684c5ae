/*
 * Equips roles from rows of the game's tables, where a row's kind picks the function that hands
 * over the gift. A new role gets the starter kit; a demo role gets the demo kit on top, and train
 * then raises what the kits have put to use. Partners and beasts are sent to war as they arrive,
 * so the order of the rows decides who fights.
 */
#include "server/features/Kits.h"

#include "server/rules/Rules.h"

namespace server {
namespace {

constexpr Int kEveryJob = 0;

constexpr Int kDemoLevel = 60;
constexpr Int kDemoRealm = 12;
constexpr Int kDemoVipLevel = 6;
constexpr Int kDemoBagCells = 100;
constexpr Int kDemoMeridianLevel = 12;
constexpr Int kDemoGrowthLevel = 20;
constexpr Int kDemoPartnerSkillLevel = 10;
constexpr Int kGemPouch = 60002;
constexpr Int kDrill = 20500;

// The first two partners take war positions 1 and 2; later ones just join. The count is ignored
// here, but kGifts needs the parameter.
void recruit(Role& role, Int kind, Int) {
    const Int id = addPartner(role, kind).key();
    if (const Int fighting = std::ssize(partnersInWar(role)); fighting < 2) setPartnerInWar(role, fighting + 1, id);
}

void tame(Role& role, Int kind, Int) {
    const Int id = addBeast(role, kind).key();
    if (beastInWar(role) == 0) setBeastInWar(role, id);
}

// The count is a level for "skill" and is ignored for "wear", "partner" and "beast". A kind that
// is not listed makes at() throw.
const std::map<std::string, void (*)(Role&, Int id, Int count)> kGifts{
    {"money", [](Role& role, Int id, Int count) { gain(role, moneyKind(id), count); }},
    {"item",
     [](Role& role, Int id, Int count) {
         grant(role, {{id, count}});
     }},
    {"wear", [](Role& role, Int id, Int) { wear(role, addEquipment(role, id).key()); }},
    {"skill",
     [](Role& role, Int id, Int level) {
         teachRoleSkill(role, {id, level});
     }},
    {"partner", recruit},
    {"beast", tame},
    {"shenbing", setShenbing},
};

void giveKit(Role& role, std::string_view table) {
    for (const Int job : {kEveryJob, role.job()}) {
        for (const Row& gift : role.data().rows(table, job)) {
            kGifts.at(gift.text("kind"))(role, gift["id"], gift["count"]);
        }
    }
}

void train(Role& role) {
    Record& meridians = role.record(kMeridiansTable);
    for (const std::string& column : meridians.columns().names) {
        if (column.ends_with("_lv")) meridians.set(column, kDemoMeridianLevel);
    }
    for (const Int id : partnersInWar(role)) {
        // Rounded down: a cap of 50 gives 16.
        partner(role, id).set("talent", talentCap(role, id) / 3);
        Record& skills = partnerSkills(role, id).set("mstar_skill_lv", kDemoPartnerSkillLevel);
        setSkillLevel(role.data(), skills, {partnerInfo(role, id)["master_skill_id"], kDemoPartnerSkillLevel});
    }
    // Relies on a kit having given a beast, since tame sends the first one to war.
    for (const char* column : {"gasfiled_level", "skill_level", "matrix_level"}) {
        beast(role, beastInWar(role)).set(column, kDemoGrowthLevel);
    }
    setShenbing(role, role.info()["shenbing_id"], kDemoGrowthLevel);
}

}  // namespace

void giveStarterKit(Role& role) {
    giveKit(role, "starter_kit");
}

void giveDemoKit(Role& role) {
    setLevel(role, kDemoLevel);
    role.info().set("taoism_id", kDemoRealm);
    setVipLevel(role, kDemoVipLevel);
    // The bag grows before the kit fills it. train comes last because it works on the partners and
    // the beast in war.
    setBagCapacity(role, kDemoBagCells);
    giveKit(role, "demo_kit");
    train(role);
}

void sendDemoMail(Role& role) {
    sendMail(role, {"故人来信", "一别经年，听闻你已名动江湖。山中梅花又开，得闲回来喝一杯。"});
    sendMail(role, {"镖局谢礼", "多亏少侠出手，这趟镖才平安送到。些许宝石，不成敬意。", {kGemPouch, 2}});
    sendMail(role, {"铁匠铺捎来的包裹", "你要的家什已经打好，拿去给兵刃开孔正合用。", {kDrill, 3}});
}

}  // namespace server
