#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Utilities/JniFunctions.h"
#include "server/LocalServer.h"
#include "tests/player/Role.h"
#include "tests/player/Wire.h"
#include "tests/support/Stage.h"

class LocalChannel;
class UIItemCell;

/// Plays the real client against the real local server, by touches alone. There is one for a process.
///
/// Each action then runs the game until it is idle. When the player goes, the client's money, bag and records must
/// equal the server's, and no error may have been logged.
///
/// A widget is named as "Name", or as "Ancestor/Name" where names repeat; of namesakes, one that can be tapped wins.
class Player : private AppHost {
public:
    static constexpr char kAccount[] = "tester";
    static constexpr engine::Size kWindow{1280, 720};
    static constexpr char kEverything[] = "*";

    /// In place of a role: the ready-made one of the account "demo".
    struct Demo {};
    /// In place of a role: the game stays on the login screen. With an account, the channel signs that in.
    struct AtLogin {
        std::string channelAccount;
    };

    /// Signs in with that role and waits on the hub.
    explicit Player(const Role& role, engine::Size window = kWindow);
    explicit Player(Demo, engine::Size window = kWindow);
    explicit Player(const AtLogin& login, engine::Size window = kWindow);
    ~Player() override;

    // Touching. A tap fails the test when its widget is missing, hidden, covered or off screen.

    void tap(const std::string& name);
    void tap(const engine::Node& node);
    /// Taps the button, cell or figure that shows that text.
    void tapText(const std::string& text);
    /// Taps a cell, counted from 0, of the topmost list, or of the list below the widget `within`.
    void tapCell(int index, const std::string& within = {});
    /// Points are in design units.
    void tapAt(engine::Vec2 point);
    /// The finger rests for `holdSeconds` before it moves.
    void drag(engine::Vec2 from, engine::Vec2 to, double holdSeconds = 0);
    /// The same, without waiting for what the drag set going.
    void dragAtOnce(engine::Vec2 from, engine::Vec2 to, double holdSeconds = 0);
    /// Replaces what a text field holds.
    void type(const std::string& field, const std::string& text);
    void pressBack();
    /// From the login screen with its announcement, on to the hub or to role creation.
    void enterGame();
    /// Quits, and starts the game again on its login screen.
    void restartGame(const AtLogin& login);
    /// The same, and on to the hub of the same account.
    void signInAgain();

    /// Opens a screen that no tap leads to.
    template <class Screen, class... Args>
    Screen& open(Args&&... args) {
        const auto screen = engine::make<Screen>(std::forward<Args>(args)...);
        screen->runThisScene();
        settle();
        return *screen;
    }

    // Time

    /// Runs the game until no request, screen change, loading or scrolling is under way.
    void settle();
    void wait(double seconds);
    /// Fails the test when `done` does not come to hold in that much game time.
    void waitUntil(const std::function<bool()>& done, double seconds = 120);
    /// Waits until the widget can be tapped.
    void waitFor(const std::string& name, double seconds = 120);
    /// Moves the clocks of client and server on without running frames, as if the game had been put aside.
    void skipTime(std::chrono::seconds time);

    // Looking

    /// The layout file of the running screen.
    std::string screen() const;
    /// Whether something on screen holds that text, now or within a moment, since toasts queue.
    bool sees(const std::string& text);
    bool isShown(const std::string& name) const;
    bool canTap(const std::string& name) const;
    /// Also a hidden one. A missing one ends the test.
    engine::Widget& widget(const std::string& name) const;
    std::string text(const std::string& name) const { return widget(name).plainText(); }
    UIItemCell& cell(int index, const std::string& within = {}) const;
    /// The middle of a node, in design units.
    engine::Vec2 placeOf(const engine::Node& node) const;
    /// Saves `shots/<layout>.png` or `shots/<layout>-<state>.png`, by the layout of the topmost dialog or the screen.
    void shot(const std::string& state = {});

    int level() const;
    int money(server::Money kind) const;
    int silver() const { return money(server::Money::Silver); }
    int gold() const { return money(server::Money::Gold); }
    int itemCount(int itemId) const;
    /// The questions that the game has put to its host.
    const std::vector<std::string>& hostQuestions() const { return m_hostQuestions; }
    /// What the game has handed the channel, by record name and JSON, in order, over every start of the game.
    const std::vector<std::pair<std::string, std::string>>& channelRecords() const { return m_channelRecords; }

    // Behind the scenes

    Stage& stage() { return m_stage; }
    server::LocalServer& server() { return *m_server; }
    /// Ends the server, runs `meanwhile`, and starts another on the same port and data.
    void restartServer(const std::function<void()>& meanwhile);
    /// Hands a screen a reply that it never asked for, and runs a frame.
    void deliver(BaseScene& screen, const std::string& reply);
    /// Reads or changes the role on the server, which the client does not learn of.
    template <class Action>
    auto onServer(Action action) {
        return m_server->withRole(account(), action);
    }
    /// From the first call on, the game server's traffic passes through it.
    Wire& wire();
    /// Leaves a column ("vip_u.func_3"), a table ("vip_u"), "bag" or `kEverything` out of the comparison at the end.
    void mayDiffer(std::string what) { m_mayDiffer.insert(std::move(what)); }

private:
    void showTipDialog(const std::string&, const std::string& text) override { m_hostQuestions.push_back(text); }
    bool playVideo(const std::string&) override { return false; }

    void startServer(int port = 0);
    void startGame(const std::string& channelAccount);
    bool isIdle() const;
    static std::string account();

    Stage m_stage;
    TemporaryDirectory m_serverData;
    std::unique_ptr<server::LocalServer> m_server;
    std::unique_ptr<Wire> m_wire;
    engine::Ref<LocalChannel> m_channel;
    std::vector<std::string> m_hostQuestions;
    std::vector<std::pair<std::string, std::string>> m_channelRecords;
    std::set<std::string> m_mayDiffer;
};
