/*
 * Owns the one application object, whose presence decides what a call does. The first surface
 * creates it, a later one only restores the graphics, and changes between background and
 * foreground are passed on while it exists. After a shutdown it is gone, so the next surface would
 * start the game from the beginning.
 */
#include "client/Classes/StartUp.h"

#include <memory>

#include "client/Classes/AppDelegate.h"
#include "client/Classes/Channel/UCSdk.h"
#include "client/Classes/Utilities/JniFunctions.h"
#include "client/KelData/DES.h"
#include "client/KelData/KelNotificationQueue.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

std::unique_ptr<AppDelegate> application;

void recoverGraphics() {
    Renderer::shared().forgetContext();
    NotificationCenter::shared().post("event_come_to_foreground");
}

}  // namespace

void StartUp::onSurfaceCreated(Size frameSize, AppHost& host, ChannelSdk& channel) {
    if (application) return recoverGraphics();

    Director::shared().setFrameSize(frameSize);
    // The end of the video is posted from another thread, which must find the queue in place.
    KelNotificationQueue::sharedNotificationQueue();
    DES::installImageReader();
    // Host and channel come before the application object, so both are set when launching begins.
    setAppHost(&host);
    UCSdk::start(channel);
    application = std::make_unique<AppDelegate>();
    application->applicationDidFinishLaunching();
}

void StartUp::enterBackground() {
    if (application) application->applicationDidEnterBackground();
}

void StartUp::enterForeground() {
    if (application) application->applicationWillEnterForeground();
}

void StartUp::shutDown() {
    Director::shared().shutDown();
    // The application object is destroyed while the host is still set.
    application.reset();
    setAppHost(nullptr);
}
