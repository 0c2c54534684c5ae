#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

/// The way that a toast crosses the middle of the window: upwards, or to the right.
enum class EScrollMsgDir { Vertical, Horizontal };

/// Toasts: short messages that glide over the running scene. Those of one scene start half a second apart.
namespace KelControls {

/// Names with the amounts by which they changed.
using PropertyLines = std::vector<std::pair<std::string, int>>;

/// The size of toasts and floating texts in this window.
float getFontSize();

/// Red, for errors and refusals.
void showExcepMsg(const std::string& text, EScrollMsgDir dir = EScrollMsgDir::Vertical);
/// Green, for successes.
void showOkMsg(const std::string& text, EScrollMsgDir dir = EScrollMsgDir::Vertical);
void showScrollingColorMsg(const std::string& text, engine::Color color, EScrollMsgDir dir = EScrollMsgDir::Vertical);
/// One toast with a row for each change; nothing for none.
void showPropertyMsg(const PropertyLines& lines, EScrollMsgDir dir = EScrollMsgDir::Vertical);

/// Drops the toasts that have not started.
void clearMsgLst();

inline void showScrollingText(const std::string& text, EScrollMsgDir dir = EScrollMsgDir::Vertical) {
    showExcepMsg(text, dir);
}
inline void showScrollingOkText(const std::string& text, EScrollMsgDir dir = EScrollMsgDir::Vertical) {
    showOkMsg(text, dir);
}
inline void showScrollingColorText(const std::string& text, engine::Color color,
                                   EScrollMsgDir dir = EScrollMsgDir::Vertical) {
    showScrollingColorMsg(text, color, dir);
}
inline void showScrollingProperty(const PropertyLines& lines, EScrollMsgDir dir = EScrollMsgDir::Vertical) {
    showPropertyMsg(lines, dir);
}

}  // namespace KelControls
