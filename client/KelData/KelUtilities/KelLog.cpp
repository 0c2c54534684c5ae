/*
 * Logs a message under a heading with the caller's place, which the default argument captures
 * where KEL_LOG is expanded.
 */
#include "client/KelData/KelUtilities/KelLog.h"

#include <string_view>

void KelUtilities::logEntry(const std::string& message, std::source_location where) {
    constexpr std::string_view kRoot = "client/";
    std::string path = where.file_name();
    // "/src/client/KelData/A.cpp" becomes "KelData/A.cpp"; a path without the root stays whole.
    if (const auto root = path.rfind(kRoot); root != std::string::npos) path.erase(0, root + kRoot.size());

    engine::log::info("============ %s | %d ============", path.c_str(), static_cast<int>(where.line()));
    engine::log::info("%s", message.c_str());
}
