/*
 * Keeps the chat of a game server in the records its roles share. Lines from players and from the
 * system both go through `post`, which numbers them and drops the oldest. Clients poll with the
 * last id they have seen and get what came after it. The time of a role's last line is kept with
 * the role itself.
 */
#include <json/value.h>

#include "server/features/Handlers.h"

namespace server {
namespace {

constexpr Table kMessages{.name = "chat", .columns = "id channel sender vip name= content="};
constexpr Table kLastSpoken{.name = "last_spoken", .columns = "role_id time"};

enum Channel : Int { kWorld = 1, kSystem = 2 };

constexpr std::size_t kMessagesKept = 50;
// Bytes, not characters: Chinese text at three bytes each gets 60 characters.
constexpr std::size_t kLongestLineBytes = 180;
constexpr Int kSecondsBetweenLines = 3;
constexpr Int kSpeakingLevel = 10;

// Trims to 49 so that the new message makes 50. The ids go on from the newest one kept, so they
// keep rising while old messages vanish. Sender, VIP level and name are left to the caller.
Record& post(Records& realm, Channel channel, const std::string& content) {
    realm.keepLast(kMessages, kMessagesKept - 1);
    const std::vector<Record*> earlier = realm.records(kMessages);
    const Int id = earlier.empty() ? 1 : earlier.back()->key() + 1;
    return realm.record(kMessages, id).set("channel", channel).setText("content", content);
}

Json::Value wireForm(const Record& message) {
    Json::Value json;
    json["msgid"] = message.text("id");
    json["channelid"] = message.text("channel");
    json["fromviplv"] = message.text("vip");
    json["fromname"] = escaped(message.text("name"));
    json["fromid"] = message.text("sender");
    json["toname"] = "";
    json["toid"] = "0";
    json["content"] = escaped(message.text("content"));
    return json;
}

}  // namespace

Reply getChatList(Role& role, const Request& request) {
    // A client that names no message gets all that are kept.
    const Int lastSeen = request.paramOr(1, 0);
    Json::Value chat;
    Json::Value& list = chat["msglist"] = Json::arrayValue;
    for (const Record* message : role.realm().records(kMessages)) {
        if (message->key() > lastSeen) list.append(wireForm(*message));
    }
    return Reply{}.str(1, jsonText(chat));
}

Reply sendChat(Role& role, const Request& request) {
    const Json::Value line = parseJson(request.str(1));
    require(line.isObject() && line["content"].isString(), Error::BadParameter);
    const std::string content = line["content"].asString();
    require(!content.empty() && isUtf8(content), Error::BadParameter);
    require(content.size() <= kLongestLineBytes, Error::ChatTooLong);
    require(role.level() >= kSpeakingLevel, Error::ChatNeedsLevel);

    Record& last = role.record(kLastSpoken);
    // After a line at second 100, the next is accepted from 103 on.
    require(role.now() >= last["time"] + kSecondsBetweenLines, Error::ChatTooSoon);
    last.set("time", role.now());

    post(role.realm(), kWorld, content)
        .set("sender", role.id())
        .set("vip", vipLevel(role))
        .setText("name", role.name());
    return {};
}

void greetNewRole(Role& role) {
    // Without the name, since clients take the system's lines as markup.
    post(role.realm(), kSystem, "又一位少侠踏入了江湖。");
}

}  // namespace server
