#pragma once

#include <array>

#include "client/Classes/DataStructs/GameConstants.h"

/// One value for each attribute, all 0 at first. An id that is no attribute reads 0 and is not written.
class CAttri {
public:
    unsigned getAttri(EBASEATTRI attribute) const;
    /// `Attack` and `Defence` are also added to their outer and their inner attribute.
    void setAttri(EBASEATTRI attribute, unsigned value);
    /// To that one attribute only.
    void addAttri(EBASEATTRI attribute, unsigned value);

    /// For each fighting attribute of a row of `attri_combine`; combination 0 has none.
    void setAttriByCombineType(unsigned combination, unsigned value);
    void addAttriByCombineType(unsigned combination, unsigned value);

    void reSet() { m_values = {}; }

private:
    std::array<unsigned, static_cast<int>(EBASEATTRI::Jing) + 1> m_values{};
};

/// `value` × `part` / `whole`, truncated, but at least 1 when `value` and `part` are.
int calPerCent(int value, int part, int whole = kRateUnit);
/// `value` raised by `rate`.
int calPerCentAdd(int value, int rate);

/// Truncates toward zero and keeps the low 32 bits, so that no number from the server makes the conversion undefined.
unsigned truncated(double value);
