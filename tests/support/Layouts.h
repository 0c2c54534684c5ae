#pragma once

#include <set>
#include <string>

/// The file names of all layouts among the packaged assets.
std::set<std::string> packagedLayouts();
