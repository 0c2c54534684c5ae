#pragma once

#include <functional>
#include <string>

namespace engine {

/// `printf` into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

namespace log {

/// An error is a fault of the program or of its assets, never of the player or the network: it fails any test.
enum class Level { Info, Error };

using Sink = std::function<void(Level, const std::string& line)>;

/// Replaces the sink, which at first prints the errors on the standard error stream. It is called on the thread that
/// logs, for one line at a time.
void setSink(Sink sink);

[[gnu::format(printf, 1, 2)]] void info(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* pattern, ...);

}  // namespace log
}  // namespace engine
