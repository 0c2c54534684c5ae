/*
 * Shows one side's nuqi as a disc that fills up, with a number picture on top. The fill picture
 * keeps its size and lies in a clipping panel, whose height show changes to reveal more or less of
 * it.
 */
#include "client/Classes/Scenes/Battle/NuqiPanel.h"

#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"

using namespace engine;

namespace {

constexpr Size kSize{138, 138};
constexpr Vec2 kLeftPlace{0, 170};
constexpr Vec2 kRightPlace{1142, 170};
constexpr int kPanelZ = 51;
enum Z { kDiscZ = 1, kFillZ, kNumberZ };

/// The fill rises from the disc's foot by that height in all.
constexpr float kFootHeight = 19;
constexpr float kFillHeight = 100;

}  // namespace

NuqiPanel::NuqiPanel(BattleSideEnum side)
    : Panel{kSize}, m_clip{addChild(make<Panel>(kSize), kFillZ)}, m_number{addChild(make<ImageView>(), kNumberZ)} {
    const bool isLeft = side == BattleSideEnum::Left;
    setName(isLeft ? "Left_nuqi_Panel" : "Right_nuqi_Panel");
    setPosition(isLeft ? kLeftPlace : kRightPlace);
    setZ(kPanelZ);
    // show switches only the fill and the number, so the panel stays hidden until its owner
    // reveals it.
    setVisible(false);

    const Vec2 middle = localRect().centre();
    addChild(make<ImageView>("zdjm_ys_nqc.png"), kDiscZ).setPosition(middle);
    m_clip.add<ImageView>("zdjm_ys_nqz.png").setPosition(middle);
    m_clip.setClipping(true);
    m_number.setName("NuqiNumber");
    m_number.setPosition(middle);
    show(0);
    adaptToWindow(*this);
}

void NuqiPanel::show(int nuqi) {
    // A value out of range leaves the last picture standing.
    if (nuqi < 0 || nuqi > kMaxNuqi) return;
    m_clip.setVisible(nuqi > 0);
    m_number.setVisible(nuqi > 0);
    if (nuqi == 0) return;

    // Half of kMaxNuqi gives 19 + 50 = 69 layout units, scaled to the window below.
    const float height = kFootHeight + kFillHeight * static_cast<float>(nuqi) / kMaxNuqi;
    m_clip.setSize({m_clip.size().width, height * windowFactors().y});
    m_number.setPicture(nuqi == kMaxNuqi ? "zdjm_m.png" : format("zdjm_%02d.png", nuqi));
}
