/*
 * Builds the rich text of one chat line by joining coloured prefixes for channel, VIP level and
 * sender in front of the content. Each prefix helper returns an empty string where its part does
 * not apply, so getMsgHtml() can join the results without testing the channel again.
 */
#include "client/Classes/Scenes/MainScene/ChatLine.h"

#include "client/Classes/DataStructs/RoleData.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "engine/core/Log.h"
#include "engine/gui/RichText.h"

using namespace engine;
using KelUtilities::netStrToUTF8;

namespace {

// Escapes the text itself, so callers pass it decoded but not yet escaped; escaping it twice would
// show the escape codes.
std::string colored(const char* color, const std::string& text) {
    return format("<font face=\"%s\" color=\"%s\">%s</font>", kChatFont, color, RichText::escape(text).c_str());
}

std::string getMsgHtmlType(const std::string& channelId) {
    if (channelId == kWorldChannel) return colored("#FFFFFF", "[世界]");
    if (channelId == kSystemChannel) return colored("#FF0000", "[系统]");
    return {};
}

// Level "3" in the world channel gives 『VIP3』, while level "0" gives nothing.
std::string getMsgHtmlVip(const std::string& channelId, const std::string& vipLevel) {
    if (channelId != kWorldChannel || vipLevel == "0") return {};
    return colored("#CC0000", "『") + colored("#FF6600", "V") + colored("#FF9900", "I") + colored("#FF9900", "P") +
           colored("#00FF00", vipLevel) + colored("#6565FF", "』");
}

std::string getMsgHtmlName(const std::string& channelId, const std::string& fromId, const std::string& name) {
    if (channelId != kWorldChannel) return {};
    // The player's own name is green, other names are yellow.
    return colored(fromId == std::to_string(getRoleID()) ? "#00FF00" : "#FFFF00", "【" + name + "】");
}

}  // namespace

std::string getMsgHtml(const Msglist& message) {
    const std::string& channel = message.channelid;
    // Decoding comes before escaping, so that markup revealed by the decoding is escaped too.
    const std::string content = netStrToUTF8(message.content);
    return "<p style=\"text-align: left; line-height: 20px; margin: 0px; padding: 0px\">" + getMsgHtmlType(channel) +
           getMsgHtmlVip(channel, message.fromviplv) +
           getMsgHtmlName(channel, message.fromid, netStrToUTF8(message.fromname)) +
           (channel == kSystemChannel ? content : RichText::escape(content)) + "</p>";
}
