#pragma once

#include <string>

/// The distribution channel's SDK for accounts and payments, which the host supplies and owns. Every outcome arrives
/// through a callback, on a later frame and on the main thread.
class ChannelSdk {
public:
    using Listener = void (*)(int code, const char* msg);
    using PayListener = void (*)(int code, const char* orderId, float orderAmount, int payWayId,
                                 const char* payWayName);

    enum Code : int {
        Success = 0,
        Failure = -2,
        PayUiClosed = -500,
        LoginUiLeft = -600,
        SdkUiOpened = -700,
        SdkUiClosed = -701,
    };

    /// The constants of a channel build.
    struct Build {
        bool debugMode;
        int logLevel;
        int cpId;
        int gameId;
        int serverId;
        std::string serverName;
        bool enablePayHistory;
        bool enableLogout;
    };

    struct Order {
        bool continuous = false;
        float amount = 0;
        int sdkServerId = 0;
        std::string roleId;
        std::string roleName;
        std::string roleLevel;
        std::string gameServerId;
    };

    virtual ~ChannelSdk() = default;

    virtual void setLogLevel(int level) = 0;
    virtual void setOrientation(int orientation) = 0;
    virtual void setLoginUISwitch(int uiSwitch) = 0;
    virtual void setLogoutCallback(Listener listener) = 0;
    virtual void initSDK(const Build& build, Listener listener) = 0;

    virtual void login(Listener listener) = 0;
    virtual std::string getSid() const = 0;
    virtual void logout() = 0;

    virtual void createFloatButton(Listener listener) = 0;
    virtual void showFloatButton(float x, float y, bool visible) = 0;

    virtual void submitExtendData(const std::string& type, const std::string& json) = 0;
    virtual void pay(const Order& order, PayListener listener) = 0;
};
