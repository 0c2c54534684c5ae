/*
 * Answers questions about partners by kind, by owned instance, by roster and by map. The small row
 * helpers hold the fallbacks for missing partners, so that lookups by partner id and by extern id
 * give the same answers; the extern variants only add a step from the owned row to its kind.
 * Roster functions read one row per role, whose cells hold extern ids, and the recruit functions
 * build on the list of partner ids for a map.
 */
#include "client/Classes/DataStructs/PartnerData.h"

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/RoleData.h"

using namespace engine;

namespace {

using Info = PartnerInfoColumn;
using Roster = PartnerRecordeColumn;

// Matches the run of `PartnerId` columns that `getMapPartnerIds` steps through.
constexpr int kRecruitsPerMap = 5;

// Goes from the owned instance to its kind; if either row is missing the result is an empty row,
// which the helpers below turn into their fallbacks.
Row<Info> kindOf(int externId) {
    const auto owned = rowAt<PartnerColumn>(externId);
    return owned ? rowAt<Info>(owned.number(PartnerColumn::PartnerId)) : Row<Info>{};
}

int jobOf(Row<Info> partner) {
    return partner ? partner.number(Info::JobId) : 1;
}

std::string modelOf(Row<Info> partner) {
    return partner ? partner.text(Info::PartnerModel) : "mxdz02";
}

Color colorOf(Row<Info> partner) {
    const int quality = partner.number(Info::Quality);
    // A missing partner reads as quality 0 and gets the default colour without a palette lookup.
    return quality != 0 ? qualityColor(quality, Color{}) : Color{};
}

std::string jobText(int partnerId, PartnerJobInfoColumn column, const char* missing) {
    const auto partner = rowAt<Info>(partnerId);
    // The partner is tested first because `jobOf` gives 1 for a missing one, which would return
    // the texts of job 1 instead of `missing`.
    const Row<PartnerJobInfoColumn> job{partner ? partnerJobInfoInstance()->find(jobOf(partner)) : nullptr};
    return job ? job.text(column) : missing;
}

}  // namespace

bool initSysPartnerData() {
    return openTables<Info, PartnerLevelAttriColumn, PartnerJobAttriColumn, PartnerAstrolabeConfigColumn,
                      PartnerSelfFateColumn, PartnerStartsColumn, PartnerTalentUpgradeColumn, PartnerTalentStageColumn,
                      PartnerCaptureInfoColumn>();
}

unsigned getPartnerInfoDataParam(int partnerId, Info column) {
    return numberAt(partnerId, column);
}

int getPartnerQuality(int partnerId) {
    return numberAt(partnerId, Info::Quality);
}

int getPartnerJobID(int partnerId) {
    return jobOf(rowAt<Info>(partnerId));
}

std::string getPartnerName(int partnerId) {
    const auto partner = rowAt<Info>(partnerId);
    const std::string name = partner.text(Info::PartnerName);
    if (partner) KEL_LOG("id : %d , name : %s", partnerId, name.c_str());
    return name;
}

std::string getPartnerFullImg(int partnerId) {
    return textAt(partnerId, Info::PartnerSelf);
}

std::string getPartnerJobName(int partnerId) {
    return jobText(partnerId, PartnerJobInfoColumn::JobName, "");
}

std::string getPartnerModel(int partnerId) {
    return modelOf(rowAt<Info>(partnerId));
}

std::string getPartnerProfessionIcon(int partnerId) {
    return jobText(partnerId, PartnerJobInfoColumn::BattleIcon, "zdjm_xl_q.png");
}

Color getPartnerQualityColor(int partnerId) {
    return colorOf(rowAt<Info>(partnerId));
}

std::string getPartnerNameFromExternalID(int externId) {
    return kindOf(externId).text(Info::PartnerName);
}

std::string getPartnerModelFromExternalID(int externId) {
    return modelOf(kindOf(externId));
}

int getPartnerJobIDFromExternalID(int externId) {
    return jobOf(kindOf(externId));
}

Color getPartnerQualityColorFromExternalID(int externId) {
    return colorOf(kindOf(externId));
}

int getPartnerQualityNumFromExternalID(int externId) {
    const auto partner = kindOf(externId);
    // -1 keeps a missing partner apart from one whose quality is 0.
    return partner ? partner.as<int>(Info::Quality) : -1;
}

std::string getPartnerQualityFromExternalID(int externId) {
    return qualityName(kindOf(externId).number(Info::Quality));
}

unsigned getPartnerJobAttriDataParam(int job, EBASEATTRI attribute) {
    return numberAt(job, nthColumn(PartnerJobAttriColumn::Hp, attribute));
}

unsigned getPartnerLevelAttriDataParam(int level, EBASEATTRI attribute, int job) {
    const unsigned tier = job == 0 ? 1 : getPartnerJobAttriDataParam(job, attribute);
    // Tier 0 means the job has no row or no value; `tier - 1` is unsigned and would wrap around
    // below.
    if (tier == 0) return 0;
    // The level table holds the low, middle and high tiers one after another, each with a column
    // per fight attribute in the same order. Tier 3 therefore skips two whole blocks from the low
    // column of the attribute.
    return numberAt(level, nthColumn(PartnerLevelAttriColumn::LowHp, attribute) + (tier - 1) * kFightAttributes.size());
}

unsigned getPartnersDataParm(Roster column, int roleId) {
    return numberAt(roleOrSignedIn(roleId), column);
}

bool setPartnersDataParm(Roster column, unsigned value) {
    // Writes only to the signed-in role's roster, unlike the getter, and returns false when that
    // role has no row.
    const auto roster = rowAt<Roster>(getRoleID());
    roster.set(column, value);
    return static_cast<bool>(roster);
}

std::vector<int> getPartnerIds(int roleId) {
    // Empty sites are dropped, so an index in the result is not a site number: with only sites 1
    // and 4 filled, the partner of site 4 is at index 1.
    return nonZeroNumbers(rowAt<Roster>(roleOrSignedIn(roleId)), Roster::Site1, Roster::Site10);
}

std::vector<int> getInwarPartnerIds(int roleId) {
    return nonZeroNumbers(rowAt<Roster>(roleOrSignedIn(roleId)), Roster::InwarPartner1, Roster::InwarPartner2);
}

int getPartnerNum() {
    return getPartnerIds().size();
}

int getInwarPartnerNum() {
    // The 1 is the role, so the result is 1 even with no partner in the formation.
    return 1 + getInwarPartnerIds().size();
}

unsigned getPartnerCaptDataParam(int mapId, PartnerCaptureInfoColumn column) {
    return rowOrLog<PartnerCaptureInfoColumn>(mapId, "map_id error! map_id:%d").number(column);
}

std::vector<int> getMapPartnerIds(int mapId) {
    std::vector<int> ids;
    for (int slot = 0; slot < kRecruitsPerMap; ++slot) {
        // Relies on the five id columns being adjacent. Empty slots are skipped, and a map without
        // a row is logged once for each slot.
        if (const int id = getPartnerCaptDataParam(mapId, PartnerCaptureInfoColumn::PartnerId1 + slot))
            ids.push_back(id);
    }
    return ids;
}

std::string getMapPartnerNames(int mapId) {
    std::string names;
    // The separator goes in front of each name once the text is no longer empty, so none leads or
    // trails.
    for (const int id : getMapPartnerIds(mapId)) names += (names.empty() ? "" : "、") + getPartnerName(id);
    return names;
}

bool isExistOrangePartner(int mapId) {
    return !getMapPartnerIds(mapId).empty();
}
