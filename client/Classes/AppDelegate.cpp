/*
 * Ties the game's life to the host's events: launching sets the frame rate and opens the login
 * screen, and going to the background or returning halts or resumes animation and music together.
 * The constructor and destructor keep the pointer behind `instance`.
 */
#include "client/Classes/AppDelegate.h"

#include "client/Classes/ScreenHooks.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

AppDelegate::AppDelegate() {
    _instance = this;
}

AppDelegate::~AppDelegate() {
    // `m_player` is destroyed after this body, so its own teardown already finds no instance.
    _instance = nullptr;
    Audio::shared().end();
    g_pConfigData.reset();
    ArmatureLibrary::unloadAll();
}

AppDelegate* AppDelegate::instance() {
    if (!_instance) log::error("Assertion failed: there is no application object");
    return _instance;
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director::shared().setAnimationInterval(1.0 / 60);
    ScreenHooks::runLoginScreen();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::shared().stopAnimation();
    Audio::shared().pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::shared().startAnimation();
    Audio::shared().resumeMusic();
}
