// How a screen moves the newbie guide on and shows its steps.

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Widgets/NewbieGuideWidget.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/Settings/Settings.h"

using namespace engine;

namespace {

settings::Guide& guide() {
    return g_pConfigData->guide;
}

/// Moves on if `step` is the next one, and ends the guide after its last.
bool advanceTo(int step) {
    // `Current` is accepted at any time. Otherwise, with the guide at 5, only 6 is accepted, and 5
    // or 7 changes nothing.
    if (step != GuideStep::Current && step != guide().guideStep + 1) return false;

    // Leaving step 56 makes the count 57, which switches the guide off and puts it back to 1.
    if (++guide().guideStep > GuideStep::Last) {
        guide().newbie = 0;
        guide().guideStep = GuideStep::First;
    }
    KelControls::writeConfigData();
    return true;
}

}  // namespace

// The result of `advanceTo` can be ignored because the later comparison decides. With the guide at
// 5, step 6 advances and is shown; a second call with 6 is refused but shows it again; 9 does
// nothing.
void BaseScene::doNewBieGuideAStep(bool showOnly, int step) {
    if (guide().newbie && !showOnly) advanceTo(step);
    if (!guide().newbie) return removeGuideWidget();
    if (step != GuideStep::Current && step != guide().guideStep) return;

    removeGuideWidget();
    showGuideWidget();
}

// Advances without showing the new step. A refused step leaves the present overlay in place.
void BaseScene::doNewBieGuideNextStep(int step) {
    if (guide().newbie) {
        if (!advanceTo(step)) return;
        KEL_LOG("nStep: %d", guide().guideStep);
    }
    removeGuideWidget();
}

void BaseScene::showGuideWidget() {
    const int step = guide().guideStep;
    // Areas are stored from step 1 on, so step 3 is `areas[2]`, and a step without an area shows
    // nothing.
    if (step < GuideStep::First || step > std::ssize(guide().areas)) return;
    const settings::Area& area = guide().areas[step - GuideStep::First];
    if (getRoleLevel() < area.level) return;

    KEL_LOG("nStep: %d", step);
    const Rect highlight{{area.areaPosX, area.areaPosY}, {area.areaWidth, area.areaHeight}};
    m_guideWidget = make<NewbieGuideWidget>(highlight, NewbieGuideWidget::TipSide{area.tipsPos}, area.tipsContent);
    m_uiLayer.addChild(m_guideWidget, kGuideZ);
}

void BaseScene::removeGuideWidget() {
    if (const Ref<Widget> overlay = std::exchange(m_guideWidget, nullptr)) overlay->remove();
}
