/*
 * Runs a local server and the real client in one process and plays the client through a stage. The
 * constructors start the server before the game, since the game is given the server's address.
 * Touches on named targets pass through tapOrGiveUp, and most actions end in settle, which runs
 * frames until isIdle has held for a while. Failures are thrown, and the destructor takes an
 * exception in flight as the sign to save a picture instead of comparing client and server.
 */
#include "tests/player/Player.h"

#include <filesystem>
#include <ranges>

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Login/SignIn.h"
#include "client/Classes/StartUp.h"
#include "client/Classes/Utilities/SceneLevelManager.h"
#include "client/KelData/Controls/UIDialog.h"
#include "client/KelData/Controls/UIItemCell.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/Network/KelNetworkControl.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Keyboard.h"
#include "hosts/channel/LocalChannel.h"
#include "server/core/Text.h"
#include "tests/player/Agreement.h"
#include "tests/player/Sight.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr std::uint64_t kSeed = 1;
// settle wants more than this many idle checks in a row, so at least four.
constexpr int kQuietFrames = 3;
constexpr double kLongestSettling = 120;
constexpr double kToastSeconds = 3;
constexpr double kLogoSeconds = 2.2;

/// Ends the test, since whatever follows a missed tap only adds noise.
[[noreturn]] void giveUp(const std::string& why) {
    const BaseScene* screen = BaseScene::running();
    throw std::runtime_error{why + " (on " + (screen ? screen->layoutFile() : "no screen") + ")"};
}

void tapOrGiveUp(Stage& stage, const Node& node, const std::string& what) {
    // An empty string means that nothing is in the way; otherwise it gives the reason for the
    // message.
    if (const std::string obstacle = sight::obstacleTo(node); !obstacle.empty()) {
        giveUp("Cannot tap \"" + what + "\": " + obstacle);
    }
    stage.tap(node);
}

/// The layout of the topmost dialog that has one, of the loading panel, or else of the screen.
std::string topLayout() {
    std::string layout = BaseScene::running() ? BaseScene::running()->layoutFile() : "";
    // Later roots replace earlier ones, so the last that qualifies wins, and the screen's own
    // layout stays when none does.
    for (const Widget* root : sight::shownLayouts()) {
        const Node* holder = root->parent();
        // A root qualifies directly in a GuiLayer, or two levels below a UIDialog.
        if (dynamic_cast<const GuiLayer*>(holder) || dynamic_cast<const UIDialog*>(holder->parent())) {
            layout = root->layoutFile();
        }
    }
    // Folder and extension go, so \"BattleScene.json\" becomes \"BattleScene\".
    return std::filesystem::path{layout}.stem();
}

/// The channel stand-in, which also keeps what the game hands it.
class WatchedChannel final : public LocalChannel {
public:
    WatchedChannel(std::string account, std::vector<std::pair<std::string, std::string>>& records)
        : LocalChannel{std::move(account)}, m_records{records} {}

    void submitExtendData(const std::string& type, const std::string& json) override {
        m_records.emplace_back(type, json);
        LocalChannel::submitExtendData(type, json);
    }

private:
    // Refers to the player's list, because startGame makes a new channel each time and the records
    // have to add up over all starts.
    std::vector<std::pair<std::string, std::string>>& m_records;
};

}  // namespace

Player::Player(const Role& role, Size window) : m_stage{window} {
    startServer();
    m_server->createRole(kAccount, role.m_job, "云中客");
    // The steps run in their order, and before the game starts, so the client first meets the role
    // as arranged.
    m_server->withRole(kAccount, [&](server::Role& arranged) {
        for (const Role::Step& step : role.m_steps) step(arranged);
    });
    startGame(kAccount);
    enterGame();
}

// The constructor that this delegates to has finished by the time enterGame runs, so a throw from
// there still brings the destructor and its shutdown.
Player::Player(Demo, Size window) : Player{AtLogin{"demo"}, window} {
    enterGame();
}

Player::Player(const AtLogin& login, Size window) : m_stage{window} {
    startServer();
    startGame(login.channelAccount);
}

Player::~Player() {
    if (std::uncaught_exceptions() > 0) {
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain slashes, which would be taken for folders:
        // \"Opens/3\" becomes \"Opens-3\".
        std::ranges::replace(test, '/', '-');
        m_stage.shot("failed-" + test);
    } else if (getRoleID() != 0 && !Director::shared().hasEnded() && !m_mayDiffer.contains(kEverything)) {
        // An expectation instead of settle, which would throw, and an exception must not leave a
        // destructor. After a failure here the comparison and the shutdown still follow.
        EXPECT_TRUE(m_stage.runUntil([this] { return isIdle(); }, kLongestSettling)) << "The game is still busy";
        onServer([this](server::Role& role) { expectClientAgreesWith(role, m_mayDiffer); });
    }
    // Comes last, as the picture and the comparison need the game's state.
    StartUp::shutDown();
}

void Player::startServer(int port) {
    // The server reads the client's clock, in seconds, so skipTime moves both. Its data lies in a
    // directory of the player's, where a server started later finds it again.
    m_server = std::make_unique<server::LocalServer>(server::LocalServer::Options{
        .dataDir = m_serverData.path(),
        .gameData = files::assetDirectory() + "kel.db",
        .port = port,
        .clock = [] { return Clock::shared().wallMilliseconds() / 1000; },
        .seed = kSeed,
        .syncToDisk = false,
        .onFault = [](const std::string& fault) { log::error("server: %s", fault.c_str()); },
    });
}

void Player::startGame(const std::string& channelAccount) {
    for (const char* file : {"default.ttf", "kel.db"}) {
        const std::string copy = files::writableDirectory() + file;
        // create_symlink fails on an existing name, and a second start of the game finds the links
        // already there.
        if (!std::filesystem::exists(copy)) std::filesystem::create_symlink(files::assetDirectory() + file, copy);
    }
    // A wire outlives a restart of the game, so traffic keeps passing through it once it is there.
    KelControls::overrideServerUrl(m_wire ? m_wire->url() : m_server->url());
    m_channel = make<WatchedChannel>(channelAccount, m_channelRecords);

    // No game time passes while a request is on the wire, so a scenario runs alike on a quick machine and a busy one.
    HttpClient::shared().overrideTimeout(2min);
    Scheduler::shared().schedule({m_channel.get(), [] { HttpClient::shared().waitForTransfers(); }});

    // The player is itself the game's host, so the game's tip dialogs end up in m_hostQuestions.
    StartUp::onSurfaceCreated(Director::shared().frameSize(), *this, *m_channel);
    wait(kLogoSeconds);
}

void Player::restartGame(const AtLogin& login) {
    // Lets requests under way finish, so that nothing is cut off by quitting.
    settle();
    while (!SceneLevelManager::sharedSceneLevelManager().getCurrentSceneName().empty()) {
        SceneLevelManager::sharedSceneLevelManager().popScene();
    }
    StartUp::shutDown();
    // The process goes on, so the records of the last session have to be dropped before the next
    // one starts.
    forgetMirroredRecords();
    startGame(login.channelAccount);
}

void Player::signInAgain() {
    // account() returns a copy, which is made before the game shuts down.
    restartGame({account()});
    enterGame();
}

void Player::restartServer(const std::function<void()>& meanwhile) {
    // The address has to be read while the server exists. The client keeps using it, so the new
    // server must take the same port, which is what follows the last colon.
    const std::string url = m_server->url();
    m_server.reset();
    meanwhile();
    startServer(std::stoi(url.substr(url.rfind(':') + 1)));
}

// The pointer named through the derived struct still has BaseScene's member type, so it works on a
// screen of any class. The reply lives until the handler returns, unless the handler holds on to
// it.
void Player::deliver(BaseScene& screen, const std::string& reply) {
    // A derived class may name the handler, which is protected.
    struct Insider : BaseScene {
        using BaseScene::onProcessNetworkData;
    };
    (screen.*&Insider::onProcessNetworkData)(&screen, make<String>(reply).get());
    m_stage.runFrames();
}

std::string Player::account() {
    return g_strAccount;
}

// Makes the wire once, but sets the addresses at each call. The override, the current address and
// each row of the server list are all changed, so that a running game turns to the wire too.
Wire& Player::wire() {
    if (!m_wire) m_wire = std::make_unique<Wire>(m_server->url());
    KelControls::overrideServerUrl(m_wire->url());
    g_strUrl = m_wire->url();
    for (const auto row : rowsOf<MsServListColumn>()) {
        row.set(MsServListColumn::NetAddress, server::escaped(m_wire->url()));
    }
    return *m_wire;
}

// Touching

void Player::tap(const std::string& name) {
    tapOrGiveUp(m_stage, widget(name), name);
    settle();
}

void Player::tap(const Node& node) {
    tapOrGiveUp(m_stage, node, node.name());
    settle();
}

void Player::tapText(const std::string& text) {
    const std::vector<Node*> nodes = sight::nodesShowing(text);
    // ranges::max must not be given an empty range.
    if (nodes.empty()) giveUp("Nothing shows \"" + text + "\"");
    // Pairs compare their first half first, so a node that can be tapped beats a covered one even
    // when only the covered one shows exactly this text. Among equals the first wins.
    const Node* best = std::ranges::max(nodes, {}, [&](const Node* node) {
        return std::pair{sight::obstacleTo(*node).empty(), node->plainText() == text};
    });
    tapOrGiveUp(m_stage, *best, text);
    settle();
}

void Player::tapCell(int index, const std::string& within) {
    tapOrGiveUp(m_stage, cell(index, within).touchTarget(), "cell " + std::to_string(index));
    settle();
}

// Nothing is checked for obstacles here: the tap goes to whatever lies at that point.
void Player::tapAt(Vec2 point) {
    m_stage.tap(KelUtilities::autoPoint(point));
    settle();
}

void Player::drag(Vec2 from, Vec2 to, double holdSeconds) {
    dragAtOnce(from, to, holdSeconds);
    settle();
}

void Player::dragAtOnce(Vec2 from, Vec2 to, double holdSeconds) {
    constexpr int kSteps = 20;
    m_stage.press(KelUtilities::autoPoint(from));
    m_stage.run(holdSeconds);
    // Twenty equal moves; the last has a share of 20 / 20, so the finger lifts exactly at the end
    // point.
    for (int step = 1; step <= kSteps; ++step) {
        m_stage.moveTo(KelUtilities::autoPoint(glm::mix(from, to, static_cast<float>(step) / kSteps)));
    }
    m_stage.release();
}

void Player::type(const std::string& field, const std::string& text) {
    tap(field);
    // The tap before has to have given a text field the focus. Its old text is then removed by
    // backspaces until it is empty.
    const auto* focused = dynamic_cast<TextField*>(Keyboard::shared().focusedNode());
    if (!focused) giveUp("\"" + field + "\" takes no typing");
    while (!focused->text().empty()) Keyboard::shared().pressBackspace();
    Keyboard::shared().type(text);
}

void Player::pressBack() {
    Director::shared().pressBackKey();
    settle();
}

void Player::enterGame() {
    tap("Button_announce_gb");
    tap("Button_login_server");
}

// Time

bool Player::isIdle() const {
    const Director& director = Director::shared();
    // Comes first, because a game that has ended has nothing left to wait for.
    if (director.hasEnded()) return true;
    // While a screen change is pending, the top of the stack is not yet the running scene.
    if (director.scenes().empty() || director.scenes().back().get() != director.runningScene()) return false;
    if (!KelNetworkControl::sharedNetworkControl().isIdle()) return false;
    if (KelNotificationQueue::sharedNotificationQueue().hasDueNotifications()) return false;
    if (const BaseScene* screen = BaseScene::running(); screen && screen->isLoading()) return false;
    // A scrolling view still moves what it holds, so a tap aimed now could miss.
    return std::ranges::none_of(sight::allNodes(), [](const Node* node) {
        const auto* view = dynamic_cast<const ScrollView*>(node);
        return view && view->isScrolling();
    });
}

void Player::settle() {
    int quiet = 0;
    // One busy check sets the count back to 0. A single idle one would not do, since the game may
    // be between a reply and what that sets going.
    if (!m_stage.runUntil([&] { return (quiet = isIdle() ? quiet + 1 : 0) > kQuietFrames; }, kLongestSettling)) {
        giveUp("The game does not come to rest");
    }
}

void Player::wait(double seconds) {
    m_stage.run(seconds);
    settle();
}

void Player::waitUntil(const std::function<bool()>& done, double seconds) {
    // The condition may come to hold in the middle of other work, hence the settling afterwards.
    if (!m_stage.runUntil(done, seconds)) giveUp("Waited in vain");
    settle();
}

void Player::waitFor(const std::string& name, double seconds) {
    constexpr double kGlance = 0.1;
    // Looks every tenth of a second and returns without settling. The widget is checked before the
    // time, so even 0 seconds allow one look.
    for (; !canTap(name); seconds -= kGlance) {
        if (seconds <= 0) giveUp("Waited in vain for \"" + name + "\"");
        m_stage.run(kGlance);
    }
}

void Player::skipTime(std::chrono::seconds time) {
    Clock::shared().advance(static_cast<double>(time.count()));
}

// Looking

std::string Player::screen() const {
    return BaseScene::running() ? BaseScene::running()->layoutFile() : "";
}

bool Player::sees(const std::string& text) {
    // Runs frames while it looks, so a false answer costs three seconds of game time.
    return m_stage.runUntil([&] { return !sight::nodesShowing(text).empty(); }, kToastSeconds);
}

bool Player::isShown(const std::string& name) const {
    return std::ranges::any_of(sight::widgetsNamed(name), &Node::isShown);
}

bool Player::canTap(const std::string& name) const {
    const Widget* found = sight::bestNamed(name);
    return found && sight::obstacleTo(*found).empty();
}

Widget& Player::widget(const std::string& name) const {
    Widget* found = sight::bestNamed(name);
    if (!found) giveUp("There is no \"" + name + "\"");
    return *found;
}

UIItemCell& Player::cell(int index, const std::string& within) const {
    std::vector<UIItemCell*> cells;
    for (Node* node : within.empty() ? sight::allNodes() : sight::nodesBelow(widget(within))) {
        auto* cell = dynamic_cast<UIItemCell*>(node);
        if (!cell || !cell->isShown()) continue;
        // A cell with another parent starts the list afresh, so the last run of siblings counts.
        // With 20 cells of a bag followed by 3 of a dialog, only indices 0 to 2 exist.
        if (!cells.empty() && cells.back()->parent() != cell->parent()) cells.clear();
        cells.push_back(cell);
    }
    if (index >= std::ssize(cells)) giveUp("There is no cell " + std::to_string(index));
    return *cells[index];
}

Vec2 Player::placeOf(const Node& node) const {
    // Undoes the scaling that tapAt applies, so the result can be handed to it.
    return node.windowBounds().centre() / windowFactors();
}

void Player::shot(const std::string& state) {
    const Size window = Director::shared().frameSize();
    // Only an unusual window adds its size, after the state: \"Bag-open-1920x1080\", but
    // \"Bag-open\" at 1280 by 720.
    const std::string size = window == kWindow ? "" : format("-%.0fx%.0f", window.width, window.height);
    m_stage.shot(topLayout() + (state.empty() ? "" : "-" + state) + size);
}

int Player::level() const {
    return getRoleLevel();
}

int Player::money(server::Money kind) const {
    // The cast relies on client and server numbering the kinds of money alike.
    return static_cast<int>(getRoleMoney(getRoleID(), static_cast<EMONEY>(kind)));
}

int Player::itemCount(int itemId) const {
    int count = 0;
    // An item may lie in several cells: 99 in one and 5 in another make 104.
    for (const auto& cell : BgDataManager::instance()->cells()) count += cell->itemId == itemId ? cell->count : 0;
    return count;
}
