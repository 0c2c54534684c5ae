#pragma once

// The recurring rewards: the daily task, the seven-day gift and the boxes for time spent online. The server decides
// every step; each view's `create` gives nothing until it has sent the role's record.

#include <optional>
#include <string>

#include "client/Classes/Common/Database/TableReaders.h"
#include "client/Classes/DataStructs/BaseDataPack.h"

inline constexpr int kGiftDays = 7;
inline constexpr int kOnlineBoxes = 9;

/// A view of a role's daily task, which changes only by a new record from the server.
class CDailytask_U : private BaseDataPack {
public:
    static std::optional<CDailytask_U> create(int roleId);

    unsigned getDataParam(DailyTaskColumn column) const { return BaseDataPack::getDataParam(column); }
    std::string getDataStr(DailyTaskColumn column) const { return getStrParam(column); }
    /// Both change nothing.
    void setDataParam(DailyTaskColumn, unsigned) {}
    void setDataStr(DailyTaskColumn, const std::string&) {}

private:
    CDailytask_U() : BaseDataPack{daily_task_U_Instance()} {}
};

/// A view of a role's record in the table of those columns, as the base of `View`.
template <class View, OneKeyColumn Column>
class RoleActivity {
public:
    explicit RoleActivity(int roleId) : m_roleId{roleId} {}

    static std::optional<View> create(int roleId) {
        if (!rowAt<Column>(roleId)) return std::nullopt;
        return View{roleId};
    }

    unsigned getDataParam(Column column) const { return row().number(column); }
    void setDataParam(Column column, unsigned value) { row().set(column, value); }

protected:
    Row<Column> row() const { return rowAt<Column>(m_roleId); }

private:
    int m_roleId;
};

/// When each day's gift was taken.
class CActivity7DayGift : public RoleActivity<CActivity7DayGift, Activity7daygiftColumn> {
public:
    using RoleActivity::RoleActivity;

    bool isRecvAllGift() const;
};

/// Which of the online boxes are open.
class COnlineaward_U : public RoleActivity<COnlineaward_U, ActivityOnlineAwardColumn> {
public:
    using RoleActivity::RoleActivity;

    /// How many of them.
    int getHasOpen() const;
};

unsigned Activity7DayGiftInfoGetDataParam(int day, Activity7daygiftInfoColumn column);
std::string Activity7DayGiftInfoGetDataStr(int day, Activity7daygiftInfoColumn column);

void initSys7DayGiftData();
void initSysonlineawardData();
void initUdailytaskData();
