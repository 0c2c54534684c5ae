#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

/// Base of the records that are read from and written to JSON. A record is a plain value that names its fields:
///
///     struct Ladder : CJsonObjectBase {
///         int rank = 0;
///         std::vector<Rival> rivals;
///
///         void SetPropertys() override {
///             SetProperty("rank", rank);
///             SetProperty("rivals", rivals);
///         }
///     };
///
/// The fields are asked for at each parse or write and never remembered, so a copy shares nothing with its source.
class CJsonObjectBase {
public:
    CJsonObjectBase() = default;
    CJsonObjectBase(const CJsonObjectBase&) = default;
    CJsonObjectBase& operator=(const CJsonObjectBase&) = default;
    virtual ~CJsonObjectBase() = default;

    /// False, with nothing changed, unless the text is a JSON object or null. A member that is missing or of the wrong
    /// kind zeroes a number or a text and leaves a nested record or an array alone. Arrays are appended to.
    bool DeSerialize(std::string_view json);
    bool deSerialize(std::string_view json) { return DeSerialize(json); }
    bool deserialize(std::string_view json) { return DeSerialize(json); }

    /// Compact, with sorted keys and a line feed at the end. An empty array is written as null.
    std::string Serialize() const;
    std::string serialize() const { return Serialize(); }

    /// The successful parses since the last `Serialize`.
    int getSucceedCount() const { return m_succeedCount; }

    /// Any JSON value, in the form of `Serialize`.
    static std::string JsonValueToString(const Json::Value& value);
    /// Any JSON value, comments allowed; nothing for a text that is not JSON.
    static std::optional<Json::Value> parse(std::string_view json);

protected:
    /// Calls `SetProperty` once for each field.
    virtual void SetPropertys() = 0;

    /// The field is a `bool`, a 32-bit or 64-bit integer, a `std::string`, a record, or a vector or list of those.
    template <class T>
    void SetProperty(std::string key, T& field) {
        m_fields.push_back({std::move(key), [&field](const Json::Value& value) { read(value, field); },
                            [&field] { return write(field); }});
    }

    /// A member that is never read, and whose written value comes from `DoSpecialArraySerialize`.
    void SetSpecialArrayProperty(const std::string& key);
    virtual Json::Value DoSpecialArraySerialize(const std::string& key);

private:
    struct Field {
        std::string key;
        std::function<void(const Json::Value&)> read;
        std::function<Json::Value()> write;
    };

    template <class T>
    static constexpr bool kIsScalar = std::integral<T> || std::same_as<T, std::string>;
    template <class T>
    static constexpr bool kIsRecord = std::derived_from<T, CJsonObjectBase>;

    template <class T>
    static void read(const Json::Value& value, T& field) {
        if constexpr (kIsScalar<T>) {
            field = GetData<T>(value);
        } else if constexpr (kIsRecord<T>) {
            if (value.isObject()) static_cast<CJsonObjectBase&>(field).DoDeSerialize(value);
        } else {
            if (value.isArray()) DoArrayDeSerialize(value, field);
        }
    }

    template <class T>
    static Json::Value write(T& field) {
        if constexpr (kIsScalar<T>) {
            return field;
        } else if constexpr (kIsRecord<T>) {
            return static_cast<CJsonObjectBase&>(field).DoSerialize();
        } else {
            return DoArraySerialize(field);
        }
    }

    static void DoArrayDeSerialize(const Json::Value& array, auto& elements) {
        for (const Json::Value& value : array) read(value, elements.emplace_back());
    }

    static Json::Value DoArraySerialize(auto& elements) {
        Json::Value array;
        for (auto& element : elements) array.append(write(element));
        return array;
    }

    template <class T>
    static T GetData(const Json::Value& value);

    std::vector<Field> collectFields();
    void DoDeSerialize(const Json::Value& root);
    Json::Value DoSerialize();

    /// Empty except during `collectFields`.
    std::vector<Field> m_fields;
    mutable int m_succeedCount = 0;
};
