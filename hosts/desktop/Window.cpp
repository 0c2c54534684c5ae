#include "hosts/desktop/Window.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

enum Answer { Cancel, Confirm };

constexpr SDL_MessageBoxButtonData kConfirmButton{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Confirm, "确定"};
constexpr SDL_MessageBoxButtonData kCancelButton{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, Cancel, "取消"};

std::optional<bool> showBox(SDL_Window* parent, const std::string& title, const std::string& text,
                            std::initializer_list<SDL_MessageBoxButtonData> buttons) {
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 parent,
                                 title.c_str(),
                                 text.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.begin()};
    int answer = Cancel;
    if (SDL_ShowMessageBox(&box, &answer) != 0) return std::nullopt;
    return answer == Confirm;
}

/// Without a display SDL falls back on drivers that show nothing, which is of use only to someone who asked for it.
bool isShowingNothingUnasked() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && !isShowingNothingUnasked()) return;

    SDL_Quit();
    throw std::runtime_error{"There is no display: start the game in a desktop session, or set DISPLAY."};
}

Window::Window(Size frameSize) : m_frameSize{frameSize} {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    m_window.reset(SDL_CreateWindow("Tarvolin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(frameSize.width), static_cast<int>(frameSize.height),
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context) {
        throw std::runtime_error{
            format("Cannot open an OpenGL ES 2 window (%s): check the graphics driver.", SDL_GetError())};
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Size Window::size() const {
    glm::ivec2 units;
    SDL_GetWindowSize(m_window.get(), &units.x, &units.y);
    return {units.x, units.y};
}

Rect Window::letterbox(Size surface) const {
    const Vec2 room{surface.width, surface.height};
    const Vec2 frame{m_frameSize.width, m_frameSize.height};
    const Vec2 shown = glm::max(glm::round(frame * std::min(room.x / frame.x, room.y / frame.y)), 1.0f);
    return {glm::floor((room - shown) / 2.0f), {shown.x, shown.y}};
}

void Window::present() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(m_window.get(), &pixels.x, &pixels.y);
    Renderer::shared().setViewport(letterbox({pixels.x, pixels.y}));
    Director::shared().draw();
    SDL_GL_SwapWindow(m_window.get());
    if (!std::exchange(m_hasPresented, true)) log::info("The first frame is shown");
}

void Window::toggleFullScreen() {
    const bool isFullScreen = SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_window.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::toFrame(int x, int y) const {
    const Rect shown = letterbox(size());
    const Vec2 upwards{x, size().height - static_cast<float>(y)};
    return (upwards - shown.origin) * (m_frameSize.height / shown.size.height);
}

SDL_Rect Window::fromFrame(const Rect& area) const {
    const Rect shown = letterbox(size());
    const float zoom = shown.size.height / m_frameSize.height;
    const Vec2 topLeft = shown.origin + Vec2{area.left(), area.top()} * zoom;
    const glm::ivec4 box{topLeft.x, size().height - topLeft.y, area.size.width * zoom, area.size.height * zoom};
    return {box[0], box[1], box[2], box[3]};
}

bool Window::tell(const std::string& title, const std::string& text) {
    return showBox(m_window.get(), title, text, {kConfirmButton}).has_value();
}

std::optional<bool> Window::confirm(const std::string& title, const std::string& text) {
    return showBox(m_window.get(), title, text, {kConfirmButton, kCancelButton});
}
