#pragma once

#include <string_view>

#include "server/core/Role.h"

namespace server {

/// Counts a request that has succeeded towards the role's daily task, if that asks for its method.
void noteDeed(Role& role, std::string_view method);

}  // namespace server
