#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/core/Geometry.h"

/// The game's window with its OpenGL ES 2 context. It shows a frame of a fixed size as large as fits, between black
/// bars.
class Window {
public:
    /// Throws `std::runtime_error` with a line that tells the player what to do.
    explicit Window(engine::Size frameSize);

    /// Draws the running scene.
    void present();
    void toggleFullScreen();

    /// From the pointer's coordinates to the game's.
    engine::Vec2 toFrame(int x, int y) const;
    /// From the game's coordinates to the pointer's.
    SDL_Rect fromFrame(const engine::Rect& area) const;

    // Both wait for the player's answer. Where the system cannot show a message box they give false and nothing.

    bool tell(const std::string& title, const std::string& text);
    std::optional<bool> confirm(const std::string& title, const std::string& text);

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };
    struct Release {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_GLContext context) const { SDL_GL_DeleteContext(context); }
    };

    /// In the pointer's units, which on a dense display are larger than pixels.
    engine::Size size() const;
    /// Where the frame lies in a surface of that size.
    engine::Rect letterbox(engine::Size surface) const;

    Video m_video;
    std::unique_ptr<SDL_Window, Release> m_window;
    std::unique_ptr<void, Release> m_context;
    engine::Size m_frameSize;
    bool m_hasPresented = false;
};
