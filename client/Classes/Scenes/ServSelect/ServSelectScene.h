#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/ListControl.h"

/// Lets the player pick a game server, from the account's recent ones or from all. It sends no request.
class ServSelectScene : public BaseScene {
public:
    ServSelectScene(std::string layout, std::string account);

private:
    void loadMyServList();
    void createServList();
    engine::Ref<UIItemCell> createServCell() const;
    void loadServList();

    void onServSelectReleaseEvent(engine::Widget& panel, int serverId);
    void onServListSelectReleaseEvent(ListControl& list);
    void pick(int serverId);

    std::string m_account;
    engine::Ref<ListControl> m_servList;
    /// That of the recent servers' names, so that the list matches them.
    engine::Color m_labelColor;
};
