#include "hosts/channel/LocalChannel.h"

#include "client/Classes/Net/urlParams.h"
#include "client/KelData/Network/ResponseData.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/http/HttpClient.h"

using namespace engine;

void LocalChannel::initSDK(const Build&, Listener listener) {
    report(listener, Success, "ready");
}

void LocalChannel::login(Listener listener) {
    if (m_account.empty()) return report(listener, LoginUiLeft, "no account");

    const auto onReply = [this, listener](const HttpResponse& response) {
        const ResponseData reply{response.body};
        if (!reply.succeeded()) return listener(Failure, "无法登录该账号，请检查账号和服务器地址。");
        m_sid = reply.getParamStr(1);
        listener(Success, "signed in");
    };
    HttpClient::shared().send({.url = urlParams{WZSDKGetSid}.addUrlParam("1", m_account).getUrl()}, {this, onReply});
}

void LocalChannel::logout() {
    m_sid.clear();
    if (m_onLogout) report(m_onLogout, Success, "signed out");
}

void LocalChannel::submitExtendData(const std::string& type, const std::string& json) {
    log::info("channel: %s %s", type.c_str(), json.c_str());
}

void LocalChannel::pay(const Order& order, PayListener listener) {
    Scheduler::shared().scheduleOnce({this, [order, listener] { listener(Failure, "", order.amount, 0, ""); }}, 0);
}

void LocalChannel::report(Listener listener, Code code, const char* message) {
    Scheduler::shared().scheduleOnce({this, [=] { listener(code, message); }}, 0);
}
