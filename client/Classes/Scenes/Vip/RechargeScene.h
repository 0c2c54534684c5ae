#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Utilities/UDataReader.h"

class UIDialog;

/// Sells gold through the channel's SDK, and afterwards asks the server what has arrived. The director owns the screen.
class RechargeScene : public BaseScene {
public:
    explicit RechargeScene(std::string layout);

    /// Reloads the role, and shows the gold that it has gained.
    void getGoldValue();

private:
    int getRechargeValue(const engine::Widget& sender) const;
    void onRechargeImgReleaseEvent(engine::Widget& sender);
    void onRechargeReleaseEvent(UIDialog& dialog);

    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void calGoldInc();
    void reTry();

    unsigned m_goldBefore = 0;
    int m_nReTryTimes = 0;
    UDataReader m_reader{*this};
};
