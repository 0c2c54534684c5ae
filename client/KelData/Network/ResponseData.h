#pragma once

#include <array>
#include <string>

#include "client/KelData/Json/CJsonObjectBase.h"
#include "client/KelData/Network/MapMethods.h"
#include "engine/core/Object.h"

/// The envelope of every reply. What its numbered fields carry depends on the method; a text that is no envelope
/// leaves them all empty.
class ResponseData : public CJsonObjectBase {
public:
    static constexpr int kFieldCount = 15;

    ResponseData() = default;
    explicit ResponseData(std::string_view text) { DeSerialize(text); }
    explicit ResponseData(const engine::String& text) : ResponseData{text.text()} {}

    /// The method that this answers; 0 for none.
    CgiRequestMothed code() const;
    bool succeeded() const { return result == "0"; }
    int errorCode() const;

    /// "param" + n, "data" + n and "str" + n; empty unless n is 1 to 15.
    const std::string& getParam(int n) const { return field(m_params, n); }
    const std::string& getParamData(int n) const { return field(m_data, n); }
    const std::string& getParamStr(int n) const { return field(m_strs, n); }
    /// "param" + n as a number.
    int number(int n) const;

    std::string method;
    std::string result;

private:
    using Fields = std::array<std::string, kFieldCount>;

    void SetPropertys() override;
    static const std::string& field(const Fields& fields, int n);

    Fields m_params;
    Fields m_data;
    Fields m_strs;
};
