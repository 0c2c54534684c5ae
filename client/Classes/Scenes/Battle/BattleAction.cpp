/*
 * Picks one action out of a fight record, with the hits that belong to it, and answers questions
 * about them by site. The hits of all actions lie in one list in the order of the actions, so the
 * constructor adds up the earlier counts to find where its own begin. The queries then search that
 * slice and turn its text into numbers at each call.
 */
#include "client/Classes/Scenes/Battle/BattleAction.h"

#include <algorithm>

#include "client/Classes/DataStructs/SkillData.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"

using KelUtilities::StringToInt;

namespace {

std::size_t getBefirerecordCount(const Skillrelease& action) {
    // A negative count becomes 0 here, as it would otherwise turn into a huge unsigned number.
    return std::max(StringToInt(action.befirecount), 0);
}

// With counts of 1, 3 and 2, the hits of the action at index 2 begin at position 4.
std::size_t getBefirerecordPosition(const std::vector<Skillrelease>& actions, std::size_t index) {
    std::size_t position = 0;
    for (const Skillrelease& earlier : std::span{actions}.first(index)) position += getBefirerecordCount(earlier);
    return position;
}

bool isMultiRoleUnderAttackThisAction(const Skillrelease& action) {
    return getBefirerecordCount(action) != 1;
}

}  // namespace

BattleAction::BattleAction(const std::vector<Skillrelease>& actions, const std::vector<Befirerecord>& hits,
                           std::size_t index)
    : m_release{actions[index]} {
    // Both the start and the length are cut to what the list holds, since `subspan` must not reach
    // past its end. With 5 hits, a start of 4 and a count of 3, one hit is left.
    const std::size_t first = std::min(getBefirerecordPosition(actions, index), hits.size());
    m_hits = std::span{hits}.subspan(first, std::min(getBefirerecordCount(m_release), hits.size() - first));
}

int BattleAction::skillId() const {
    return StringToInt(m_release.skillid);
}

bool BattleAction::isSkillEffect() const {
    return !getSkillModel(skillId()).empty();
}

int BattleAction::round() const {
    return StringToInt(m_release.round);
}

std::vector<int> BattleAction::getMultiRoleUnderAttackPosition() const {
    // The count that the action states decides, not the number of hits found. A count of 0
    // therefore gives an empty list rather than the main target.
    if (!isMultiRoleUnderAttackThisAction(m_release)) return {mainTarget()};

    std::vector<int> sites;
    for (const Befirerecord& hit : m_hits) {
        const int site = recordedSite(hit.site);
        if (std::ranges::count(sites, site) == 0) sites.push_back(site);
    }
    return sites;
}

int BattleAction::getRecoverHp(int site) const {
    if (const Befirerecord* hit = hitOn(site))
        KEL_LOG("get position : %d recover hp : %s", site, hit->recovehp.c_str());
    return amount(site, &Befirerecord::recovehp);
}

// Unlike `amount`, this passes over records of 0, so a later hit on the same site can supply the
// value.
int BattleAction::getDeductNuqi(int site) const {
    for (const Befirerecord& hit : m_hits) {
        const int rage = StringToInt(hit.deductnuqi);
        if (recordedSite(hit.site) == site && rage != 0) return rage;
    }
    return 0;
}

std::vector<int> BattleAction::getBuffersInThisAction(int site) const {
    std::vector<int> buffs;
    for (const Befirerecord& hit : m_hits) {
        // Each later hit on the site replaces the list, so the buffs are those of its last hit.
        if (recordedSite(hit.site) == site) buffs = KelUtilities::stringSplitToInt(hit.buffereid, ',');
    }
    return buffs;
}

const Befirerecord* BattleAction::hitOn(int site) const {
    const auto found = std::ranges::find(m_hits, site, [](const Befirerecord& hit) { return recordedSite(hit.site); });
    return found == m_hits.end() ? nullptr : &*found;
}

int BattleAction::amount(int site, Field field) const {
    const Befirerecord* hit = hitOn(site);
    return hit ? StringToInt(hit->*field) : kNoAmount;
}

bool BattleAction::flag(int site, Field field) const {
    const Befirerecord* hit = hitOn(site);
    // Only the exact text "1" counts as set; a site without a hit gives false.
    return hit && hit->*field == "1";
}
