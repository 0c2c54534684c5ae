#pragma once

#include <string>

/// The one place from which the application object and the channel SDK reach a screen.
namespace ScreenHooks {

void runLoginScreen();
/// Each of these does nothing unless its screen is the running one.
void onChannelSignedIn(const std::string& sid);
void onPaymentClosed();
/// The result of a payment that was made outside the channel.
void onPaymentResult(const std::string& payResult);

}  // namespace ScreenHooks
