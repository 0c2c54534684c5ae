#pragma once

#include <string>

/// The one place from which the application object and the channel SDK reach a screen.
namespace ScreenHooks {

void runLoginScreen();
/// Each of these does nothing unless its screen is the running one.
void onChannelSignedIn(const std::string& sid);
void onPaymentClosed();

}  // namespace ScreenHooks
