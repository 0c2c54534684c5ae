#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// Shown to an account without a role: the player picks a job and a name, and goes on to the hub with the newbie
/// guide switched on.
class CreateRoleScene : public BaseScene {
public:
    CreateRoleScene();

private:
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void onChooseRole(engine::Widget& portrait);
    void onCreateRoleReleaseEvent();

    void onRoleCreated(const ResponseData& reply);
    void onRoleList(const std::string& replyText);
    void onRoleInfo(const std::string& replyText);

    int m_job;
};
