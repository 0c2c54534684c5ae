#pragma once

#include <string>

#include "client/Classes/Player/PlayerRecords.h"

/// What the client knows of the signed-in player apart from the tables. The application object owns it.
class LocalPlayer {
public:
    const LoginGameData& getLoginGameData() const { return m_loginGameData; }
    void setLoginGameData(const LoginGameData& data) { m_loginGameData = data; }
    const GetRoleListData& getGetRoleListData() const { return m_roleListData; }
    void setGetRoleListData(const GetRoleListData& data) { m_roleListData = data; }
    const std::string& getRoleID() const { return m_roleId; }
    void setRoleID(const std::string& id) { m_roleId = id; }
    /// The town that the hub shows; 0 before it has built one.
    int getMapID() const { return m_mapId; }
    void setMapID(int id) { m_mapId = id; }

    // No screen fills these four: the per-player tables hold the same.
    const LeadProperty& getLeadProperty() const { return m_leadProperty; }
    void setLeadProperty(const LeadProperty& data) { m_leadProperty = data; }
    const BackpackData& getBackpackData() const { return m_backpackData; }
    void setBackpackData(const BackpackData& data) { m_backpackData = data; }
    BackpackData& backPack() { return m_backpackData; }
    const PartnersData& getPartnersData() const { return m_partnersData; }
    void setPartnersData(const PartnersData& data) { m_partnersData = data; }
    const RoleMoneyData& getRoleMoneyData() const { return m_roleMoneyData; }
    void setRoleMoneyData(const RoleMoneyData& data) { m_roleMoneyData = data; }

private:
    LoginGameData m_loginGameData;
    GetRoleListData m_roleListData;
    std::string m_roleId;
    int m_mapId = 0;
    LeadProperty m_leadProperty;
    BackpackData m_backpackData;
    PartnersData m_partnersData;
    RoleMoneyData m_roleMoneyData;
};
