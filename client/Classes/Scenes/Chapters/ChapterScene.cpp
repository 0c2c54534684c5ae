#include "client/Classes/Scenes/Chapters/ChapterScene.h"

using namespace engine;

namespace {

constexpr const char* kArrows[] = {"xzfButton", "xfyButton"};
constexpr float kEliteStageGap = 3;

template <class Data>
std::vector<SweptItem> itemsOf(const std::string& json) {
    Data data;
    data.DeSerialize(json);
    return data.items;
}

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

std::vector<SweptItem> ChapterScene::sweptItems(const std::string& json) const {
    return itemsOf<SweptData>(json);
}

void ChapterScene::scrollStages(ListControl& stages, int) {
    stages.scrollIndexVisible(stages.getSelectPos());
}

ChapterEliteScene::ChapterEliteScene() : ChapterListScene{kEliteChapters, kEliteStageGap} {}

void ChapterEliteScene::childCreator() {
    ChapterListScene::childCreator();
    for (const char* arrow : kArrows) button(arrow).setVisible(false);
}

std::vector<SweptItem> ChapterEliteScene::sweptItems(const std::string& json) const {
    return itemsOf<SweptEliteData>(json);
}

void ChapterEliteScene::scrollStages(ListControl& stages, int openIndex) {
    if (openIndex != ListControl::kNone) stages.scrollIndex(openIndex);
}
