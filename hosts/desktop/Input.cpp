#include "hosts/desktop/Input.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"
#include "engine/scene/Touch.h"
#include "hosts/desktop/Window.h"

using namespace engine;

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onButton(event.button);
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            return TouchDispatcher::shared().move(m_window.toFrame(event.motion.x, event.motion.y));
        case SDL_KEYDOWN: return onKey(event.key);
        case SDL_TEXTINPUT: onComposition(""); return Keyboard::shared().type(event.text.text);
        case SDL_TEXTEDITING: return onComposition(event.edit.text);
        case SDL_TEXTEDITING_EXT: onComposition(event.editExt.text); return SDL_free(event.editExt.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) TouchDispatcher::shared().cancel();
            return;
        default: return;
    }
}

void Input::onButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = m_window.toFrame(event.x, event.y);
    if (event.state == SDL_RELEASED) return TouchDispatcher::shared().end(point);

    const bool isOnFrame = Rect{{0, 0}, Director::shared().frameSize()}.contains(point);
    if (!isOnFrame) return;
    log::info("Touch at %.0f, %.0f", point.x, point.y);
    TouchDispatcher::shared().begin(point);
}

void Input::onKey(const SDL_KeyboardEvent& event) {
    // These keys are the input method's for as long as it has an unfinished text.
    if (m_composing) return;
    Keyboard& keyboard = Keyboard::shared();
    if (event.keysym.sym == SDLK_BACKSPACE) return keyboard.pressBackspace();
    if (event.repeat) return;

    switch (event.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return keyboard.pressReturn();
        // As on a phone, the back key first puts the keyboard away.
        case SDLK_ESCAPE: return keyboard.focusedNode() ? keyboard.clearFocus() : Director::shared().pressBackKey();
        case SDLK_F11: return m_window.toggleFullScreen();
        default: return;
    }
}

void Input::onComposition(const char* text) {
    m_composing = *text != '\0';
    Keyboard::shared().compose(text);
}

void Input::followFocus() {
    const Node* focused = Keyboard::shared().focusedNode();
    if (m_typing != (focused != nullptr)) {
        m_typing = !m_typing;
        m_composing = false;
        m_textArea = {};
        m_typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (!focused) return;

    const SDL_Rect area = m_window.fromFrame(focused->windowBounds());
    if (SDL_RectEquals(&area, &m_textArea)) return;
    m_textArea = area;
    SDL_SetTextInputRect(&m_textArea);
}
