#pragma once

#include <memory>

#include "client/Classes/Scenes/Chapters/ChainScene.h"
#include "client/Classes/Scenes/Chapters/ChapterRecords.h"
#include "client/Classes/Utilities/UDataReader.h"
#include "client/KelData/Controls/ListControl.h"

/// Lists one chain's chapters and their stages, to enter or to sweep: the base of both chapter screens.
class ChapterListScene : public ChainScene {
protected:
    /// `stageGap` lies between the cells of the stages, in design units.
    ChapterListScene(const ChapterChain& chain, float stageGap);

    void childCreator() override;
    virtual std::unique_ptr<SweptData> makeSweptData() const = 0;
    /// The list has been filled anew. `openIndex` is the newest open stage's cell, or `ListControl::kNone`.
    virtual void scrollStages(ListControl& stages, int openIndex) = 0;

    void leftAndRightReleaseEvent(engine::Widget& arrow);

private:
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onProgress(const ResponseData& reply);
    void onEntered(const ResponseData& reply);
    void onAttemptsBought(const ResponseData& reply);
    void onSwept(const ResponseData& reply);

    void doResourcesInit();
    void updateInstanceListControl(int chapterId);
    engine::Ref<UIItemCell> createStageCell(int mapId) const;
    void chapterLCReleaseEvent(ListControl& list);
    void instanceLCReleaseEvent(ListControl& list);
    void setDefaultRewards();
    void updateInstanceCell(int mapId);

    void jrfb_ButtonReleaseEvent();
    void gm_ButtonReleaseEvent();
    void gm_ConfirmButtonReleaseEvent();
    void zdgjButtonReleaseEvent();

    void showAttempts(const std::string& left);
    void showGold();
    void showSweepCoolDown(int seconds);
    void afterCountDown(int index, float dt) override;
    /// Shows a sweep's result and takes it.
    void cb_getEquipInfo();

    float m_stageGap;
    int m_nSelectedMapId = 0;
    engine::Ref<ListControl> m_chapterList;
    engine::Ref<ListControl> m_stageList;
    UDataReader m_reader{*this};
    /// The last sweep, until its gains are taken.
    std::unique_ptr<SweptData> m_pSweptData;
};
