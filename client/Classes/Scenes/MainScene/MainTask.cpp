/*
 * Joins two table rows: the role's progress, looked up once at construction by the role's id, and
 * the task's description, looked up anew through the stored task id on each call. A change of id
 * by set() therefore shows in the next query. The setters are const because they write through the
 * row and leave the member as it is.
 */
#include "client/Classes/Scenes/MainScene/MainTask.h"

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/BaseScene/GuideStep.h"
#include "client/KelData/Settings/Settings.h"

namespace {

constexpr unsigned kBattleGoal = 1;

}  // namespace

MainTask::MainTask() : m_progress{rowAt<TaskColumn>(getRoleID())} {}

bool MainTask::isAboveRole() const {
    return getRoleLevel() < level();
}

bool MainTask::isBattle() const {
    return info().number(TaskInfoColumn::TaskObjType) == kBattleGoal;
}

bool MainTask::isGoalReached() const {
    return m_progress.number(TaskColumn::TaskCompleteCount) >= goal();
}

std::string MainTask::mark() const {
    switch (status()) {
        case Status::Offered: return isAboveRole() ? "rw_gthh.png" : "rw_gth.png";
        case Status::Accepted: return "rw_whh.png";
        case Status::Ready: return "rw_wh.png";
        default: return {};
    }
}

void MainTask::setStatus(Status status) const {
    m_progress.set(TaskColumn::TaskStatus, static_cast<unsigned>(status));
}

void MainTask::set(unsigned id, unsigned status) const {
    m_progress.set(TaskColumn::TaskId, id);
    m_progress.set(TaskColumn::TaskStatus, status);
}

void MainTask::resetCounts() const {
    // This clears TaskCompleteCount, the column that isGoalReached() compares with the goal;
    // TaskCount is a separate column.
    setCount(0);
    m_progress.set(TaskColumn::TaskCount, 0);
}

bool guideAwaitsTaskLink() {
    const settings::Guide& guide = g_pConfigData->guide;
    const int index = guide.guideStep - GuideStep::First;
    // std::ssize is signed, so a step before First, whose index is negative, is compared correctly
    // and never reaches the list.
    return guide.newbie && index >= 0 && index < std::ssize(guide.areas) && guide.areas[index].isTaskAction;
}
