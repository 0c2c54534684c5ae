#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Scenes/MainScene/HubRecords.h"
#include "client/Classes/Scenes/MainScene/MapDecorations.h"
#include "client/Classes/Utilities/BGDataReader.h"
#include "client/Classes/Utilities/UDataReader.h"
#include "client/Classes/Widgets/RolePanel.h"

class UIScrollViewPlus;

/// The hub: the town with its people, the main task, the menus and the chat. It lies under every other screen once the
/// player has signed in, and starts by downloading the role's bag and records.
class MainScene : public BaseScene {
public:
    explicit MainScene(std::string layout);

    /// Quits the game.
    static void menuCloseCallback();

private:
    static constexpr int kFirstTown = 1;

    /// What a request was for, which a reply that cannot be read does not tell.
    enum class Purpose { Download, Acceptance, Other };
    enum class Download { Bag, Records };

    void childCreator() override;
    void onEnter() override;
    void onExit() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onPlayPaticleAndActionCompleted(engine::Widget& container) override;

    void observeNotifications();
    void ask(const urlParams& params, Retry retry = Retry::Yes);
    Purpose takeAwaited();
    void dispatch(const ResponseData& reply);

    void resumeDownload();
    void onDownloadReply(const ResponseData& reply);
    void awaitDownloadOrFinish(bool sent);
    void afterGetTaskList();
    void openTown();
    void resumeGuide();

    // MainSceneMenus.cpp

    void bindMenus();
    void initRolePanel();
    void loadRolePanel();
    void dispExp();
    void checkButtonState(int roleLevel);
    void onNewbieTipsPopup(const std::string& levelText);
    void showMusicSwitch();
    void onMusicButtonReleaseEvent();
    void onBackKey() override;

    // The buttons of these two lead nowhere.
    void ingotShopDisplay() {}
    void zjm_setup() {}

    void wulinShopDisplay();
    void rechargeDisplay();
    void zjm_zjsxDisplay();
    void zjm_bzDisplay();
    void zjm_bgDisplay();
    void roleSkillDisplay();
    void roleTaoHeartDisplay();
    void zjm_houseDisplay();
    void zjm_xlDisplay();
    void zjm_ysDisplay();
    void zjm_ysjbjEvent();
    void instanceReleaseEvent();
    void mailDisplay();
    void onVipButtonReleaseEvent();

    // MainSceneMap.cpp

    void updateMapAndNpcUI(int mapId);
    void addMapObjects();
    /// The model of a figure on the map: the role's, or the townsperson's.
    std::string figureModelOf(int npcId) const;
    engine::Ref<RolePanel> addNpcFigure(int npcId, engine::Vec2 position, float scale);
    void addRoleFigure(engine::Vec2 position);
    void addMapButton(int npcId, engine::Vec2 position);
    void removeMapAndNpcUI();
    void onUpdateMapAndNpcUI();
    void mapSwitchEvent(const std::string& mapIdText);
    void switchMap(int mapId);

    void armatureReleaseEvent(KelArmature& npc);
    void walkTo(engine::Vec2 place, int npcId);
    void onRoleModelSequenceCompleted();
    void onPopupNpcAndTaskDialog(const std::string& npcIdText);
    void onDelaySetWaiting() { m_actionStatus = WAITING; }
    void zjm_npcPanelPushDownEvent();
    void zjm_npcPanelReleaseEvent();
    void showNpcPanel();
    void openNpcDialog(int npcId);
    void npcDialogCloseEvent();
    void npcDialogSelfCloseEvent();

    // MainSceneTasks.cpp

    void updataTaskStatus();
    void updateMainTaskNpc(int mapId);
    void removeMainTaskNpc();
    void onUpdateNpcStatus();
    void showTaskText(engine::RichText& words, int npcId);
    void npcTasksClickEvent(int linkId);
    void acceptTask();
    void pursueTask();
    void updateMainTask();
    void onTaskAccepted(const ResponseData& reply);
    void onTaskProgress(const ResponseData& reply);
    void onTaskHandedIn(const ResponseData& reply);
    static void rollbackNewBieGuideStep();

    // MainSceneNotices.cpp

    void showAnnounce(bool visible);
    void startAnnounce();
    void stopAnnounce();
    void handleAnnounceActionEvent();
    void cutDownAnnounce();
    void onAnnounces(const ResponseData& reply);
    void checkNewMail(int count);

    void onUpdateFestivalUIStatusNotification();
    void updateFestivalUIStatus(const std::string& json);
    engine::Ref<engine::Button> createActivityButton(const Festival& festival);
    void onFestivalButtonReleaseEvent(engine::Widget& button);
    void onConsumptionReward(const ResponseData& reply);
    void showConsumptionReturns(int waiting);

    void onUpdateAllAndStatusNotification();
    void onUpdateChapterCountNotification(const std::string& counter);
    void onUpdateChapterEliteCountNotification(const std::string& counter);
    void onEliteProgress(const ResponseData& reply);

    // MainSceneChat.cpp

    void createChatTicker();
    void createChatPanel();
    void createChatView();
    void updateChatMsgSchedule();
    void onSendReleaseEvent();
    void sendChatRequest(const urlParams& params);
    void processChatNetworkData(engine::Object* sender, engine::String* text);
    std::size_t storeChatMessages(const std::vector<Msglist>& messages);
    std::string lastChatLines(std::size_t count) const;
    void updateChatTicker(std::size_t newCount);
    void updateChatPanel(std::size_t newCount);
    void placeChatText(bool showNewest);
    void onSmallChatReleaseEvent();
    void onMoveSequenceCompleted();
    void onHideChatReleaseEvent();

    UDataReader m_userDataReader{*this};
    BGDataReader m_bgDataReader{*this};
    Download m_download = Download::Bag;
    /// A step of the download has failed, and is sent again when the hub is next entered.
    bool m_bDownloadStalled = false;
    /// In the order of the requests, which is that of the replies.
    std::deque<Purpose> m_awaited;

    int m_nMapId = kFirstTown;
    MapDecorations m_decorations;
    /// The standard figures and the buttons of the map on show.
    std::vector<engine::Ref<engine::Node>> m_mapNodes;
    std::vector<engine::Ref<engine::Node>> m_taskFigures;
    /// The player's own figure.
    engine::Ref<RolePanel> m_pRolePanel;
    engine::Ref<engine::Widget> m_pNpcDialog;

    /// The next reply about the elite chapters opens them.
    bool m_bEnterElite = false;
    int m_nAnnounceCountDown = 0;
    /// Order key and escaped text of those that are still to scroll.
    std::vector<std::pair<int, std::string>> m_announces;

    /// Oldest first.
    std::deque<Msglist> m_chatMsgList;
    std::string m_strLastMsgId = "0";
    engine::Panel* m_pChatPanel = nullptr;
    engine::RichText* m_pSmallChatLabel = nullptr;
    engine::RichText* m_pChatLabel = nullptr;
    UIScrollViewPlus* m_pChatScrollView = nullptr;
    engine::Panel* m_pChatContentPanel = nullptr;
    engine::Panel* m_pChatTailPanel = nullptr;
    engine::TextField* m_pChatTextField = nullptr;
    bool m_bChatHidden = true;
    bool m_bChatRebuild = true;
    bool m_bSmallChatShowLast = true;
    int m_nChatAppendCount = 0;
    int m_nSmallChatIdleCount = 0;
};
