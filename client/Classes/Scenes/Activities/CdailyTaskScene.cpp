/*
 * Shows the role's daily task with its progress, rewards and costs, and the board of posts with
 * chests. Each task button sends its request, and onReply first imports the returned record, then
 * books the money or items, then rebuilds m_task from the dataset. The display methods read only
 * m_task and m_postIndex, so initData has to run before them. They are reached through refreshUI,
 * which returns early while there is no task.
 */
#include "client/Classes/Scenes/Activities/CdailyTaskScene.h"

#include <algorithm>

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Activities/QualityWord.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/KelUtilities/CConverString.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/KelLog.h"

using namespace engine;

namespace {

using Column = DailyTaskColumn;

struct TaskButton {
    const char* name;
    const char* logLine;
    CgiRequestMothed method;
};

// The space at the end of the first name is part of the lookup key, and refreshButtonStatus spells
// it the same way. Change both together with the layout.
constexpr TaskButton kButtons[] = {
    {"Button_shuaxinpinz ", "cRefreshQuality_Release", MsgRefreshDailytask},
    {"Button_kuaisuwanc", "cFastComplete_Release", MsgFastCompletedailytask},
    {"Button_fangqi", "cGiveUpTask_Release", MsgGiveUpDailyTask},
    {"Button_RecvReward", "cRecvReward_Release", MsgRecvDailyTaskReward},
    {"Button_buy_cishu", "cBuyTimes_Release", MsgDailyTaskBuyTimes},
};

// Labels that show a column's number unchanged; showTask fills them in one loop. Values that need
// words, colour or formatting are set separately there.
constexpr std::pair<const char*, Column> kNumbers[] = {
    {"Label_jiangli_EXP_value", Column::RewardExp},           {"Label_jiangliyinliang", Column::RewardSilver},
    {"Label_qianjin_bushu", Column::CurQualityStep},          {"Label_mission_sy_value", Column::TaskHasTimes},
    {"Labeljiangli_xiaohao_2hj", Column::FastCompleteExpend}, {"Labeljiangli_xiaohao_2hj_Clone", Column::RefreshExpend},
    {"Label_xiaohao_10hj", Column::BuyTimesExpend},
};

constexpr int kMarkerZ = 20;
constexpr char kChest = '1';

std::string postName(unsigned post) {
    return format("ImageView_zbk_%u", post);
}

}  // namespace

void CdailyTaskScene::childCreator() {
    for (const TaskButton& entry : kButtons) {
        // Capturing the entry by reference is sound because kButtons has static storage and
        // outlives every handler.
        button(entry.name).onRelease([this, &entry] {
            KEL_LOG("%s", entry.logLine);
            getData(entry.method);
        });
    }
    button("Button_qianwang").onRelease([] { KEL_LOG("cGoOnTask_Release"); });
    button("Button_qianwang").setVisible(false);
    getData(MsgGetDailyTaskInfo);
}

void CdailyTaskScene::onReply(const ResponseData& reply) {
    // Done for every code, before the switch, so that initData below reads the new row whatever
    // was asked.
    putJsonRecToDataset(reply.getParamStr(1), daily_task_U_Instance());
    switch (reply.code()) {
        case MsgRecvDailyTaskReward: onRewardReceived(reply); break;
        case MsgDailyTaskBuyTimes:
        case MsgRefreshDailytask:
        // For these three requests the first number is the gold spent. Giving up a task falls to
        // the default and books nothing.
        case MsgFastCompletedailytask: reduceRoleMoney(getRoleID(), EMONEY::Gold, reply.number(1)); break;
        default: break;
    }
    initData();
}

void CdailyTaskScene::onRewardReceived(const ResponseData& reply) {
    // A reward is either one item or experience with silver; item ID 0 selects the second.
    if (const int itemId = reply.number(1)) {
        gainItems(itemId, 1);
    } else {
        addRoleMoney(getRoleID(), EMONEY::Exp, reply.number(2));
        addRoleMoney(getRoleID(), EMONEY::Silver, reply.number(3));
    }
}

void CdailyTaskScene::initData() {
    // Emptied first, so that a failed create leaves no task instead of the previous one.
    m_task.reset();
    if (auto task = CDailytask_U::create(getRoleID())) m_task.emplace(std::move(*task));
    // The floor of 1 keeps m_postIndex - 1 from wrapping round, as the index is unsigned.
    if (m_task) m_postIndex = std::max(m_task->getDataParam(Column::PostIndex), 1u);
}

void CdailyTaskScene::refreshUI() {
    if (!m_task) return;
    showTask();
    label("Label_have_huangjin").setText(heldMoneyText(EMONEY::Gold));
    label("Label_have_yiliang").setText(getRoleMoney(getRoleID(), EMONEY::Silver));
    moveMarker();
    initBoxUI();
}

void CdailyTaskScene::showTask() {
    const std::string description = KelUtilities::netStrToUTF8(m_task->getDataStr(Column::CurTaskDes));
    const unsigned done = m_task->getDataParam(Column::CurTaskTimes);
    const unsigned needed = m_task->getDataParam(Column::CurTaskMaxTimes);
    label("Label_renwuneirong").setText(CConverString::timeSConverString(description, done, needed));
    for (const auto& [name, column] : kNumbers) label(name).setText(m_task->getDataParam(column));

    const int quality = m_task->getDataParam(Column::CurTaskQuality);
    label("Label_renwu_pinzhi").setText(qualityWord(quality));
    label("Label_renwu_pinzhi").setColor(qualityColor(quality));
    label("Label_jiangli_beilv")
        .setText(CConverString::mulitConverFloatString(m_task->getDataParam(Column::CurQualityMulti)));
}

void CdailyTaskScene::moveMarker() {
    Widget& marker = widget("ImageView_icon_k");
    // A post that the layout lacks leaves the marker where it was.
    if (const Widget* post = find(postName(m_postIndex))) marker.setPosition(post->position());
    marker.setZ(kMarkerZ);
}

void CdailyTaskScene::initBoxUI() {
    refreshButtonStatus();
    refreshChest();
}

void CdailyTaskScene::refreshButtonStatus() {
    const std::string chests = m_task->getDataStr(Column::ChestList);
    // Posts count from 1 and characters from 0: with the list "001", post 3 is at a chest, and
    // post 4 lies past the end and is not.
    const bool atChest = m_postIndex <= chests.size() && chests[m_postIndex - 1] == kChest;
    // Standing at a chest counts as done whatever the progress is, so the reward button then
    // replaces the three task buttons.
    const bool done =
        atChest || m_task->getDataParam(Column::CurTaskTimes) >= m_task->getDataParam(Column::CurTaskMaxTimes);
    for (const char* name : {"Button_shuaxinpinz ", "Button_kuaisuwanc", "Button_fangqi"}) {
        button(name).setVisible(!done);
    }
    button("Button_RecvReward").setVisible(done);
}

void CdailyTaskScene::refreshChest() {
    const std::string chests = m_task->getDataStr(Column::ChestList);
    for (unsigned post = 1; post <= chests.size(); ++post) {
        Widget* chest = find(postName(post));
        // Posts are taken to be numbered without gaps in the layout, so the first one missing ends
        // the loop. Hiding a post does not disturb moveMarker, which needs only its position.
        if (!chest) return;
        chest->setVisible(chests[post - 1] == kChest);
    }
}
