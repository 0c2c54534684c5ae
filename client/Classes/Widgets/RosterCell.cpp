/*
 * Builds a list cell from named pictures, a portrait button and a text, all placed in design
 * units. The constructor fills it from one member for good; afterwards only the two marks change,
 * and their setters find them by name.
 */
#include "client/Classes/Widgets/RosterCell.h"

#include "client/KelData/KelUtilities/Placing.h"
#include "engine/gui/Gui.h"

using namespace engine;

namespace {

// The values run on from 2 to 6, so the order of the names is the drawing order.
enum Layer : int { kGroundZ = 2, kPortraitZ, kSelectionZ, kInWarZ, kNameZ };

constexpr const char* kStranger = "txzy.png";
constexpr Vec2 kPortraitPlace{80, 75};
constexpr Size kPortraitSize{84, 84};
constexpr Size kSelectionSize{96, 96};
constexpr Vec2 kInWarPlace{122, 55};
constexpr Vec2 kNamePlace{80, 15};
constexpr Size kNameBox{160, 35};
constexpr float kNameSize = 26;

}  // namespace

RosterCell::RosterCell(const Member& member) : Panel{kSize} {
    setTag(member.externId);

    auto& name = addChild(make<TextArea>(member.name, kNameSize, kNameBox), kNameZ);
    name.setAlignment(HorizontalAlign::Centre, VerticalAlign::Bottom);
    name.setColor(member.color);
    name.setPosition(kNamePlace);

    // The two choices differ in type, so the result is a temporary string, which this reference
    // keeps alive until the constructor ends.
    const std::string& face = member.portrait.empty() ? kStranger : member.portrait;
    KelUtilities::addAt(*this, make<ImageView>("xlsx_txbjk.png"), kPortraitPlace, kGroundZ, "bg_img");
    // The portrait is its own pressed picture, so it neither darkens nor shrinks under the finger.
    KelUtilities::addAt(*this, make<Button>(face, face), kPortraitPlace, kPortraitZ, "button").setSize(kPortraitSize);
    KelUtilities::addAt(*this, make<ImageView>("txtbzz.png"), kPortraitPlace, kSelectionZ, "select_img")
        .setSize(kSelectionSize);
    KelUtilities::addAt(*this, make<ImageView>("xlsx_txcz.png"), kInWarPlace, kInWarZ, "extra_img");
    // Both setters look their picture up by name, so they must follow the additions above.
    setInWar(member.inWar);
    setSelected(false);
}

void RosterCell::setSelected(bool selected) {
    widget("select_img").setVisible(selected);
}

void RosterCell::setInWar(bool inWar) {
    widget("extra_img").setVisible(inWar);
}
