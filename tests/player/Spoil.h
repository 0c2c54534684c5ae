#pragma once

#include <ostream>
#include <string>

#include "client/KelData/Network/MapMethods.h"

/// What a broken or hostile server makes of a reply.
enum class Spoil { Refused, Empty, NotJson, WrongTypes, Huge, Negative, Zero };

inline constexpr Spoil kAllSpoils[] = {Spoil::Refused, Spoil::Empty,    Spoil::NotJson, Spoil::WrongTypes,
                                       Spoil::Huge,    Spoil::Negative, Spoil::Zero};

/// `variant` picks which of the reply's values are changed, at any depth: 0 takes all, and others about a third.
std::string spoiled(const std::string& reply, Spoil spoil, unsigned variant = 0);

/// A success for that method in which every field holds something of its usual shape.
std::string fullReply(CgiRequestMothed method);

void PrintTo(Spoil spoil, std::ostream* out);
