#include "client/Classes/ScreenHooks.h"

#include "client/Classes/Scenes/Login/LoginScene.h"

using namespace engine;

void ScreenHooks::runLoginScreen() {
    make<LoginScene>()->runThisScene();
}

void ScreenHooks::onChannelSignedIn(const std::string& sid) {
    if (auto* login = dynamic_cast<LoginScene*>(BaseScene::running())) login->sendUCSid(sid);
}

void ScreenHooks::onPaymentClosed() {}
