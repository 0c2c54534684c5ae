#pragma once

#include "client/Classes/Scenes/Chapters/ChapterListScene.h"

/// The story's chapters, through which the newbie guide leads. The director owns the screen.
class ChapterScene : public ChapterListScene {
public:
    ChapterScene();

private:
    void childCreator() override;
    void onEnter() override;
    void onGbClose() override;
    std::unique_ptr<SweptData> makeSweptData() const override;
    void scrollStages(ListControl& stages, int openIndex) override;
};

/// The elite chapters. The director owns the screen.
class ChapterEliteScene : public ChapterListScene {
public:
    ChapterEliteScene();

private:
    void childCreator() override;
    std::unique_ptr<SweptData> makeSweptData() const override;
    void scrollStages(ListControl& stages, int openIndex) override;
};
