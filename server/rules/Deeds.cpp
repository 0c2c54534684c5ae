/*
 * Adds one when a deed of the current task names the method, however many match; without a board,
 * or once the count is full, nothing changes.
 */
#include "server/rules/Deeds.h"

#include <algorithm>

namespace server {

void noteDeed(Role& role, std::string_view method) {
    Record* board = role.find(kDailyTaskTable, role.id());
    if (!board || (*board)["cur_task_times"] >= (*board)["cur_task_max_times"]) return;

    const auto deeds = role.data().rows("daily_task_deed", (*board)["cur_task_id"]);
    const auto isThisOne = [&](const Row& deed) { return deed.text("method") == method; };
    if (std::ranges::any_of(deeds, isThisOne)) board->add("cur_task_times", 1);
}

}  // namespace server
