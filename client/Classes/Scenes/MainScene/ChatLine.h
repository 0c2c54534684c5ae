#pragma once

#include <string>

#include "client/Classes/Scenes/MainScene/HubRecords.h"

inline constexpr char kChatFont[] = "ChatFont";
inline constexpr char kWorldChannel[] = "1";
inline constexpr char kSystemChannel[] = "2";

/// A message as one paragraph of rich text. Only the system's own messages may bring markup along.
std::string getMsgHtml(const Msglist& message);
