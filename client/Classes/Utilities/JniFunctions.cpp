/*
 * Passes the game's requests to the registered host, and turns the host's events into log lines, a
 * notification or the end of the director.
 */
#include "client/Classes/Utilities/JniFunctions.h"

#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Not owned, so it must outlive its use here or be replaced by null.
AppHost* appHost = nullptr;

}  // namespace

void setAppHost(AppHost* host) {
    appHost = host;
}

void showTipDialog(const char* title, const char* text) {
    if (appHost) appHost->showTipDialog(title, text);
}

void playVideo() {
    if (!appHost || !appHost->playVideo("1.mp4")) onVideoFinished();
}

void setPackageName(const char* name) {
    KEL_LOG("packageName: %s", name);
}

void exitApp() {
    Director::shared().end();
}

void onVideoFinished() {
    KEL_LOG("onVideoFinished()");
    notifications().postNotification("LoginScene::onVideoFinish");
}
