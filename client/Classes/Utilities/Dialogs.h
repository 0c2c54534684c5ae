#pragma once

#include <string>

#include "client/KelData/Controls/UIDialog.h"

// The standard dialogs. Each is on screen when it is returned, ready for its OK or after-close listener.

/// A message with an OK button. The empty title leaves the usual one.
engine::Ref<UIDialog> dlgConfirm(const std::string& text, const std::string& title = {});
/// A question with OK and Cancel.
engine::Ref<UIDialog> dlgDoOrCancel(const std::string& text);

struct LoadingOptions {
    /// For how long the wheel turns.
    float seconds = 0;
    /// Whether the dialog closes when the wheel stops.
    bool autoClose = false;
    bool closeOnTouch = false;
};

/// A turning wheel over the screen, which stays visible but takes no touches.
engine::Ref<UIDialog> dlgLoading(LoadingOptions options);
