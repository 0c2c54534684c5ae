#pragma once

// The state of the sign-in road, which lasts for the process, and the steps that its screens share.

#include <string>
#include <utility>
#include <vector>

#include "client/Classes/Player/Account.h"

class ResponseData;

/// The account's servers: id, and time of the last login.
extern std::vector<std::pair<int, int>> g_myServList;
/// The server picked on the selection screen; 0 for none.
extern int g_selectedServId;

/// The server that the player is on, or is about to enter.
int currentServId();
std::string servName(int serverId);

/// Remembers the account for the next start and switches the newbie guide off.
void checkLocalUserName(const std::string& account);
/// Sends all later requests to that game server. False when it has no address.
bool refreshUrl(int serverId);
/// Sends all later requests to the login server.
void resetUrl();
std::string getVersion();
/// Forgets which stages were played last, since they may have been another role's.
void resetLastStages();

/// Stores the reply to `GetRoleList`.
void storeRoleList(const std::string& replyText);
/// Stores the role of a `GetRoleInfo` reply. False for a text that is not JSON.
bool storeRoleInfo(const std::string& replyText);
