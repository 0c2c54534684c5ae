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

// From the game to its host.
void showTipDialog(const std::string& title, const std::string& text);
/// Plays the intro. Its end is reported at once where it cannot be played.
void playVideo();

// From the host to the game.
void setPackageName(const char* name);
void exitApp();
/// May be called on any thread.
void onVideoFinished();
