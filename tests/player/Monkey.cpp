/*
 * Drives the game with random input from one seeded generator. act makes a gesture, types if a
 * field has the focus, and lets the game run for a varying while. Most gestures aim at what
 * targets finds on screen, weighted by the touches counted so far, and goHome falls back on the
 * same gestures when there is no close button to tap. As the draws share m_random, adding,
 * dropping or reordering one changes the whole play of a seed.
 */
#include "tests/player/Monkey.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "engine/scene/Keyboard.h"
#include "tests/player/Sight.h"

using namespace engine;

namespace {

constexpr char kHub[] = "zjm01.json";
constexpr char kCloseButton[] = "gb";
/// The monkey takes itself to have tried the close button this often already, so that it stays for a while.
constexpr int kCloseButtonBoredom = 3;
constexpr int kLongestWayHome = 300;
constexpr int kTrailLength = 12;

constexpr const char* kScribbles[] = {"侠", "0", "-1", "99999999999", "<b>&%s\"\\", " ", "😀"};

Rect window() {
    return {{0, 0}, Director::shared().frameSize()};
}

}  // namespace

unsigned chosenSeed() {
    const char* chosen = std::getenv("TARVOLIN_SEED");
    // Text that is no number gives 0 here, and so plays as seed 0 rather than 1.
    return chosen ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : 1;
}

void Monkey::act() {
    gesture();
    typeSomething();
    // Two draws in ten run at most three frames, so that the next gesture meets a game that may
    // still be busy.
    switch (below(10)) {
        case 0:
        case 1: return m_player.stage().runFrames(below(4));
        case 2: return m_player.wait(2);
        default: return m_player.settle();
    }
}

bool Monkey::goHome() {
    for (int attempt = 0; attempt < kLongestWayHome; ++attempt) {
        m_player.wait(attempt == 0 ? 0 : 0.5);
        if (isHome()) return true;
        if (m_player.canTap(kCloseButton)) {
            m_player.tap(kCloseButton);
        } else {
            gesture();
        }
    }
    return false;
}

std::string Monkey::trail() const {
    std::string text = "Last touched:";
    // The signed size matters for a short trail: 5 - 12 is -7, so nothing is dropped, while of 20
    // keys the first 8 are.
    for (const std::string& key : m_trail | std::views::drop(std::max<int>(0, std::ssize(m_trail) - kTrailLength))) {
        text += " " + key;
    }
    return text;
}

bool Monkey::isHome() const {
    return m_player.screen() == kHub && m_player.canTap("Button_Music");
}

void Monkey::gesture() {
    // Fifteen draws in twenty are a plain tap on a target.
    switch (below(20)) {
        case 0: return Director::shared().pressBackKey();
        case 1: return m_player.stage().tap(anywhere());
        case 2: {
            // Drawn in a statement of its own, because the order in which arguments are evaluated
            // is unspecified and a seed could then play differently from one compiler to the next.
            const Vec2 from = pickTarget();
            return m_player.stage().drag(from, anywhere());
        }
        case 3: {
            const Vec2 from = pickTarget();
            return hold(from, below(2) == 0 ? from : pickTarget());
        }
        case 4: {
            const Vec2 point = pickTarget();
            m_player.stage().tap(point);
            return m_player.stage().tap(point);
        }
        default: return m_player.stage().tap(pickTarget());
    }
}

void Monkey::hold(Vec2 from, Vec2 to) {
    Stage& stage = m_player.stage();
    stage.press(from);
    // Half as long again as a long click takes, so the press has become one before the finger
    // moves.
    stage.run(Widget::kLongClickSeconds * 1.5);
    stage.moveTo(glm::mix(from, to, 0.5f));
    stage.moveTo(to);
    stage.release();
}

void Monkey::typeSomething() {
    if (Keyboard::shared().focusedNode()) Keyboard::shared().type(kScribbles[below(std::size(kScribbles))]);
}

std::vector<Monkey::Target> Monkey::targets() {
    std::vector<Target> found;
    const std::string screen = m_player.screen() + ":";
    for (Node* node : sight::allNodes()) {
        if (!node->isShown()) continue;

        if (const auto* text = dynamic_cast<RichText*>(node)) {
            for (const Rect& link : text->linkBounds()) found.push_back({screen + "link", link.centre()});
        }
        if (const auto* widget = dynamic_cast<Widget*>(node); widget && widget->takesTouches()) {
            const Vec2 point = pointIn(widget->windowBounds());
            // The point is random, so a partly covered widget may be left out at one look and
            // found at the next.
            if (!window().contains(point) || GuiLayer::widgetAt(point) != widget) continue;
            found.push_back({screen + widget->name(), point});
        } else if (dynamic_cast<TouchListener*>(node) && !dynamic_cast<GuiLayer*>(node)) {
            // These listeners share one key on a screen, and so count as namesakes in pickTarget.
            found.push_back({screen + "figure", node->windowBounds().centre()});
        }
    }
    return found;
}

Vec2 Monkey::pickTarget() {
    const std::vector<Target> choice = targets();
    if (choice.empty()) return anywhere();

    std::vector<double> weights;
    for (const Target& target : choice) {
        // An untouched close button starts as if touched three times, which gives it a weight of
        // 1/16 instead of 1.
        const int touches = m_touches[target.key] + (target.key.ends_with(":gb") ? kCloseButtonBoredom : 0);
        const auto namesakes = static_cast<double>(std::ranges::count(choice, target.key, &Target::key));
        // A target touched twice weighs 1/9. Namesakes are damped by a square root: four untouched
        // cells weigh 1/2 each, so 2 together rather than 4, and a long list does not drown the
        // other targets.
        weights.push_back(1 / ((1.0 + touches) * (1.0 + touches) * std::sqrt(namesakes)));
    }
    const Target& target = choice[std::discrete_distribution<std::size_t>{weights.begin(), weights.end()}(m_random)];
    ++m_touches[target.key];
    m_trail.push_back(target.key);
    return target.point;
}

Vec2 Monkey::pointIn(const Rect& area) {
    // The outer tenth on each side is left out, which for anywhere() means the rim of the window.
    std::uniform_real_distribution<float> share{0.1f, 0.9f};
    return area.origin + Vec2{area.size.width * share(m_random), area.size.height * share(m_random)};
}

Vec2 Monkey::anywhere() {
    return pointIn(window());
}

// Both bounds of the distribution are inclusive, hence the - 1; the limit has to be at least 1.
int Monkey::below(int limit) {
    return std::uniform_int_distribution<int>{0, limit - 1}(m_random);
}
