#pragma once

#include <string>

#include "client/Classes/Channel/ChannelSdk.h"
#include "engine/core/Object.h"

/// Stands in for the distribution channel's SDK, with no interface of its own. Its host owns it.
class LocalChannel : public engine::Object, public ChannelSdk {
public:
    /// With an account, `login` signs it in at the login server. Without one it reports that the player has left the
    /// channel's login, which leaves the game's own account panel.
    explicit LocalChannel(std::string account = {}) : m_account{std::move(account)} {}

    void setLogLevel(int) override {}
    void setOrientation(int) override {}
    void setLoginUISwitch(int) override {}
    void setLogoutCallback(Listener listener) override { m_onLogout = listener; }
    void initSDK(const Build& build, Listener listener) override;

    void login(Listener listener) override;
    std::string getSid() const override { return m_sid; }
    void logout() override;

    void createFloatButton(Listener) override {}
    void showFloatButton(float, float, bool) override {}

    void submitExtendData(const std::string& type, const std::string& json) override;
    /// Has the local server credit the role, free of charge. Any other server refuses, which is reported as a failure.
    void pay(const Order& order, PayListener listener) override;

private:
    void report(Listener listener, Code code, const char* message);

    std::string m_account;
    std::string m_sid;
    int m_orders = 0;
    Listener m_onLogout = nullptr;
};
