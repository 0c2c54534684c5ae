#include "hosts/desktop/DesktopHost.h"

#include <algorithm>

#include "client/Classes/StartUp.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/KelData/Controls/UIDialog.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/Window.h"

using namespace engine;

namespace {

/// A signal to quit does not wake a wait for events, so even a minimised game looks up now and then.
constexpr int kMinimisedWaitMilliseconds = 200;

}  // namespace

DesktopHost::DesktopHost(Window& window, Size frameSize, ChannelSdk& channel) : m_window{window}, m_input{window} {
    Director::shared().setMessageBoxHandler(
        [this](const std::string& text, const std::string& title) { showMessage(title, text); });
    StartUp::onSurfaceCreated(frameSize, *this, channel);
}

DesktopHost::~DesktopHost() {
    StartUp::shutDown();
    Director::shared().setMessageBoxHandler({});
}

void DesktopHost::run() {
    Director& director = Director::shared();
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (!m_closed) director.tick();
        if (m_closed || director.hasEnded()) return;

        if (m_minimised) {
            SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
        } else {
            m_input.followFocus();
            m_window.present();
            sleepUntilNextFrame();
        }
    }
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) m_closed = true;
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
            default: break;
        }
    }
    m_input.handle(event);
}

void DesktopHost::setMinimised(bool minimised) {
    if (std::exchange(m_minimised, minimised) == minimised) return;
    minimised ? StartUp::enterBackground() : StartUp::enterForeground();
}

void DesktopHost::sleepUntilNextFrame() {
    using namespace std::chrono;
    const double now = Clock::shared().now();
    m_nextFrame = std::max(m_nextFrame + Director::shared().animationInterval(), now);
    Clock::shared().sleep(round<microseconds>(duration<double>{m_nextFrame - now}));
}

// On X11, SDL draws a message box with the display's bitmap fonts, which many systems lack (packages.txt brings
// them); the game's own dialogs then stand in.

void DesktopHost::showMessage(const std::string& title, const std::string& text) {
    if (!m_window.tell(title, text) && Director::shared().runningScene()) dlgConfirm(text, title);
}

void DesktopHost::showTipDialog(const std::string& title, const std::string& text) {
    if (!m_question.expired()) return;
    if (const auto confirmed = m_window.confirm(title, text)) {
        if (*confirmed) exitApp();
        return;
    }
    const Ref<UIDialog> dialog = dlgDoOrCancel(text);
    dialog->addOkReleaseEvent(exitApp);
    m_question = dialog->lifetime();
}
