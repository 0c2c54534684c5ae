#pragma once

#include "client/Classes/Player/LocalPlayer.h"

/// The application object: one for the process, owned by the start-up code (StartUp.h).
class AppDelegate {
public:
    AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate();

    /// Logs an error and gives null while there is none.
    static AppDelegate* instance();

    LocalPlayer* player() { return &m_player; }

    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    static inline AppDelegate* _instance = nullptr;

    LocalPlayer m_player;
};
