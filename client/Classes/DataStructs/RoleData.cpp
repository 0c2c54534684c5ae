/*
 * Answers questions about roles from the tables, one cell at a time. The functions for the
 * signed-in role ask `getRoleID` for its id on each call, so they keep no copy that could go
 * stale. A question about a job goes straight to that job's row. The variants that take a role id
 * read `JobId` from the role's row first and then run the same job lookup.
 */
#include "client/Classes/DataStructs/RoleData.h"

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/TaoismData.h"
#include "client/KelData/KelUtilities/Encoding.h"

namespace {

// `missing` stands in only for an absent row. The text of a row that exists is returned as it is.
std::string jobText(int job, RoleJobInfoColumn column, const char* missing = "") {
    const auto row = rowAt<RoleJobInfoColumn>(job);
    return row ? row.text(column) : missing;
}

std::string ofRolesJob(int roleId, std::string (*lookUp)(int job)) {
    const auto role = rowAt<RoleColumn>(roleId);
    return role ? lookUp(role.number(RoleColumn::JobId)) : "";
}

}  // namespace

unsigned CGamerRole::getUpgradeExp() const {
    return getRoleUpgradeExp(getLevel());
}

// The kind is an index into the columns that start at `Exp`, so the order of `EMONEY` must match
// the order of those columns. The check on the kind keeps any other value from selecting an
// unrelated column.
unsigned CGamerRole::getMoney(EMONEY kind) const {
    return isMoneyKind(kind) ? getDataParam(nthColumn(RoleColumn::Exp, kind)) : 0;
}

bool CGamerRole::isEnoughMouney(EMONEY kind, unsigned amount) const {
    // The wider type holds every unsigned amount exactly and matches the `%lld` of the log.
    const long long held = getMoney(kind);
    if (held >= amount) return true;

    // A kind that is not money counts as 0 held, so only an amount above 0 gets this far with one.
    if (isMoneyKind(kind)) {
        KEL_LOG("error! EMONEY e:%d, getMoney(e):%lld, v:%lld", static_cast<int>(kind), held,
                static_cast<long long>(amount));
    } else {
        KEL_LOG("error! EMONEY e:%d", static_cast<int>(kind));
    }
    return false;
}

bool initSysRoleData() {
    return openTables<RoleLevelAttriColumn, RoleExpColumn>();
}

int getRoleLevel() {
    return numberAt(getRoleID(), RoleColumn::Level);
}

std::string getRoleName() {
    return KelUtilities::netStrToUTF8(textAt(getRoleID(), RoleColumn::RoleName));
}

int getRoleTaoismParam(TaoismInfoColumn column) {
    const auto role = rowAt<RoleColumn>(getRoleID());
    return role ? taoismGetDataParam(role.number(RoleColumn::TaoismId), column) : 0;
}

std::string getRoleTaoismName() {
    const auto role = rowAt<RoleColumn>(getRoleID());
    return role ? taoismGetName(role.number(RoleColumn::TaoismId)) : "";
}

unsigned getRoleDataParm(int roleId, RoleColumn column) {
    return numberAt(roleId, column);
}

unsigned getRoleMoney(int roleId, EMONEY kind) {
    const CGamerRole role{roleId};
    return role ? role.getMoney(kind) : 0;
}

unsigned getRoleUpgradeExp(int level) {
    return rowOrLog<RoleExpColumn>(level, "lv error! lv:%d").number(RoleExpColumn::Exp);
}

std::string getRoleJobName(int job) {
    return jobText(job, RoleJobInfoColumn::JobName);
}

std::string getRoleJobNameImg(int job) {
    return jobText(job, RoleJobInfoColumn::JobNameImg);
}

std::string getRoleIcon(int job) {
    return jobText(job, RoleJobInfoColumn::Icon);
}

std::string getRoleFullImg(int job) {
    return jobText(job, RoleJobInfoColumn::Self);
}

std::string getRoleDescImg(int job) {
    return jobText(job, RoleJobInfoColumn::JobDescImg);
}

std::string getRoleModelFromProfessionID(int job) {
    return jobText(job, RoleJobInfoColumn::Modle, "mxdz21");
}

std::string getRoleProfessionIconFromProfessionID(int job) {
    return jobText(job, RoleJobInfoColumn::BattleIcon, "10_10.png");
}

std::string getRoleJobNameFromExternID(int roleId) {
    return ofRolesJob(roleId, getRoleJobName);
}

std::string getRoleJobNameImgFromExternID(int roleId) {
    return ofRolesJob(roleId, getRoleJobNameImg);
}

std::string getRoleIconFromExternID(int roleId) {
    return ofRolesJob(roleId, getRoleIcon);
}

std::string getRoleModelFromExternID(int roleId) {
    return ofRolesJob(roleId, getRoleModelFromProfessionID);
}

std::string getRoleFullImgFromExternID(int roleId) {
    return ofRolesJob(roleId, getRoleFullImg);
}

std::string dispToWan(unsigned amount) {
    constexpr unsigned kWan = 10000;
    // The division drops the rest: 9999 stays "9999", while 10000 and 19999 both become "1万".
    return amount < kWan ? std::to_string(amount) : std::to_string(amount / kWan) + "万";
}

std::string heldMoneyText(EMONEY kind) {
    const unsigned amount = getRoleMoney(getRoleID(), kind);
    return kind == EMONEY::Silver ? dispToWan(amount) : std::to_string(amount);
}
