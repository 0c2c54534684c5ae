#pragma once

#include <array>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/ListControl.h"

/// The town's inn, opened by its keeper: the cards of four guests, the door to which a knock brings one of them, and
/// the time until the next four arrive.
class partnerCapture_Scene : public BaseScene {
public:
    explicit partnerCapture_Scene(std::string layout);

private:
    enum class CardState { Inside, Met, Recruited };
    enum class Redraw { Paid, IfFree };

    struct Card {
        int partnerId = 0;
        CardState state = CardState::Inside;
    };

    static constexpr int kCards = 4;

    void childCreator() override;
    void afterCountDown(int index, float dt) override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void Init();
    void createPartnerList();
    static engine::Ref<UIItemCell> createPartnerCell();
    static void freshPartnerCell(UIItemCell& cell, const Card& card);

    void requestGuests(Redraw redraw);
    void refreshButtonRelease();
    void knockButtonRelease();
    void captureButtonRelease(ListControl& list);

    void onGuestsDrawn(const ResponseData& reply);
    void onDoorAnswered(const ResponseData& reply);
    void onPartnerRecruited(const ResponseData& reply);

    /// Cards are numbered from 1; null for any other number.
    Card* cardAt(int number);
    void refreshUI();
    void refreshPartnerList();
    void showMoney();
    void closeDoor();
    void openDoor();

    std::array<Card, kCards> m_cards;
    /// The number of the card whose partner stands at the door; 0 for nobody.
    int m_doorIndex = 0;
    engine::Ref<ListControl> m_cardList;
};
