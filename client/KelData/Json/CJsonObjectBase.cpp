#include "client/KelData/Json/CJsonObjectBase.h"

#include <cstdint>
#include <memory>
#include <utility>

#include <json/json.h>

bool CJsonObjectBase::DeSerialize(std::string_view json) {
    const auto root = parse(json);
    if (!root || !(root->isObject() || root->isNull())) return false;
    ++m_succeedCount;
    DoDeSerialize(*root);
    return true;
}

std::string CJsonObjectBase::Serialize() const {
    m_succeedCount = 0;
    // One `SetPropertys` serves both directions, so it cannot be const; writing changes no field.
    return JsonValueToString(const_cast<CJsonObjectBase&>(*this).DoSerialize());
}

std::string CJsonObjectBase::JsonValueToString(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["commentStyle"] = "None";
    // Also lets the GBK bytes of the settings file through untouched.
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + '\n';
}

std::optional<Json::Value> CJsonObjectBase::parse(std::string_view json) {
    const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder{}.newCharReader()};
    try {
        Json::Value root;
        if (reader->parse(json.data(), json.data() + json.size(), &root, nullptr)) return root;
    } catch (const Json::Exception&) {
        // The reader throws at a text that is nested too deeply.
    }
    return std::nullopt;
}

void CJsonObjectBase::SetSpecialArrayProperty(const std::string& key) {
    m_fields.push_back({key, [](const Json::Value&) {}, [this, key] { return DoSpecialArraySerialize(key); }});
}

Json::Value CJsonObjectBase::DoSpecialArraySerialize(const std::string&) {
    return {};
}

template <class T>
T CJsonObjectBase::GetData(const Json::Value& value) {
    try {
        return value.as<T>();
    } catch (const Json::Exception&) {
        return {};
    }
}

template bool CJsonObjectBase::GetData(const Json::Value&);
template int CJsonObjectBase::GetData(const Json::Value&);
template unsigned CJsonObjectBase::GetData(const Json::Value&);
template std::int64_t CJsonObjectBase::GetData(const Json::Value&);
template std::uint64_t CJsonObjectBase::GetData(const Json::Value&);
template std::string CJsonObjectBase::GetData(const Json::Value&);

std::vector<CJsonObjectBase::Field> CJsonObjectBase::collectFields() {
    SetPropertys();
    return std::exchange(m_fields, {});
}

void CJsonObjectBase::DoDeSerialize(const Json::Value& root) {
    for (const Field& field : collectFields()) field.read(root[field.key]);
}

Json::Value CJsonObjectBase::DoSerialize() {
    Json::Value root;
    for (const Field& field : collectFields()) root[field.key] = field.write();
    return root;
}
