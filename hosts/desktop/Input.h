#pragma once

#include <SDL.h>

class Window;

/// Turns the window's events into the engine's: the mouse into the finger, Esc into the back key, typing into text.
class Input {
public:
    explicit Input(Window& window) : m_window{window} {}

    void handle(const SDL_Event& event);
    /// Switches the input method on while a node has the keyboard, and keeps its candidate list beside that node.
    void followFocus();

private:
    void onButton(const SDL_MouseButtonEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onComposition(const char* text);

    Window& m_window;
    SDL_Rect m_textArea{};
    bool m_typing = false;
    bool m_composing = false;
};
