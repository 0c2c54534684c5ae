#pragma once

#include <string>

#include "client/Classes/Channel/ChannelSdk.h"

/// The settings of this channel build, and what the game knows of the SDK's state.
class UCSdk {
public:
    /// Configures and initialises the host's SDK.
    static void start(ChannelSdk& sdk);
    static ChannelSdk& sdk() { return *s_sdk; }
    static void init();

    static constexpr bool s_debugMode = false;
    static constexpr int s_loglevel = 2;
    static constexpr int s_orientation = 1;
    static constexpr int s_loginUISwitch = 0;
    static constexpr int s_cpid = 7301;
    static constexpr int s_gameid = 730101;
    static constexpr int s_serverid = 3200;
    static constexpr const char* s_servername = "正式环境参数";
    static constexpr bool s_enablePayHistory = true;
    static constexpr bool s_enableLogout = false;

    static inline bool s_inited = false;
    static inline int s_initRetryTimes = 0;
    static inline bool s_logined = false;
    static inline std::string s_sid;

private:
    static inline ChannelSdk* s_sdk = nullptr;
};

/// What the SDK calls back.
class UCSdkCallback {
public:
    static void init_callback(int code, const char* msg);
    static void login_callback(int code, const char* msg);
    static void logout_callback(int code, const char* msg);
    static void floatMenu_callback(int code, const char* msg);
    static void pay_callback(int code, const char* orderId, float orderAmount, int payWayId, const char* payWayName);
};
