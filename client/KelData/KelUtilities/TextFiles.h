#pragma once

#include <string>
#include <string_view>

namespace KelUtilities {

/// The file of that name in the writable directory, else the packaged one, else the empty text.
std::string readFileToString(const std::string& name);

/// Replaces the file of that name in the writable directory. After a failure its old content is still whole.
bool writeFileFromString(const std::string& name, std::string_view text);

}  // namespace KelUtilities
