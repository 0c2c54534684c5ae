#pragma once

#include <string>

/// What the game asks of the app around it: the phone app's Java part, or the desktop window.
class AppHost {
public:
    virtual ~AppHost() = default;

    /// Asks a question whose confirm button calls `exitApp`.
    virtual void showTipDialog(const std::string& title, const std::string& text) = 0;
    /// Starts a video whose end is reported through `onVideoFinished`. False when it cannot be played.
    virtual bool playVideo(const std::string& file) = 0;
};

/// Null for none.
void setAppHost(AppHost* host);

// From the game to its host. The phone's library exports both, for native code beside the game.
extern "C" {
[[gnu::visibility("default")]] void showTipDialog(const char* title, const char* text);
/// Plays the intro. Its end is reported at once where it cannot be played.
[[gnu::visibility("default")]] void playVideo();
}

// From the host to the game.
void setPackageName(const char* name);
void exitApp();
/// May be called on any thread.
void onVideoFinished();
