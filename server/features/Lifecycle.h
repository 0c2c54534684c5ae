#pragma once

#include "server/core/Accounts.h"
#include "server/core/Role.h"

// The moments in a role's life at which every feature has its say.
namespace server {

constexpr std::string_view kDemoAccount = "demo";

/// A role that is ready to play, with its starter kit.
Role& createRole(const Account& account, Int job, const std::string& name);
/// One of level 60 that has something to show on every screen.
Role& createDemoRole(const Account& account);

/// Renews what lasts a day, unless that has been done today.
void beginDay(Role& role);

}  // namespace server
