#pragma once

#include <map>
#include <string>

/// The code of a game-server method. A request names the method; its reply carries the code.
enum CgiRequestMothed : int {
#define METHOD(name, code) name = code,
#include "client/KelData/Network/Methods.inc"
#undef METHOD
};

/// The process-wide table between method codes and names.
class MapMethods {
public:
    static const MapMethods& instance();

    /// The empty text for an unknown code.
    std::string GetMapMethod(int code) const;
    /// -1 for an unknown name.
    int GetMapMethod(const std::string& name) const;

private:
    MapMethods();
    void setMapMethod(const std::string& name, int code);

    std::map<std::string, int> m_codes;
    std::map<int, std::string> m_names;
};
