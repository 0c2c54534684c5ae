/*
 * Builds the lookup in both directions once, from the same list that generates the enumerators, so
 * the three cannot drift apart.
 */
#include "client/KelData/Network/MapMethods.h"

const MapMethods& MapMethods::instance() {
    static const MapMethods table;
    return table;
}

MapMethods::MapMethods() {
#define METHOD(name, code) setMapMethod(#name, code);
#include "client/KelData/Network/Methods.inc"
#undef METHOD
}

void MapMethods::setMapMethod(const std::string& name, int code) {
    m_codes.emplace(name, code);
    // emplace never overwrites: if two names shared a code, the code would give back the first one
    // listed.
    m_names.emplace(code, name);
}

std::string MapMethods::GetMapMethod(int code) const {
    const auto found = m_names.find(code);
    return found == m_names.end() ? "" : found->second;
}

int MapMethods::GetMapMethod(const std::string& name) const {
    const auto found = m_codes.find(name);
    return found == m_codes.end() ? -1 : found->second;
}
