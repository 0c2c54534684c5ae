#pragma once

#include <span>
#include <vector>

#include "client/Classes/Scenes/Battle/BattleData.h"

/// A view of one action of a fight record and of its hit records; the record must outlive it. Sites count from 0.
class BattleAction {
public:
    /// What an amount is for a site without a hit record.
    static constexpr int kNoAmount = -1;

    /// Hit records that the action claims beyond the end of `hits` are left out.
    BattleAction(const std::vector<Skillrelease>& actions, const std::vector<Befirerecord>& hits, std::size_t index);

    const Skillrelease& release() const { return m_release; }
    int site() const { return recordedSite(m_release.site); }
    int mainTarget() const { return recordedSite(m_release.befiresite); }
    int skillId() const;
    /// Whether the skill has an effect armature.
    bool isSkillEffect() const;
    int round() const;
    /// Each site once: the main target alone when the action has one hit record, else the sites of its hit records.
    std::vector<int> getMultiRoleUnderAttackPosition() const;

    int getHurtCount(int site) const { return amount(site, &Befirerecord::hurt); }
    int getAntiHurtCount(int site) const { return amount(site, &Befirerecord::antihurt); }
    int getXiXueCount(int site) const { return amount(site, &Befirerecord::xixue); }
    int getRecoverHp(int site) const;
    int getDeduct_zhenqi(int site) const { return amount(site, &Befirerecord::deductzhenqi); }
    /// 0 for a site without a hit record.
    int getDeductNuqi(int site) const;
    bool isEvaded(int site) const { return flag(site, &Befirerecord::evade); }
    bool isCritAttack(int site) const { return flag(site, &Befirerecord::crit); }
    bool isMultiAttack(int site) const { return flag(site, &Befirerecord::multattack); }
    std::vector<int> getBuffersInThisAction(int site) const;
    /// The site's first hit record, or null.
    const Befirerecord* hitOn(int site) const;

private:
    using Field = std::string Befirerecord::*;

    int amount(int site, Field field) const;
    bool flag(int site, Field field) const;

    const Skillrelease& m_release;
    std::span<const Befirerecord> m_hits;
};
