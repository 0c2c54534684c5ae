/*
 * Shows short messages that glide in, pause in the middle of the window and glide out. `post`
 * hangs a hidden toast in the running scene and puts it in a queue shared by all scenes, where it
 * starts at once if no other of its scene is waiting or gliding in. On reaching the middle, a
 * toast leaves the queue and starts its successor, then finishes alone and removes itself from the
 * scene. The queue holds plain pointers, so a toast's destructor has to take it out.
 */
#include "client/KelData/Controls/Toasts.h"

#include <algorithm>

#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/gui/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace KelUtilities;

namespace KelControls {
namespace {

constexpr int kToastZ = 200;
constexpr char kStrip[] = "zjm_pzk.png";
constexpr float kRowGap = 5;

constexpr float kGlideSeconds = 0.5f;
constexpr float kHoldSeconds = 0.2f;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kYellow{255, 255, 0};

struct Phrase {
    std::string text;
    Color color;
};
using Row = std::vector<Phrase>;

/// Rows of text on their strips, owned by the scene. It is hidden until its turn comes.
class Toast : public Node {
public:
    Toast(const std::vector<Row>& rows, EScrollMsgDir dir);
    ~Toast() override;

    void scrollMsgAction1();

private:
    void addRow(const Row& row, float rowsAboveMiddle);
    void scrollMsgCallback1();
    void scrollMsgAction2();
    void scrollMsgCallback2() { remove(); }

    /// From the start to the middle, and again from there to the end.
    Vec2 m_glide;
};

/// The toasts of every scene that have not reached the middle yet, oldest first.
std::vector<Toast*>& scrollMsgLst() {
    static Immortal<std::vector<Toast*>> queue;
    return queue.value;
}

/// Each scene has its own turn, since the toasts of a covered one stand still.
void scrollMsgRunAction(const Node* scene) {
    KEL_LOG("scrollMsgLst count : %d", static_cast<int>(scrollMsgLst().size()));
    const auto first = std::ranges::find(scrollMsgLst(), scene, &Toast::parent);
    // A first toast that is visible is already gliding in and must not be started twice.
    if (first != scrollMsgLst().end() && !(*first)->isVisible()) (*first)->scrollMsgAction1();
}

Toast::Toast(const std::vector<Row>& rows, EScrollMsgDir dir)
    : m_glide{windowCentre() * (dir == EScrollMsgDir::Vertical ? Vec2{0, 0.5f} : Vec2{0.5f, 0})} {
    setPosition(windowCentre() - m_glide);
    setVisible(false);
    // Three rows get the places 1, 0 and -1, two rows 0.5 and -0.5, so the block is centred. There
    // must be at least one row, since the unsigned size would wrap around; `post` sees to that.
    float place = static_cast<float>(rows.size() - 1) / 2;
    for (const Row& row : rows) addRow(row, place--);
}

Toast::~Toast() {
    std::erase(scrollMsgLst(), this);
}

void Toast::addRow(const Row& row, float rowsAboveMiddle) {
    Sprite& strip = addChild(make<Sprite>(kStrip), -1);
    const float y = rowsAboveMiddle * (strip.size().height + kRowGap) * windowFactors().y;
    strip.setPosition({0, y});
    autoScale(strip);

    Node& line = add<Node>();
    float width = 0;
    for (const Phrase& phrase : row) {
        Label& label = line.add<Label>(phrase.text, getFontSize());
        label.setColor(phrase.color);
        label.setOutline({0, 0, 0});
        // Labels are placed by their middle. Widths of 40 and 60 put them at 20 and 70, and moving
        // the line by -50 then centres the whole row.
        label.setPosition({width + label.size().width / 2, 0});
        width += label.size().width;
    }
    line.setPosition({-width / 2, y});
}

void Toast::scrollMsgAction1() {
    setVisible(true);
    setOpacity(0);
    run(act::sequence(act::easeExponentialOut(act::moveTo(kGlideSeconds, windowCentre())),
                      act::call({this, &Toast::scrollMsgCallback1})));
    // Runs beside the movement. Fading in takes 0.7 seconds, the glide and the pause together, so
    // fading out begins with the second glide and both end after 1.2 seconds.
    run(act::sequence(act::easeExponentialOut(act::fadeIn(kGlideSeconds + kHoldSeconds)),
                      act::easeExponentialOut(act::fadeOut(kGlideSeconds))));
}

void Toast::scrollMsgCallback1() {
    // Has to happen before the next one is looked for: this toast would otherwise still be found
    // first, and being visible, it would block those behind it.
    std::erase(scrollMsgLst(), this);
    scrollMsgAction2();
    scrollMsgRunAction(parent());
}

void Toast::scrollMsgAction2() {
    run(act::sequence(act::delay(kHoldSeconds), act::easeExponentialOut(act::moveBy(kGlideSeconds, m_glide)),
                      act::call({this, &Toast::scrollMsgCallback2})));
}

void post(const std::vector<Row>& rows, EScrollMsgDir dir) {
    Scene* scene = Director::shared().runningScene();
    if (!scene || rows.empty()) return;
    scrollMsgLst().push_back(&scene->addChild(make<Toast>(rows, dir), kToastZ));
    // Behind another of its scene, it waits until that one reaches the middle.
    if (std::ranges::count(scrollMsgLst(), scene, &Toast::parent) == 1) scrollMsgRunAction(scene);
}

Phrase signedAmount(int amount) {
    // A negative number brings its own minus sign, and zero counts as a gain.
    return amount >= 0 ? Phrase{format(" + %d", amount), kGreen} : Phrase{format("  %d", amount), kRed};
}

}  // namespace

float getFontSize() {
    const float height = Director::shared().frameSize().height;
    if (height >= 1080) return 36;
    return height >= 720 ? 35 : 30;
}

void showExcepMsg(const std::string& text, EScrollMsgDir dir) {
    showScrollingColorMsg(text, kRed, dir);
}

void showOkMsg(const std::string& text, EScrollMsgDir dir) {
    showScrollingColorMsg(text, kGreen, dir);
}

void showScrollingColorMsg(const std::string& text, Color color, EScrollMsgDir dir) {
    post({Row{{text, color}}}, dir);
}

void showPropertyMsg(const PropertyLines& lines, EScrollMsgDir dir) {
    std::vector<Row> rows;
    for (const auto& [name, amount] : lines) rows.push_back({{name, kYellow}, signedAmount(amount)});
    post(rows, dir);
}

void clearMsgLst() {
    // Empties just the queue. A toast that is gliding in still finishes, but a new one no longer
    // waits for it.
    scrollMsgLst().clear();
}

}  // namespace KelControls
