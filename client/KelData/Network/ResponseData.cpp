/*
 * Binds the reply's JSON keys to members and turns its texts into numbers on request. The numbered
 * fields count from 1 outside and from 0 in the arrays.
 */
#include "client/KelData/Network/ResponseData.h"

#include "client/KelData/KelUtilities/Text.h"

using KelUtilities::StringToInt;

CgiRequestMothed ResponseData::code() const {
    return static_cast<CgiRequestMothed>(StringToInt(method));
}

int ResponseData::errorCode() const {
    return StringToInt(result);
}

int ResponseData::number(int n) const {
    return StringToInt(getParam(n));
}

void ResponseData::SetPropertys() {
    SetProperty("method", method);
    SetProperty("result", result);
    for (int index = 0; index < kFieldCount; ++index) {
        // Index 0 is bound to `param1`, `data1` and `str1`, and index 14 to `param15`, `data15`
        // and `str15`.
        const std::string n = std::to_string(index + 1);
        SetProperty("param" + n, m_params[index]);
        SetProperty("data" + n, m_data[index]);
        SetProperty("str" + n, m_strs[index]);
    }
}

const std::string& ResponseData::field(const Fields& fields, int n) {
    // The getters return references, so an invalid number needs an empty text that outlives the
    // call.
    static const std::string none;
    return n >= 1 && n <= kFieldCount ? fields[n - 1] : none;
}
