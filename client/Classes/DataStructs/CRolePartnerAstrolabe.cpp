/*
 * Maps each star of a partner's tracks to its pair of columns and applies confirmed steps to them.
 * Access to a single star goes through `starOf`, which refuses unknown tracks and numbers. Each
 * paid step checks its target first and charges last, because charging already takes the inner
 * force; only then are columns written. The self fate has no flag of its own: whether it is open
 * is worked out from the lit stars each time.
 */
#include <algorithm>
#include <optional>

#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/RoleData.h"

namespace {

using StarConfig = PartnerAstrolabeConfigColumn;
using FateConfig = PartnerSelfFateColumn;

/// The two columns of one star in `partner_u`.
struct Star {
    PartnerColumn lit;
    PartnerColumn value;
};

std::optional<Star> starOf(ECOMBATTRI track, int number) {
    const auto place = std::ranges::find(kAstrolabeTracks, track);
    if (place == kAstrolabeTracks.end() || number < 1 || number > kStarsPerTrack) return std::nullopt;

    const auto starsBefore = (place - kAstrolabeTracks.begin()) * kStarsPerTrack + (number - 1);
    // Flag and rate alternate, nine pairs per track in the order of `kAstrolabeTracks`. Star 3 of
    // `Defence` has 9 + 2 = 11 stars before it, so its columns lie 22 after those of the first
    // star.
    return Star{PartnerColumn::AstrolabeHp1 + 2 * starsBefore,
                PartnerColumn::AstrolabeHpProbability1 + 2 * starsBefore};
}

int starConfig(ECOMBATTRI track, int star, StarConfig column) {
    const auto config = rowAt<StarConfig>(static_cast<unsigned>(track), star);
    return config ? config.as<int>(column) : -1;
}

int fateConfig(ECOMBATTRI track, FateConfig column) {
    const auto config = rowAt<FateConfig>(static_cast<unsigned>(track));
    return config ? config.as<int>(column) : -1;
}

/// False when the step has no price or the role no row. A shortage does not stop what the server has confirmed.
bool charge(int innerForce) {
    CGamerRole role{getRoleID()};
    // A price of -1 comes from a missing table row; a price of 0 is accepted.
    if (innerForce < 0 || !role) return false;
    role.reduceMoney(EMONEY::InnerForce, innerForce);
    return true;
}

}  // namespace

int CRolePartner::getMaxStarPos(ECOMBATTRI track) const {
    // Ends when `starOf` refuses number 0, or at once for an unknown track, which therefore reads
    // 0.
    for (int number = kStarsPerTrack; const auto star = starOf(track, number); --number) {
        if (getDataParam(star->lit) != 0) return number;
    }
    return 0;
}

int CRolePartner::getStarNum() const {
    int stars = 0;
    // Adds positions, which equals the count only because stars are lit in order.
    for (const ECOMBATTRI track : kAstrolabeTracks) stars += getMaxStarPos(track);
    return stars;
}

int CRolePartner::getCurrentAstrolabeProbability(ECOMBATTRI track, int star) const {
    const auto columns = starOf(track, star);
    return columns ? getDataParam(columns->value) : 0;
}

int CRolePartner::getAstrolabeProbability(ECOMBATTRI track) const {
    // `None` must be ruled out, as it would equal the type of a closed self fate. The -1 of
    // `getSelfFate` cannot enter the sum, since an open fate needs a row.
    unsigned rate = track != ECOMBATTRI::None && track == getSelfFateType() ? getSelfFate() : 0;
    for (int star = 1; star <= kStarsPerTrack; ++star) rate += getCurrentAstrolabeProbability(track, star);
    return rate;
}

std::string CRolePartner::getAstrolabeProbabilityAddPercent(ECOMBATTRI track) const {
    // Integer division drops any fraction of a percent.
    return "+" + std::to_string(getAstrolabeProbability(track) / (kRateUnit / 100)) + "%";
}

ECOMBATTRI CRolePartner::getSelfFateType() const {
    ECOMBATTRI track{};
    return canOpenSelfFate(track) ? track : ECOMBATTRI::None;
}

bool CRolePartner::canOpenSelfFate(ECOMBATTRI& track) const {
    for (const ECOMBATTRI candidate : kAstrolabeTracks) {
        if (getMaxStarPos(candidate) < kStarsPerTrack) continue;
        track = candidate;
        // The first full track decides. Tracks at 9, 4 and 2 open the fate; two full tracks make
        // at least 18, so no second candidate could succeed.
        return getStarNum() == kSelfFateStars;
    }
    return false;
}

int CRolePartner::getSelfFate() const {
    return *this ? getDataParam(PartnerColumn::SelfFateProbability) : -1;
}

void CRolePartner::strengthAstrolabe(ECOMBATTRI track, int value) {
    // On a full track this is 10, which `starOf` refuses before anything is charged.
    const int next = getMaxStarPos(track) + 1;
    if (!*this || !starOf(track, next) || !charge(getStrengthGanwuConsumption(track, next))) return;

    const auto setStar = [&](int number, int rate) {
        // Dereferenced unchecked: the numbers passed run from 1 to `next`, and `next` has been
        // checked.
        const Star star = *starOf(track, number);
        setDataParam(star.lit, rate > 0);
        setDataParam(star.value, rate);
    };
    if (value > 0) return setStar(next, value);

    const int kept = std::max(starConfig(track, next, StarConfig::FailTo), 0);
    // If star 6 fails with a `fail_to` of 3, stars 5 and 4 go out and the price stays paid. A
    // negative `fail_to` counts as 0, so the loop ends at star 1.
    for (int number = next - 1; number > kept; --number) setStar(number, 0);
}

void CRolePartner::refineAstrolabe(ECOMBATTRI track, int star, int value) {
    const auto columns = starOf(track, star);
    if (*this && columns && charge(getRefineGanwuConsumption(track, star))) setDataParam(columns->value, value);
}

void CRolePartner::refineSelfFate(int value) {
    const ECOMBATTRI track = getSelfFateType();
    if (track != ECOMBATTRI::None && charge(getSelfFateRefineGanwu(track))) {
        setDataParam(PartnerColumn::SelfFateProbability, value);
    }
}

void CRolePartner::resetAstrolabe() {
    // Clears whatever lies between these two columns, so the astrolabe's columns must stay
    // together with no others among them.
    for (const auto column : kEnumRange<PartnerColumn::AstrolabeHp1, PartnerColumn::SelfFateProbability>) {
        setDataParam(column, 0);
    }
}

int CRolePartner::getStrengthGanwuConsumption(ECOMBATTRI track, int star) {
    return starConfig(track, star, StarConfig::StrengthGanwu);
}

int CRolePartner::getRefineGanwuConsumption(ECOMBATTRI track, int star) {
    return starConfig(track, star, StarConfig::RefineGanwu);
}

int CRolePartner::getStrengthProbability(ECOMBATTRI track, int star) {
    return starConfig(track, star, StarConfig::UpgradeProbability);
}

int CRolePartner::getRefineHRangeProbability(ECOMBATTRI track, int star) {
    return starConfig(track, star, StarConfig::AddAttriHRange);
}

int CRolePartner::getRefineTRangeProbability(ECOMBATTRI track, int star) {
    return starConfig(track, star, StarConfig::AddAttriTRange);
}

int CRolePartner::getSelfFateRefineGanwu(ECOMBATTRI track) {
    return fateConfig(track, FateConfig::Ganwu);
}

int CRolePartner::getSelfFateRefineHRangeProbability(ECOMBATTRI track) {
    return fateConfig(track, FateConfig::AddAttriHRange);
}

int CRolePartner::getSelfFateRefineTRangeProbabilit(ECOMBATTRI track) {
    return fateConfig(track, FateConfig::AddAttriTRange);
}
