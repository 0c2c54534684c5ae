/*
 * Tests the server from outside its rules: over HTTP, across stops, kills and a second server on
 * the same folder, and down to its stored records. Requests go through libcurl where the address,
 * port or status matters, and straight to the server object elsewhere. Several tests change data,
 * then restart or undo, and read it back to see what remains.
 */
#include <csignal>
#include <thread>

#include <curl/curl.h>
#include <sys/wait.h>

#include "tests/server/Game.h"

namespace server {
namespace {

/// Empty when nobody answers with status 200.
std::optional<Answer> get(const std::string& url, const std::string& token = {}) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl{curl_easy_init(), curl_easy_cleanup};
    // The list is not copied by curl, so it has to live until the transfer is over; the holder
    // frees it on both ways out.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{
        curl_slist_append(nullptr, ("Auth-Token:" + token).c_str()), curl_slist_free_all};
    std::string body;
    // Without captures the lambda turns into the plain function pointer that curl calls. It must
    // return the number of bytes taken, as any other number aborts the transfer.
    const curl_write_callback collect = [](char* bytes, std::size_t, std::size_t count, void* text) {
        static_cast<std::string*>(text)->append(bytes, count);
        return count;
    };
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    // Makes a status of 400 or more count as a failed transfer, so its body is never parsed as an
    // answer.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
    return Answer{parseJson(body)};
}

TEST(LocalServer, TypedTextSurvivesTheUrl) {
    Game game;
    const std::string login = game.server().url() + "multi?method=";
    // Question marks and equals signs stand raw inside the value and must not split it. The
    // escapes are decoded once only: %25u0041 becomes %u0041 and not a letter.
    const std::string sid = get(login + "WZSDKGetSid&str1=侠?a=b=?{\"%26%20%25%2B%23%25u0041").value().str(1);
    EXPECT_EQ(get(login + "CommitUcSid&str1=" + sid + "&str4=").value().str(2), "侠?a=b=?{\"& %+#%u0041");
}

TEST(LocalServer, AnswersEverythingWithAnEnvelope) {
    Game game;
    const std::string url = game.server().url();
    EXPECT_EQ(get(url + "?method=GetRoleList", game.token()).value().param(1), game.roleId());
    // An unknown path, a malformed query and a very long one must each still get a reply with a
    // result code, not an HTTP error.
    for (const std::string& target : {std::string{"any/path"}, std::string{"?a?b?c"}, "?" + std::string(20000, 'x')}) {
        EXPECT_EQ(get(url + target).value().result(), 10000);
    }
}

TEST(LocalServer, ComesBackOnItsPortAndSharesItWithNobody) {
    Game game;
    const std::string request = game.server().url() + "?method=GetRoleInfo";
    game.server().stop();
    EXPECT_FALSE(get(request));
    game.server().start();
    // The address is the one from before the stop, and the token still holds, so a client need not
    // sign in again.
    EXPECT_EQ(get(request, game.token()).value().result(), 0);

    auto options = game.options();
    // The port follows the last colon, and the conversion stops at the first character that is no
    // digit.
    options.port = std::stoi(request.substr(request.rfind(':') + 1));
    EXPECT_THROW(LocalServer{options}, std::runtime_error);
}

TEST(LocalServer, ARefusalUndoesAllThatCameBeforeIt) {
    Game game;
    // The bag is compared along with the role's records, since the action below changes both.
    const auto snapshot = [](Role& role) { return std::pair{role.snapshot(), bagCells(role)}; };
    const auto before = game.role(snapshot);
    EXPECT_THROW(game.role([](Role& role) {
        takeItem(role, bagCells(role).front().id);
        addPartner(role, 1);
        // The role cannot pay this much, and the payment comes last so that the item and the
        // partner have already changed when it fails.
        pay(role, Money::Gold, 1'000'000);
    }),
                 std::runtime_error);
    EXPECT_EQ(game.role(snapshot), before);
}

TEST(LocalServer, TwoServersOnOneFolderLoseNoChange) {
    constexpr Int kGainsEach = 40;
    Game game;
    // Uses the same folder, data and clock as the game's own server, while both stay open.
    LocalServer second{game.options()};
    const auto earn = [](LocalServer& server) {
        for (Int i = 0; i < kGainsEach; ++i) {
            // Each point is a separate change, which gives the two servers many chances to meet:
            // 40 + 40 must come to 80.
            server.withRole(Game::kAccount, [](Role& role) { gain(role, Money::Points, 1); });
        }
    };
    std::thread other{earn, std::ref(second)};
    earn(game.server());
    // The other thread must be done before the sum is read.
    other.join();
    EXPECT_EQ(game.money(Money::Points), 2 * kGainsEach);
}

TEST(LocalServer, AConfirmedChangeSurvivesAKill) {
    Game game;
    game.signIn("other");
    // The shell prints its process id and then becomes the server through exec, which keeps that
    // id, so the kill hits the server itself.
    const std::string command = "echo $$; exec '" + (buildFolder() / "bin/tarvolin-server").string() +
                                "' --port 0 --data-dir '" + game.options().dataDir.string() + "'";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{popen(command.c_str(), "r"), pclose};
    int process = 0;
    std::array<char, 64> url{};
    // Waits until the server has printed its address. At most 63 characters are read, which leaves
    // room for the closing zero.
    ASSERT_EQ(std::fscanf(output.get(), "%d %63s", &process, url.data()), 2);

    const auto created = get(std::string{url.data()} + "?method=CreateRole&param1=2&str1=不倒翁", game.token());
    // Killed as soon as the answer is in, so nothing that would be saved at an orderly end can
    // help.
    kill(process, SIGKILL);
    // Released so that the holder does not close the pipe a second time; the status shows that the
    // process died by a signal.
    EXPECT_TRUE(WIFSIGNALED(pclose(output.release())));
    // Looked at only after the process has ended, so a missing answer leaves no server running.
    EXPECT_EQ(created.value().result(), 0);

    game.restart();
    EXPECT_EQ(game.ask("GetRoleInfo").record(1).back(), escaped("不倒翁"));
}

TEST(Records, AFeaturesTableKeepsItsRowsAndMayGrow) {
    static constexpr Table kFirst{.name = "test", .columns = "key count"};
    // Puts a new column with a default in the middle and another at the end, so stored values have
    // to be found by column name and not by place.
    static constexpr Table kLater{.name = "test", .columns = "key price=7 count role_id"};
    static constexpr Table kToday{.name = "today", .columns = "role_id count", .daily = true};
    Game game;
    game.role([](Role& role) {
        role.record(kFirst, 5).add("count", 3);
        // The realm keeps its own record under the same table and key, so its 4 must not mix with
        // the role's 3.
        role.realm().record(kFirst, 5).add("count", 4);
        role.record(kToday).add("count", 1);
    });
    game.restart();
    game.advance(secondsToMidnight(Game::kStart) - 1);
    game.role([](Role& role) {
        // The key and count are kept, the new price takes its default of 7, and a column without a
        // default reads 0.
        EXPECT_THAT(role.record(kLater, 5).texts(), testing::ElementsAre("5", "7", "3", "0"));
        EXPECT_EQ(role.realm().record(kLater, 5)["count"], 4);
        EXPECT_EQ(role.record(kToday)["count"], 1);
        // A misspelled column is an error of the code and must throw, not read as 0.
        EXPECT_THROW(role.record(kLater, 5)["cuont"], std::logic_error);
    });
    // This one second crosses midnight, and the daily record starts again at 0.
    game.advance(1);
    EXPECT_EQ(game.role([](Role& role) { return role.record(kToday)["count"]; }), 0);
}

TEST(Records, TablesWithTwoKeysHaveTwoForms) {
    Game game;
    game.role([](Role& role) {
        role.record(kPlotTable, 2).set("state", 1);
        // A single record is listed under the role's id with all 5 columns, and "n" counts them.
        EXPECT_EQ(recordText(role.record(kPlotTable, 2)), R"({"10001":["10001","2","1","0","0"],"n":"5"})");
        // In a list the role's id stands outside, so each row is keyed by its plot and has 4
        // columns; the outer "n" of 1 matches the one plot listed.
        EXPECT_EQ(recordListText(role.id(), role.records(kPlotTable)),
                  R"({"10001":[{"2":["2","1","0","0"],"n":"4"}],"n":"1"})");
    });
}

}  // namespace
}  // namespace server
