#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Utilities/UDataReader.h"
#include "client/KelData/Controls/UIDialog.h"

/// The first screen. It loads the settings and leads from an account, through the announcement and the choice of a
/// server, to role creation or the hub.
class LoginScene : public BaseScene {
public:
    LoginScene();

    /// Signs in with the channel's sid; the empty text sends the last one again.
    void sendUCSid(const std::string& sid);

private:
    void onEnter() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    // The intro
    void onVideoFinish();
    void playLoginMusic();
    void showLogo();

    // Buttons
    void onLoginButtonReleaseEvent();
    void releaseLoginServer();
    void releaseServerList();
    void onConfirmAgreementReleaseEvent();

    // The road, reply by reply
    void onSidCommitted(const ResponseData& reply);
    void onSidReceived(const ResponseData& reply);
    void onMyServers(const ResponseData& reply);
    void onServerIds(const ResponseData& reply);
    void afterGetServData();
    void onAnnouncement(const ResponseData& reply);
    void onServerLoggedIn();
    void onGameLoggedIn(const std::string& replyText);
    void onRoleList(const ResponseData& reply, const std::string& replyText);
    void onRoleInfo(const std::string& replyText);
    void onRefused(int code);

    // Waiting
    void showMCircleLoading();
    void stopWaiting();

    // The announcement
    void createLoginAnnounce(const std::string& html);
    void onCloseAnnouncePanel(engine::Widget& panel);
    void onAnnouceGbButtonReleaseEvent(engine::Widget& button);

    UDataReader m_reader{*this};
    engine::Ref<UIDialog> m_loadingDialog;
};
