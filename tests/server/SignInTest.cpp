/*
 * Follows an account from its sid over the server list and the game login to a role and its
 * downloaded data. A sid proves the account in the requests before LoginGame; the token from
 * LoginGame must then be stored in game.token() before role requests work. The other tests try
 * names, foreign ids, wrong secrets and malformed parameters, and compare the downloaded records
 * with the columns and contents expected.
 */
#include <fstream>

#include "tests/server/Game.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(SignIn, TheRoadLeadsFromAnAccountToANewRole) {
    Game game;
    // The name mixes Chinese characters, a space and an ampersand, so it has to pass through every
    // step of the sign-in unchanged.
    const std::string account = "少侠 &1";
    const std::string sid = game.ask("WZSDKGetSid", {account}).str(1);
    EXPECT_EQ(game.ask("CommitUcSid", {sid}).str(2), account);
    EXPECT_EQ(game.ask("GetMyServList", {account, sid}).str(1), "");
    EXPECT_EQ(game.ask("GetServList", {account, sid}).str(1), "1,2");
    const Answer servers = game.ask("GetServData", {1, 2, account, sid});
    EXPECT_EQ(servers.record(2).at(0), "2");
    EXPECT_EQ(servers.record(2).at(3), escaped(game.server().url()));
    // The announcement may consist of nothing but four-digit Unicode escapes.
    EXPECT_THAT(game.ask("GetLoginAnnounce", {account, sid}).str(1), testing::MatchesRegex(R"((\\u[0-9a-f]{4})+)"));

    game.ask("LoginServ", {1, account, sid});
    // The list was empty before LoginServ, which records the server together with the time of the
    // login.
    EXPECT_EQ(game.ask("GetMyServList", {account, sid}).str(1), numbered("1,", Game::kStart));
    game.token() = game.ask("LoginGame", {account, "1.2.3", sid, ""}).str(1);
    EXPECT_EQ(game.ask("GetRoleList").param(1), 0);
    EXPECT_EQ(game.refusal("GetRoleInfo"), Error::NoRoleInfo);

    // CreateRole reports 0 for a new role and, as the next test shows, 1 for a name already in
    // use.
    EXPECT_EQ(game.ask("CreateRole", {4, "侠A😀"}).param(1), 0);
    const auto role = game.ask("GetRoleInfo").record(1);
    ASSERT_THAT(role, SizeIs(29));
    EXPECT_EQ(role[0], std::to_string(game.ask("GetRoleList").param(1)));
    EXPECT_EQ(role[23], "4");
    // Even the plain letter is escaped. The emoji lies beyond 16 bits and becomes a surrogate
    // pair, so three characters give four escapes.
    EXPECT_EQ(role[28], R"(\u4fa0\u0041\ud83d\ude00)");

    game.signIn(account, 2);
    EXPECT_EQ(game.ask("GetRoleList").param(1), 0) << "each game server has roles of its own";
}

TEST(SignIn, ARoleNeedsAFreeNameOfAtMostEightCharacters) {
    Game game;
    game.signIn("other");
    // Nine characters are one too many.
    EXPECT_EQ(game.refusal("CreateRole", {1, "一二三四五六七八九"}), Error::OutOfRange);
    // These are an empty name, a blank one, one with a control character and a byte that is not
    // valid UTF-8.
    for (const char* name : {"", "  ", "a\nb", "\xff"}) {
        EXPECT_EQ(game.refusal("CreateRole", {1, name}), Error::BadParameter);
    }
    EXPECT_EQ(game.refusal("CreateRole", {5, "无门无派"}), Error::BadParameter);
    EXPECT_EQ(game.ask("CreateRole", {1, "试剑人"}).param(1), 1);

    // This name has exactly eight characters, the longest length allowed, and its quote and
    // comment signs must be kept as plain text.
    EXPECT_EQ(game.ask("CreateRole", {1, "'); --五六"}).param(1), 0);
    // Repeating the request gives the same answer as before, but a different name would mean a
    // second role for the account and is refused.
    EXPECT_EQ(game.ask("CreateRole", {1, "'); --五六"}).param(1), 0) << "a repeated request";
    EXPECT_EQ(game.refusal("CreateRole", {1, "第二个"}), Error::IllegalUser);
}

TEST(SignIn, SecretsOpenOnlyWhatIsTheirHolders) {
    Game game;
    const Int roleId = game.roleId();
    const Int piece = game.role([](Role& role) { return wornEquipment(role).front(); });
    const Int partnerId = game.role([](Role& role) { return addPartner(role, 1).key(); });
    const std::string sid = game.ask("WZSDKGetSid", {"thief"}).str(1);

    EXPECT_EQ(game.refusal("CommitUcSid", {"made up"}), Error::IllegalUser);
    EXPECT_EQ(game.refusal("GetServList", {Game::kAccount, sid}), Error::IllegalUser);
    EXPECT_EQ(game.refusal("LoginGame", {Game::kAccount, "1.0.0", sid, ""}), Error::IllegalUser);
    EXPECT_EQ(game.refusal("LoginGame", {"thief", "new", sid, ""}), Error::BadVersion);
    // A sid is no session token: it fails in the same way as an empty one.
    for (const std::string& token : {std::string{}, sid}) {
        game.token() = token;
        EXPECT_EQ(game.refusal("GetRoleInfo"), Error::SessionLost);
    }

    // The second account gets a role of its own, so that the refusals below come from ownership
    // and not from a missing role.
    game.server().createRole("thief", 1, "梁上君");
    game.signIn("thief");
    EXPECT_EQ(game.refusal("GetRoleSkills", {roleId}), Error::IllegalUser);
    EXPECT_EQ(game.refusal("GetEquipInfo", {piece}), Error::NoEquipment);
    EXPECT_EQ(game.refusal("GetPartners", {1, partnerId}), Error::NoPartner);

    // Sid and token have both been issued by now, and neither may appear in readable form in the
    // stored files.
    for (const auto& entry : std::filesystem::directory_iterator{game.options().dataDir}) {
        std::ifstream file{entry.path()};
        const std::string bytes{std::istreambuf_iterator<char>{file}, {}};
        EXPECT_TRUE(bytes.find(sid) == bytes.npos && bytes.find(game.token()) == bytes.npos) << entry.path();
    }
}

TEST(SignIn, MalformedRequestsAreRefused) {
    Game game;
    EXPECT_EQ(game.refusal("NoSuchMethod"), Error::UnknownMethod);
    // The page is missing, negative, zero or beyond the fifth. The last value is 2^32, which would
    // turn into 0 if it were cut to 32 bits.
    for (const Arguments& arguments : {Arguments{1}, {1, -1}, {1, 0}, {1, 6}, {1, 4294967296}}) {
        EXPECT_EQ(game.refusal("GetBackPack", arguments), Error::BadParameter);
    }
    // The first parameter announces two partners, but no ids follow.
    EXPECT_EQ(game.refusal("GetPartners", {2}), Error::BadParameter);
    // The request is built by hand to put text where a number belongs, and the complete reply is
    // compared.
    EXPECT_EQ(game.server().answer(Request{{{"method", "GetBackPack"}, {"param2", "1 OR 1"}}, game.token()}),
              R"({"method":"21001","result":"12"})");
}

TEST(UserData, ANewRoleHasEveryRecordOfTheDownload) {
    const std::pair<const char*, int> columnsByMethod[] = {
        {"GetRoleInfo", 29},    {"GetMTaskList", 5},    {"GetRoleSkills", 7},   {"GetRoleDressEqeuip", 9},
        {"GetPartnerList", 14}, {"GetAnimalList", 19},  {"GetRoleVipInfo", 25}, {"Get7DayGiftInfo", 10},
        {"GetMaidInfo", 14},    {"GetMeridiansInfo", 9}};
    // Roles of all four jobs are checked, each in a fresh game, since the starting records must be
    // complete whatever the job.
    for (const Int job : {1, 2, 3, 4}) {
        Game game{job};
        const std::string id = std::to_string(game.roleId());
        for (const auto& [method, columns] : columnsByMethod) {
            const Answer answer = game.ask(method);
            // The data holds the record under the role's id and, beside it, the number of columns
            // as text.
            EXPECT_THAT(answer.data(1).getMemberNames(), ElementsAre(id, "n")) << method;
            EXPECT_EQ(answer.data(1)["n"], std::to_string(columns)) << method;
            EXPECT_THAT(answer.record(1), SizeIs(columns)) << method;
        }
    }
}

TEST(UserData, TheDemoRoleDownloadsWhole) {
    Game game;
    game.signIn("demo");
    EXPECT_EQ(game.ask("GetRoleInfo").record(1).at(1), "60");

    Items cells;
    for (const Int page : {1, 2, 3, 4, 5}) {
        const Json::Value bag = game.ask("GetBackPack", {1, page}).data(1);
        for (const Json::Value& entry : bag["items"]) {
            cells.push_back({std::stoll(entry["id"].asString()), std::stoll(entry["num"].asString())});
        }
        // Each page adds up to 25 cells. With 40 in use, the total would be 25 after the first
        // page and min(50, 40) = 40 from the second on.
        EXPECT_EQ(std::ssize(cells), std::min<Int>(25 * page, std::stoll(bag["use_capacity"].asString())));
    }
    EXPECT_GT(cells.size(), 25u);
    // Comparing with the role's own cells shows that paging neither loses, repeats nor reorders
    // anything.
    EXPECT_EQ(cells, game.role(bagCells));

    // The ids are asked for in reverse, so the second record must belong to cells[0]: answers
    // follow the request, not the bag.
    const Answer pieces = game.ask("GetEquipInfo", {cells[1].id, cells[0].id});
    EXPECT_EQ(pieces.param(2), 4);
    EXPECT_THAT(pieces.record(2), SizeIs(37));
    EXPECT_EQ(pieces.record(2).at(0), std::to_string(cells[0].id));

    const auto partners = game.role(partnerIds);
    const Answer two = game.ask("GetPartners", {2, partners.at(0), partners.at(1)});
    EXPECT_EQ(two.param(1), 2);
    EXPECT_THAT(two.record(2), SizeIs(68));
    EXPECT_EQ(game.ask("GetPartnerSkills", {partners.at(2)}).record(1).at(7), "1007,1") << "the master skill";
    EXPECT_THAT(game.ask("GetAnimals", {1, game.role(beastInWar)}).record(1), SizeIs(7));
}

}  // namespace
}  // namespace server
