/*
 * Takes a client from an account name to a role on one of the game servers. getSid issues a sid
 * for the account, and loginGame exchanges that sid for a token, so the sid has to come first.
 * Between them the client can list the servers and pick one with loginServ, which hands the choice
 * to enterServer. The role is then looked up or created by account name and server together.
 */
#include <algorithm>

#include "server/features/Handlers.h"
#include "server/features/Lifecycle.h"

namespace server {
namespace {

struct GameServer {
    Int id;
    const char* name;
};

// The ids that gameServer accepts, in the order in which getServList sends them. The announcement
// below spells out the second server's name by itself, so a new name has to be changed in both
// places.
constexpr GameServer kGameServers[] = {{1, "一区 烟雨江南"}, {kNewestServer, "二区 大漠孤烟"}};
constexpr Int kServerOpen = 1;

// This limit and the next are compared with characterCount, not with the size of the string in
// bytes.
constexpr Int kLongestAccount = 64;
constexpr Int kLongestRoleName = 8;
constexpr int kServersPerRequest = 10;

// The numbers are sent to the client as they stand.
enum class Creation { Done = 0, NameTaken = 1 };

constexpr const char* kLoginAnnouncement =
    "<font face='F1' color='#ffd894'>少侠，江湖路远，别来无恙</font><br/><br/>"
    "<font face='F2' "
    "color='#f0e6d2'>二区「大漠孤烟」已经开启。结交门客，驯养神兽，锻造神兵，闯出你自己的名号。</font><br/><br/>"
    "<font face='F1' color='#ffd894'>初入江湖</font><br/>"
    "<font face='F2' color='#f0e6d2'>一、跟随主线任务前行，各项功能会随等级逐一开放。<br/>"
    "二、前七日每天登录都有厚礼，在线越久，宝箱越多。<br/>"
    "三、各类次数每日零点重置。</font><br/><br/>"
    "<font face='F1' color='#ffd894'>先睹为快</font><br/>"
    "<font face='F2' color='#8efebb'>以账号 demo 登录，即可试玩一名六十级的侠客。</font>";

const GameServer& gameServer(Int id) {
    const GameServer* found = std::ranges::find(kGameServers, id, &GameServer::id);
    require(found != std::end(kGameServers), Error::NoData);
    return *found;
}

/// Not blank, and free of control characters.
bool isReadable(std::string_view text) {
    // The byte is taken as unsigned because the bytes of Chinese characters can be negative as
    // plain char, and would then pass for control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7f; };
    // An empty text fails here too, as there is nothing but blanks to find in it.
    return text.find_first_not_of(' ') != text.npos && std::ranges::none_of(text, isControl);
}

/// "major.minor.serial"
bool isVersion(std::string text) {
    // Turns the dots into commas for parseList: "1.2.3" gives three numbers and passes, "1.2"
    // gives two and fails.
    std::ranges::replace(text, '.', ',');
    const auto numbers = parseList(text);
    return numbers && numbers->size() == 3;
}

}  // namespace

Reply getSid(World& world, const Request& request) {
    const std::string& account = request.str(1);
    require(isReadable(account) && characterCount(account) <= kLongestAccount, Error::BadParameter);
    return Reply{}.str(1, issue(Secret::Sid, {world, account}));
}

Reply commitSid(World& world, const Request& request) {
    const Account account = holderOf(world, Secret::Sid, request.str(1));
    return Reply{}.str(1, "ok").str(2, account.name);
}

Reply getMyServList(const Account& account, const Request&) {
    return Reply{}.str(1, listText(loginHistory(account)));
}

Reply getServList(const Account&, const Request&) {
    std::vector<Int> ids;
    for (const GameServer& server : kGameServers) ids.push_back(server.id);
    return Reply{}.str(1, listText(ids));
}

Reply getServData(const Account& account, const Request& request) {
    Reply reply;
    for (int n = 1; const Int id : request.params(1, kServersPerRequest)) {
        // An unknown id fails in gameServer before any realm is touched. The entry is written anew
        // for each request, so it follows the table above and the current address.
        Record& entry = account.world.realm(gameServer(id).id).record(kServerListTable);
        entry.set("serv_state", kServerOpen).setText("serv_name", gameServer(id).name);
        reply.record(n++, entry.setText("net_address", account.world.url()));
    }
    return reply;
}

Reply getLoginAnnounce(const Account&, const Request&) {
    return Reply{}.str(1, escaped(kLoginAnnouncement));
}

Reply loginServ(const Account& account, const Request& request) {
    enterServer({account.world, account.name, gameServer(request.param(1)).id}, request.str(2));
    return {};
}

Reply loginGame(World& world, const Request& request) {
    const Account account = holderOf(world, Secret::Sid, request.str(3));
    // The sid alone does not do: the account named in the request must be its holder.
    require(account.name == request.str(1), Error::IllegalUser);
    require(isVersion(request.str(2)), Error::BadVersion);
    // The demo role is made only while the account has none on this server, so later sign-ins find
    // the same role.
    if (account.name == kDemoAccount && !world.findRole(account.name, account.server)) createDemoRole(account);
    return Reply{}.str(1, issue(Secret::Token, account));
}

Reply getRoleList(const Account& account, const Request&) {
    const Role* role = account.world.findRole(account.name, account.server);
    // 0 tells the client that it has to create a role first.
    return Reply{}.params(role ? role->id() : 0);
}

Reply createOwnRole(const Account& account, const Request& request) {
    const std::string& name = request.str(1);
    require(isReadable(name), Error::BadParameter);
    require(characterCount(name) <= kLongestRoleName, Error::OutOfRange);
    // Looked up before the name is checked, since on a repeated request the name may count as
    // taken by this very role.
    if (Role* existing = account.world.findRole(account.name, account.server)) {
        // The same name again is the client repeating a request whose reply was lost.
        require(existing->name() == name, Error::IllegalUser);
    } else if (account.world.isNameTaken(account.server, name)) {
        // An ordinary reply and not an error; no role has been created.
        return Reply{}.params(Creation::NameTaken);
    } else {
        createRole(account, request.param(1), name);
    }
    return Reply{}.params(Creation::Done);
}

}  // namespace server
