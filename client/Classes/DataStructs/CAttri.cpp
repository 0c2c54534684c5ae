/*
 * Stores one number per attribute and does the percentage arithmetic on such values. Writes pass
 * through a range check, and the combine methods apply one value to each fighting attribute of a
 * combination. The percentage helpers end in `truncated`, so they share its wrap to 32 bits.
 */
#include "client/Classes/DataStructs/CAttri.h"

#include <cmath>

#include "client/Classes/DataStructs/FightData.h"

namespace {

bool isAttribute(EBASEATTRI attribute) {
    return attribute >= EBASEATTRI::Hp && attribute <= EBASEATTRI::Jing;
}

}  // namespace

unsigned CAttri::getAttri(EBASEATTRI attribute) const {
    return isAttribute(attribute) ? m_values[static_cast<int>(attribute)] : 0;
}

void CAttri::setAttri(EBASEATTRI attribute, unsigned value) {
    if (!isAttribute(attribute)) return;
    m_values[static_cast<int>(attribute)] = value;

    // The parts are added to, not replaced: an `OuterAttack` of 50 becomes 150 after `Attack` is
    // set to 100. Setting the part afterwards would discard that sum.
    if (attribute == EBASEATTRI::Attack) {
        addAttri(EBASEATTRI::OuterAttack, value);
        addAttri(EBASEATTRI::InnerAttack, value);
    } else if (attribute == EBASEATTRI::Defence) {
        addAttri(EBASEATTRI::OuterDefence, value);
        addAttri(EBASEATTRI::InnerDefence, value);
    }
}

void CAttri::addAttri(EBASEATTRI attribute, unsigned value) {
    if (isAttribute(attribute)) m_values[static_cast<int>(attribute)] += value;
}

void CAttri::setAttriByCombineType(unsigned combination, unsigned value) {
    for (const EBASEATTRI attribute : kFightAttributes) {
        if (combination != 0 && isAttriInCombine(attribute, combination)) setAttri(attribute, value);
    }
}

void CAttri::addAttriByCombineType(unsigned combination, unsigned value) {
    for (const EBASEATTRI attribute : kFightAttributes) {
        if (combination != 0 && isAttriInCombine(attribute, combination)) addAttri(attribute, value);
    }
}

int calPerCent(int value, int part, int whole) {
    // Computed in floating point, so the product cannot overflow an int. For 5, 1 and 100 it is
    // 0.05, which truncates to 0 and is raised to 1.
    const int result = truncated(value * (static_cast<double>(part) / whole));
    return result <= 0 && value >= 1 && part >= 1 ? 1 : result;
}

int calPerCentAdd(int value, int rate) {
    return calPerCent(value, static_cast<unsigned>(rate) + kRateUnit);
}

unsigned truncated(double value) {
    constexpr double kWrap = 0x1p32;
    // `fmod` first brings the value within 2^32 of zero, which fits a long long; the step to
    // unsigned then wraps. So -1.5 gives 4294967295, or -1 once read as an int.
    return std::isfinite(value) ? static_cast<unsigned>(static_cast<long long>(std::fmod(value, kWrap))) : 0;
}
