#include "server/rules/Deeds.h"

namespace server {

void noteDeed(Role& role, Deed deed) {
    Record* task = role.find(kDailyTaskTable, role.id());
    if (!task || (*task)["cur_task_id"] != static_cast<Int>(deed)) return;
    if ((*task)["cur_task_times"] < (*task)["cur_task_max_times"]) task->add("cur_task_times", 1);
}

}  // namespace server
