#pragma once

// The signed-in role as the server last sent it, and the bookkeeping that follows a confirmed reply. Without the
// role's row every reader gives 0 or "".

#include <concepts>
#include <string>

#include "client/Classes/DataStructs/BaseDataPack.h"
#include "client/Classes/DataStructs/GameConstants.h"

/// A view of one row of `role_u`.
class CGamerRole : public BaseDataPack {
public:
    explicit CGamerRole(dbDataSet* table = role_uInstance()) : BaseDataPack{table} {}
    explicit CGamerRole(std::integral auto roleId) : CGamerRole{} { setID(roleId); }

    int getLevel() const { return getDataParam(RoleColumn::Level); }
    unsigned getUpgradeExp() const;
    unsigned getMoney(EMONEY kind) const;
    /// Logs a shortage.
    bool isEnoughMouney(EMONEY kind, unsigned amount) const;

    /// Storing experience spends as much of it as it can on levels.
    bool setMoney(EMONEY kind, unsigned value);
    /// Shows the gain. The sum stops at the largest amount.
    bool addMoney(EMONEY kind, unsigned amount);
    /// Shows the loss. False, with nothing changed, when the role holds less.
    bool reduceMoney(EMONEY kind, unsigned amount);
    /// Raises the level while `exp` pays for it, announcing each one, and leaves the rest in `exp`.
    bool upgrade(unsigned& exp);
};

bool initSysRoleData();

int getRoleID();
int getRoleLevel();
std::string getRoleName();
/// Of the role's tao realm.
int getRoleTaoismParam(TaoismInfoColumn column);
std::string getRoleTaoismName();

unsigned getRoleDataParm(int roleId, RoleColumn column);
unsigned getRoleMoney(int roleId, EMONEY kind);
bool addRoleMoney(int roleId, EMONEY kind, unsigned amount);
bool reduceRoleMoney(int roleId, EMONEY kind, unsigned amount);
/// The experience that it takes to leave a level.
unsigned getRoleUpgradeExp(int level);

std::string getRoleJobName(int job);
std::string getRoleJobNameImg(int job);
std::string getRoleIcon(int job);
std::string getRoleFullImg(int job);
std::string getRoleDescImg(int job);
/// These two have a stand-in for a job that does not exist.
std::string getRoleModelFromProfessionID(int job);
std::string getRoleProfessionIconFromProfessionID(int job);

std::string getRoleJobNameFromExternID(int roleId);
std::string getRoleJobNameImgFromExternID(int roleId);
std::string getRoleIconFromExternID(int roleId);
std::string getRoleModelFromExternID(int roleId);
std::string getRoleFullImgFromExternID(int roleId);

/// An amount as it is shown: whole ten thousands and "万" from 10000 on.
std::string dispToWan(unsigned amount);
/// What the signed-in role holds, as the screens show it: silver through `dispToWan`, any other kind in full.
std::string heldMoneyText(EMONEY kind);

/// For the functions to which role id 0 means the signed-in role.
inline int roleOrSignedIn(int roleId) {
    return roleId != 0 ? roleId : getRoleID();
}
