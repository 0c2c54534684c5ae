#pragma once

#include <source_location>
#include <string>

#include "engine/core/Log.h"

/// The game's log entry, in the manner of `printf`: one line that says where, then the message.
#define KEL_LOG(...) ::KelUtilities::logEntry(::engine::format(__VA_ARGS__))

namespace KelUtilities {

void logEntry(const std::string& message, std::source_location where = std::source_location::current());

}  // namespace KelUtilities
