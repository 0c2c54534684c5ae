#pragma once

#include <string_view>

#include <json/value.h>

namespace engine {

/// Reads an asset in the XML property-list format: a `dict` gives an object, an `array` an array. A missing or
/// malformed file is logged as an error and gives null.
Json::Value readPropertyList(std::string_view assetName);

}  // namespace engine
