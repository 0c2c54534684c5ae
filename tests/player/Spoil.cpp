/*
 * Produces damaged and complete server replies for testing the client. `spoiled` handles the crude
 * kinds of damage itself and leaves changes of single values to `ValueSpoiler`, which walks the
 * parsed reply recursively. The method and the result are saved before that and put back
 * afterwards, so the damage lies in the data and not in the envelope. `fullReply` builds a
 * well-filled success that can serve as input.
 */
#include "tests/player/Spoil.h"

#include <random>
#include <sstream>

#include <json/json.h>

#include "client/Classes/Net/ExcepNO.h"
#include "client/KelData/Network/ResponseData.h"

namespace {

// Text that does not parse gives a null value, so callers need only check the type they hope for.
Json::Value parsed(const std::string& text) {
    Json::Value value;
    std::istringstream in{text};
    return Json::parseFromStream(Json::CharReaderBuilder{}, in, &value, nullptr) ? value : Json::Value{};
}

std::string written(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

bool isNumberList(const std::string& text) {
    return !text.empty() && text.find_first_not_of("-0123456789,") == std::string::npos;
}

/// Changes the values of a reply and keeps its shape, also of the JSON and the lists that its texts hold.
class ValueSpoiler {
public:
    // The variant seeds the generator, so the same reply, spoil and variant give the same damage
    // again.
    ValueSpoiler(Spoil spoil, unsigned variant) : m_spoil{spoil}, m_takesAll{variant == 0}, m_random{variant} {}

    void change(Json::Value& value) {
        if (value.isArray() || value.isObject()) {
            for (Json::Value& member : value) change(member);
        } else if (Json::Value inner = parsed(value.asString()); inner.isArray() || inner.isObject()) {
            // JSON held in a text is changed inside and then written back as a text, so the outer
            // field keeps its type.
            change(inner);
            value = written(inner);
        } else if (m_spoil == Spoil::WrongTypes) {
            if (takes()) value = wrongType();
        } else if (value.isNumeric()) {
            // Parsed so that a JSON number stays a number; numbers held in texts go through the
            // list branch and stay texts.
            if (takes()) value = parsed(number());
        } else if (isNumberList(value.asString())) {
            value = changedList(value.asString());
        }
    }

private:
    bool takes() { return m_takesAll || m_random() % 3 == 0; }

    const char* number() {
        constexpr const char* kHuge[] = {"2147483647", "4294967295", "2000000000", "70000"};
        constexpr const char* kNegative[] = {"-1", "-2147483648"};
        if (m_spoil == Spoil::Zero) return "0";
        return m_spoil == Spoil::Huge ? kHuge[m_random() % std::size(kHuge)] : kNegative[m_random() % 2];
    }

    Json::Value wrongType() {
        constexpr const char* kValues[] = {"null", "true", "1.5e300", "[1,[]]", R"({"a":{}})", R"("%s<\\u")"};
        return parsed(kValues[m_random() % std::size(kValues)]);
    }

    std::string changedList(const std::string& list) {
        std::string result;
        std::istringstream in{list};
        for (std::string entry; std::getline(in, entry, ',');) {
            if (!result.empty()) result += ',';
            // Each entry is decided on its own: with `Zero` and variant 0, "1,2,3" becomes
            // "0,0,0", while other variants may leave some entries as they were.
            result += takes() ? number() : entry;
        }
        return result;
    }

    Spoil m_spoil;
    bool m_takesAll;
    std::mt19937 m_random;
};

}  // namespace

std::string spoiled(const std::string& reply, Spoil spoil, unsigned variant) {
    if (spoil == Spoil::Empty) return "";
    // The byte 0xff never occurs in valid UTF-8, and the reply is cut in half, so ten bytes leave
    // five after the tag.
    if (spoil == Spoil::NotJson) return "<html>\xff" + reply.substr(0, reply.size() / 2);

    Json::Value fields = parsed(reply);
    // A reply that is not a JSON object has no fields to change and goes back untouched.
    if (!fields.isObject()) return reply;
    const Json::Value method = fields["method"];
    const Json::Value result = fields["result"];
    if (spoil == Spoil::Refused) {
        // A refusal keeps none of the data; only the method and an error code are set below.
        fields.clear();
    } else {
        ValueSpoiler{spoil, variant}.change(fields);
    }
    fields["method"] = method;
    fields["result"] = spoil == Spoil::Refused ? Json::Value{std::to_string(EXCEP_NO_DATA)} : result;
    return written(fields);
}

std::string fullReply(CgiRequestMothed method) {
    Json::Value fields;
    fields["method"] = std::to_string(method);
    fields["result"] = "0";
    // Fields count from 1, giving "param1", "str1" and "data1" up to `kFieldCount`. The three
    // kinds cover a number, a list and JSON inside a text.
    for (int field = 1; field <= ResponseData::kFieldCount; ++field) {
        const std::string number = std::to_string(field);
        fields["param" + number] = "1";
        fields["str" + number] = "1,2,3,4,5,6";
        fields["data" + number] = R"({"1":["1","2","3","4"],"n":"4"})";
    }
    return written(fields);
}

void PrintTo(Spoil spoil, std::ostream* out) {
    // Indexed by the enum's value, so the names must stay in the order of `Spoil`.
    constexpr const char* kNames[] = {"Refused", "Empty", "NotJson", "WrongTypes", "Huge", "Negative", "Zero"};
    *out << kNames[static_cast<int>(spoil)];
}
