/*
 * Takes a role along its chain of main tasks by accepting, advancing and handing in, in that order
 * for each task. All three steps work on the role's one progress record, and a task is the current
 * one if that record names it. A handler first asks whether the same step on the same task was the
 * last one noted; if so, it answers from the record without changing it. Handing in pays the
 * rewards and turns the record to the next task, which is then on offer.
 */
#include "server/features/Handlers.h"
#include "server/fight/Fight.h"

namespace server {
namespace {

// Stored in "task_status" and sent to the client as 1 to 4, so the order must stay.
enum Status : Int { kOffered = 1, kAccepted, kReady, kFinished };

constexpr Int kBattleGoal = 1;

/// A client that misses a reply asks again, and must hear the same.
enum class Step : Int { None, Accept, Progress, HandIn };
constexpr Table kLastStep{.name = "last_task_step", .columns = "role_id step task_id"};

/// Also notes the step for next time, which a refusal undoes.
bool isRepeat(Role& role, Step step, Int taskId) {
    Record& last = role.record(kLastStep);
    // Just the latest step is remembered. Another step, or the same one for another task,
    // overwrites it, and the earlier one then counts as new.
    if (Step{last["step"]} == step && last["task_id"] == taskId) return true;
    last.set("step", static_cast<Int>(step)).set("task_id", taskId);
    return false;
}

const Row& taskOf(Role& role, const Request& request) {
    return role.data().row("task_info", request.param(1), Error::WrongMainTask);
}

// The task is checked before its state, so that a request for another task hears that error even
// if the state is wrong as well.
void requireCurrent(const Record& progress, const Row& task, bool inRightState) {
    require(progress["task_id"] == task["task_id"], Error::WrongMainTask);
    require(inRightState, Error::WrongMainTaskState);
}

// A task whose "param_1" is 0 is ready as soon as it is accepted, since a count of 0 already
// reaches it.
Status statusAfterWork(const Record& progress, const Row& task) {
    return progress["task_complete_count"] >= task["param_1"] ? kReady : kAccepted;
}

void handIn(Role& role, Record& progress, const Row& task) {
    const Int status = progress["task_status"];
    requireCurrent(progress, task,
                   status == kReady || (status == kAccepted && statusAfterWork(progress, task) == kReady));

    gain(role, Money::Silver, task["reward_sliver"]);
    gain(role, Money::InnerForce, task["reward_ganwu"]);
    gain(role, Money::Taoism, task["reward_daoxin"]);
    gain(role, Money::Exp, task["reward_exp"]);

    // A next task of 0 ends the chain: the record stays on the last task and is marked finished,
    // so there is nothing left to accept.
    const Int next = task["next_task_id"];
    progress.set("task_id", next != 0 ? next : task["task_id"]).set("task_status", next != 0 ? kOffered : kFinished);
    progress.set("task_complete_count", 0).set("task_count", 0);
}

}  // namespace

Reply acceptMainTask(Role& role, const Request& request) {
    const Row& task = taskOf(role, request);
    Record& progress = role.record(kTaskTable);
    if (!isRepeat(role, Step::Accept, task["task_id"])) {
        requireCurrent(progress, task, progress["task_status"] == kOffered);
        require(role.level() >= task["task_level"], Error::WrongMainTaskState);
        progress.set("task_status", statusAfterWork(progress, task));
    }
    return Reply{}.params(progress["task_id"], progress["task_status"]);
}

Reply advanceMainTask(Role& role, const Request& request) {
    const Row& task = taskOf(role, request);
    Record& progress = role.record(kTaskTable);
    // A repeat counts as done only once the task is ready, because a task may need several
    // advances. With a goal of 3, the second and third requests look like repeats but still add to
    // the count; a fourth gets the same reply as the third.
    const bool isDone = isRepeat(role, Step::Progress, task["task_id"]) && progress["task_status"] == kReady;
    if (!isDone) {
        requireCurrent(progress, task, progress["task_status"] == kAccepted);
        // Comes before the count goes up, so that a battle task cannot advance without its
        // victory.
        if (task["task_obj_type"] == kBattleGoal) claimVictory(role, task["param_2"], Error::WrongMainTaskState);
        progress.add("task_complete_count", 1);
        progress.set("task_status", statusAfterWork(progress, task));
    }
    return Reply{}.params(progress["task_id"], progress["task_status"], progress["task_complete_count"]);
}

Reply handInMainTask(Role& role, const Request& request) {
    const Row& task = taskOf(role, request);
    Record& progress = role.record(kTaskTable);
    if (!isRepeat(role, Step::HandIn, task["task_id"])) handIn(role, progress, task);
    // The progress is already that of the next task, while the rewards are read from the task
    // handed in, so a repeat gets the same reply.
    return Reply{}.params(progress["task_id"], progress["task_status"], task["reward_sliver"], task["reward_exp"],
                          task["reward_ganwu"], task["reward_daoxin"]);
}

}  // namespace server
