/*
 * Fits the shared chapter list to two chains: the story, with arrow buttons and guide steps, and
 * the elite one, with the arrows hidden. Each screen passes its chain and stage gap to
 * ChapterListScene, and answers that base through two hooks, which name the record for a sweep and
 * choose where a refilled stage list scrolls.
 */
#include "client/Classes/Scenes/Chapters/ChapterScene.h"

using namespace engine;

namespace {

constexpr const char* kArrows[] = {"xzfButton", "xfyButton"};
constexpr float kEliteStageGap = 3;

}  // namespace

ChapterScene::ChapterScene() : ChapterListScene{kStoryChapters, 0} {}

void ChapterScene::childCreator() {
    ChapterListScene::childCreator();
    button("TitleButton").setPictures("fb_wz.png", "fb_wz.png");
    for (const char* arrow : kArrows) button(arrow).onRelease({this, &ChapterScene::leftAndRightReleaseEvent});
    doNewBieGuideAStep(false, GuideStep::EnterStage);
}

void ChapterScene::onEnter() {
    doNewBieGuideAStep(false, GuideStep::CloseChapters);
    ChapterListScene::onEnter();
}

void ChapterScene::onGbClose() {
    doNewBieGuideNextStep(GuideStep::OpenBag);
}

std::unique_ptr<SweptData> ChapterScene::makeSweptData() const {
    return std::make_unique<SweptData>();
}

void ChapterScene::scrollStages(ListControl& stages, int) {
    stages.scrollIndexVisible(stages.getSelectPos());
}

ChapterEliteScene::ChapterEliteScene() : ChapterListScene{kEliteChapters, kEliteStageGap} {}

void ChapterEliteScene::childCreator() {
    ChapterListScene::childCreator();
    for (const char* arrow : kArrows) button(arrow).setVisible(false);
}

std::unique_ptr<SweptData> ChapterEliteScene::makeSweptData() const {
    // Reads the items under "sweptEliteItems"; a plain SweptData would look for "sweptItems"
    // instead.
    return std::make_unique<SweptEliteData>();
}

void ChapterEliteScene::scrollStages(ListControl& stages, int openIndex) {
    // With no open stage there is no cell to scroll to, so the list stays put.
    if (openIndex != ListControl::kNone) stages.scrollIndex(openIndex);
}
