#pragma once

#include <memory>

#include "client/Classes/Scenes/Chapters/ChainScene.h"
#include "client/Classes/Scenes/Chapters/ChapterRecords.h"
#include "client/Classes/Utilities/UDataReader.h"

class ArmaturePlus;

/// A stage of one chain, with its enemies in turn and then its reward cards: the base of both stage screens.
class StageScene : public ChainScene {
protected:
    StageScene(const ChapterChain& chain, std::string layout, int mapId, int progress);

    void onEnter() override;
    /// The request to turn a card has gone out.
    virtual void onCardAsked() {}

private:
    void childCreator() override;
    void gbClose() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onProgress(const ResponseData& reply);
    void onCardTurned(const ResponseData& reply);

    void UpdateTitle(int mapId, int progress);
    void showEnemy();
    void armatureReleaseEvent(ArmaturePlus& enemy);
    void updateInstance();

    void processRewardInfo(const ResponseData& reply);
    void readCards(const ResponseData& reply);
    /// Draws the cards.
    void cb_getEquipInfo();
    void update_fanpai_ChapterInfo();
    engine::Widget& cardPanel(int index) const;
    void onOpenPanelReleaseEvent(engine::Widget& card);
    void onCardsBack();

    UDataReader m_reader{*this};
    /// The enemy of the moment, and its panel.
    int m_npcId = 0;
    engine::Ref<engine::Widget> m_pNpcPanel;
    /// The cards of the last reply; never null.
    std::unique_ptr<InstanceRewardData> m_pRewardData = std::make_unique<InstanceRewardData>();
    engine::Ref<engine::Widget> m_pOpenPanel;
    bool m_isCommitting = false;
    bool m_bFlipOver = false;
};
