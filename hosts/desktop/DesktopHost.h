#pragma once

#include "client/Classes/Utilities/JniFunctions.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "hosts/desktop/Input.h"

class ChannelSdk;

/// Runs the game in a window, in the place that the Java part has on a phone. The game lives as long as this object.
class DesktopHost : public AppHost {
public:
    DesktopHost(Window& window, engine::Size frameSize, ChannelSdk& channel);
    ~DesktopHost() override;

    /// Returns when the window is closed or the game has ended.
    void run();

    void showTipDialog(const std::string& title, const std::string& text) override;
    /// There is no video player.
    bool playVideo(const std::string&) override { return false; }

private:
    void handle(const SDL_Event& event);
    void showMessage(const std::string& title, const std::string& text);
    void setMinimised(bool minimised);
    void sleepUntilNextFrame();

    Window& m_window;
    Input m_input;
    /// The game's own dialog, while it stands in for the tip dialog.
    engine::Lifetime m_question;
    double m_nextFrame = 0;
    bool m_minimised = false;
    bool m_closed = false;
};
