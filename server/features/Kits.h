#pragma once

#include "server/core/Role.h"

// What roles start with.
namespace server {

void giveStarterKit(Role& role);
void giveDemoKit(Role& role);
void sendDemoMail(Role& role);

}  // namespace server
