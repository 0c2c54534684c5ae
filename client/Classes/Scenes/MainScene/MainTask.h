#pragma once

#include <string>

#include "client/Classes/Common/Database/Tables.h"

/// A view of the signed-in role's main task: its row of `task_u`, and the task's row of `task_info`.
class MainTask {
public:
    enum class Status { Unknown, Offered, Accepted, Ready, Finished };

    MainTask();

    /// Whether `task_info` has the task.
    bool exists() const { return static_cast<bool>(info()); }
    unsigned id() const { return m_progress.number(TaskColumn::TaskId); }
    Status status() const { return m_progress.as<Status>(TaskColumn::TaskStatus); }
    Row<TaskInfoColumn> info() const { return rowAt<TaskInfoColumn>(id()); }

    int giver() const { return info().number(TaskInfoColumn::TaskGet); }
    int taker() const { return info().number(TaskInfoColumn::TaskComplete); }
    /// Whom the player is to see next.
    int npc() const { return status() == Status::Offered ? giver() : taker(); }
    int level() const { return info().number(TaskInfoColumn::TaskLevel); }
    bool isAboveRole() const;
    bool isBattle() const;
    bool isGoalReached() const;
    unsigned goal() const { return info().number(TaskInfoColumn::Param1); }
    int encounter() const { return info().number(TaskInfoColumn::Param2); }

    /// The picture over the head of `npc()`; empty for none.
    std::string mark() const;

    void setStatus(Status status) const;
    void set(unsigned id, unsigned status) const;
    void setCount(unsigned count) const { m_progress.set(TaskColumn::TaskCompleteCount, count); }
    void resetCounts() const;

private:
    Row<TaskColumn> m_progress;
};

/// Whether the newbie guide is on, and points at the link of a task.
bool guideAwaitsTaskLink();
