// Each finished task moves the role along a board by as many posts as its quality gives, but never past a chest. The
// board outlasts the day; the attempts do not.

#include <algorithm>

#include "server/core/Calendar.h"
#include "server/features/Handlers.h"

namespace server {
namespace {

constexpr Int kLevel = 31;
constexpr Int kTasksPerDay = 10;
constexpr Int kPurchasesPerDay = 5;
constexpr Int kCompletePrice = 5;
constexpr Int kRefreshPrice = 2;
constexpr Int kAttemptPrice = 10;
constexpr Int kSilverPerLevel = 100;
constexpr char kChest = '1';
constexpr char kNoChest = '0';
/// The client puts the counts in place of "%t".
constexpr char kProgressLine[] = "\n进度%t";

/// The last post holds the last chest.
void startBoard(Role& role, Record& board) {
    const auto chests = role.data().rows("daily_task_chest");
    std::string posts(chests.back()["post"], kNoChest);
    // Posts count from 1 and the text from 0, so a chest at post 5 is marked at index 4.
    for (const Row& chest : chests) posts[chest["post"] - 1] = kChest;
    board.set("post_index", 1).setText("chest_list", posts);
}

bool isAtChest(const Record& board) {
    return board.text("chest_list").at(board["post_index"] - 1) == kChest;
}

Int rollQuality(Role& role) {
    const auto weightOf = [](const Row& row) { return row["weight"]; };
    return role.random().pickWeighted(role.data().rows("daily_task_quality"), weightOf)["quality"];
}

// The rewards are fixed here and kept on the board; takeDailyTaskReward pays what is stored, even
// if the role has risen since. Before "multi" is applied, level 40 makes 40 * 40 = 1600 experience
// and 40 * 100 = 4000 silver.
void setQuality(Role& role, Record& board, Int quality) {
    const Row& row = role.data().row("daily_task_quality", quality);
    board.set("cur_task_quality", quality)
        .set("cur_quality_multi", row["multi"])
        .set("cur_quality_step", row["step"])
        .set("reward_exp", shareOf(role.level() * role.level(), row["multi"]))
        .set("reward_silver", shareOf(role.level() * kSilverPerLevel, row["multi"]));
}

// Puts on the board what the present post holds: a chest, a notice that the attempts are used up,
// or a random task. In the first two cases "cur_task_id" stays 0, and the other functions take
// that as "no task here".
void dealTask(Role& role, Record& board) {
    for (const char* column : {"cur_task_id", "cur_task_times", "cur_task_quality", "cur_quality_multi",
                               "cur_quality_step", "reward_exp", "reward_silver", "chest_id"}) {
        board.set(column, 0);
    }
    // With nothing to do there must still be something left undone, or the client would offer a reward.
    board.set("cur_task_max_times", 1);

    // The chest is looked for before the attempts, so it can be opened even with none left.
    if (isAtChest(board)) {
        board.set("chest_id", role.data().row("daily_task_chest", board["post_index"])["item_id"]);
        board.setText("cur_task_des", "路旁有一只宝箱，快打开看看！");
    } else if (board["task_has_times"] == 0) {
        board.setText("cur_task_des", "今日的任务都已了结，明日再来吧。");
    } else {
        const Row& task = role.random().pick(role.data().rows("daily_task_info"));
        board.set("cur_task_id", task["id"]).set("cur_task_max_times", task["times"]);
        board.setText("cur_task_des", task.text("description") + kProgressLine);
        setQuality(role, board, rollQuality(role));
    }
}

// Checks the level and, on the first call of a new day, renews the attempts. The handlers reach
// the board through here, so none of them works with yesterday's counts.
Record& todaysBoard(Role& role) {
    require(role.level() >= kLevel, Error::LackLevel);
    Record& board = role.record(kDailyTaskTable);
    if (dayOf(board["refresh_utc"]) >= dayOf(role.now())) return board;

    // A board that is already laid out keeps its post and its remaining chests.
    if (board.text("chest_list").empty()) startBoard(role, board);
    board.set("refresh_utc", role.now())
        .set("task_has_times", kTasksPerDay)
        .set("task_has_buy_times", kPurchasesPerDay)
        .set("fast_complete_expend", kCompletePrice)
        .set("refresh_expend", kRefreshPrice)
        .set("buy_times_expend", kAttemptPrice);
    // A task under way is carried into the new day with its progress. Without one a deal is
    // needed, as the board may still say that the attempts are used up.
    if (board["cur_task_id"] == 0) dealTask(role, board);
    return board;
}

// Refuses a post without a task, and also a task that is done and waits for its reward, so that
// one can no longer be refreshed, completed for gold or given up.
Record& unfinishedTask(Role& role) {
    Record& board = todaysBoard(role);
    require(board["cur_task_id"] != 0, Error::DailyLimitReached);
    require(board["cur_task_times"] < board["cur_task_max_times"], Error::ConditionNotMet);
    return board;
}

Reply replyWith(const Record& board) {
    return Reply{}.str(1, recordText(board));
}

Reply openChest(Role& role, Record& board) {
    // Read now, because dealTask clears "chest_id".
    const Int itemId = board["chest_id"];
    giveItem(role, itemId);
    std::string posts = board.text("chest_list");
    // The mark must go before dealTask runs, or the same chest would be dealt again.
    posts[board["post_index"] - 1] = kNoChest;
    board.setText("chest_list", posts);
    // After the last post a new board is laid out before the deal, which then already looks at
    // post 1.
    if (board["post_index"] == std::ssize(posts)) startBoard(role, board);
    dealTask(role, board);
    return replyWith(board).params(itemId, 0, 0);
}

}  // namespace

Reply getDailyTask(Role& role, const Request&) {
    return replyWith(todaysBoard(role));
}

Reply takeDailyTaskReward(Role& role, const Request&) {
    Record& board = todaysBoard(role);
    if (isAtChest(board)) return openChest(role, board);
    require(board["cur_task_times"] >= board["cur_task_max_times"], Error::DailyTaskUnfinished);

    // Both amounts are read before dealTask sets them to 0 or to those of the next task.
    const Int exp = board["reward_exp"];
    const Int silver = board["reward_silver"];
    gain(role, Money::Exp, exp);
    gain(role, Money::Silver, silver);
    // From post 3 with 4 steps and a chest at post 5, the role stops at 5. The chest on the last
    // post also keeps the index from running off the board.
    for (Int step = 0; step < board["cur_quality_step"] && !isAtChest(board); ++step) board.add("post_index", 1);
    board.add("task_has_times", -1);
    dealTask(role, board);
    return replyWith(board).params(0, exp, silver);
}

Reply buyDailyTask(Role& role, const Request&) {
    Record& board = todaysBoard(role);
    // With 1 purchase left the count falls to 0 and passes; with none left it falls to -1 and is
    // refused.
    require(board.add("task_has_buy_times", -1) >= 0, Error::DailyLimitReached);
    pay(role, Money::Gold, kAttemptPrice);
    board.add("task_has_times", 1);
    // A task in progress is left alone. At a chest the deal just shows the chest again.
    if (board["cur_task_id"] == 0) dealTask(role, board);
    return replyWith(board).params(kAttemptPrice);
}

Reply refreshDailyTask(Role& role, const Request&) {
    Record& board = unfinishedTask(role);
    // A task of the best quality cannot gain by a new roll, so it is refused before the gold is
    // taken.
    require(role.data().find("daily_task_quality", board["cur_task_quality"] + 1), Error::OutOfRange);
    pay(role, Money::Gold, kRefreshPrice);
    // A roll can raise the quality but not lower it: 3 with a roll of 2 stays 3, and the gold is
    // spent all the same.
    setQuality(role, board, std::max(board["cur_task_quality"], rollQuality(role)));
    return replyWith(board).params(kRefreshPrice);
}

Reply completeDailyTask(Role& role, const Request&) {
    Record& board = unfinishedTask(role);
    pay(role, Money::Gold, kCompletePrice);
    // This only fills up the progress. The reward and the steps along the board come with
    // takeDailyTaskReward.
    board.set("cur_task_times", board["cur_task_max_times"]);
    return replyWith(board).params(kCompletePrice);
}

// Costs an attempt like a finished task, but the role stays on its post and gets another task
// there.
Reply giveUpDailyTask(Role& role, const Request&) {
    Record& board = unfinishedTask(role);
    board.add("task_has_times", -1);
    dealTask(role, board);
    return replyWith(board);
}

}  // namespace server
