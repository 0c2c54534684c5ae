#pragma once

// Who is signing in, as the login server knows the player. It lasts for the process.

#include <string>

inline std::string g_strAccount;
/// The channel's proof of the account.
inline std::string g_sidMySdk;
