#pragma once

// The list of game servers, as the login server sent it.

#include <utility>
#include <vector>

/// A server's id, and the time of the account's last login there.
using ServLogin = std::pair<int, int>;

void initUservData();

/// The server to use: `pickedId` unless that is 0, else the one of the latest login, else the newest of all, else 0.
/// A history that decides is left sorted, the latest first.
int getDefaultServId(std::vector<ServLogin>& history, int pickedId);
bool graterServLoginTime(const ServLogin& a, const ServLogin& b);
