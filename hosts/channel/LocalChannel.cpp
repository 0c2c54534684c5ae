#include "hosts/channel/LocalChannel.h"

#include "client/Classes/Net/urlParams.h"
#include "client/Classes/Player/Account.h"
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
    const auto onReply = [this, amount = order.amount, listener](const HttpResponse& response) {
        if (!ResponseData{response.body}.succeeded()) return listener(Failure, "", amount, 0, "");
        listener(Success, std::to_string(++m_orders).c_str(), amount, 0, "local");
        listener(PayUiClosed, "", 0, 0, "");
    };
    urlParams credit;
    // As signed text, so that the server sees an amount below zero as it is, and refuses it.
    credit.addUrlParam(1, std::to_string(static_cast<long long>(order.amount))).addUrlParam(2, order.roleId);
    // The game's sid rather than the channel's, since the game's own account panel may have got it.
    credit.addUrlParam("1", g_strAccount).addUrlParam("2", g_sidMySdk);
    HttpClient::shared().send({.url = credit.getUrl() + "&method=ChannelPay"}, {this, onReply});
}

void LocalChannel::report(Listener listener, Code code, const char* message) {
    Scheduler::shared().scheduleOnce({this, [=] { listener(code, message); }}, 0);
}
