#pragma once

#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Widgets/RosterCell.h"
#include "client/KelData/Controls/ListControl.h"

/// The divine beasts. Of its two pages the hub opens the one on which they are raised, and the tamer the one on which
/// trainers catch them.
class ys_Scene : public BaseScene {
public:
    static constexpr char kLayout[] = "yssx1_1.json";

    enum class Page { Beasts, Capture };

    ys_Scene(std::string layout, Page page);

private:
    void childCreator() override;
    void bindButtons();
    void keepOnlyOwnPage();
    void showPage(Page page);
    void onGbClose() override { doNewBieGuideNextStep(GuideStep::OpenBeasts); }
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    // The beast page

    void createAnimalList();
    void loadAnimalList();
    void refreshAnimalList();
    void ys_cellButtonRelease(RosterCell& cell);
    void refreshAnimalPropertyUI();
    void showGrowth();
    void initMatrix();
    void loadMatrix();
    void showModel();
    void setWarAnimalImg();
    void showValue(const char* name, const std::string& text, engine::Color color);
    void showValue(const char* name, unsigned number, engine::Color color);

    void ys_delButtonRelease();
    void delAnimalCB();
    void onAnimalDeleted(const ResponseData& reply);
    void onAnimalChanged(const char* message);

    // The capture page

    void createTrainerList();
    engine::Ref<UIItemCell> createTrainerCell(int trainer);
    /// Makes `trainer` the current one, and marks his card.
    void refreshTrainerList(int trainer);
    void refreshTrainerUI();

    void goldButtonRelease(int trainer);
    void goldCB(int trainer);
    void onInvited(const ResponseData& reply);
    void onAnimalCaptured(const ResponseData& reply);
    void onTrainerSet(const ResponseData& reply);

    Page m_page;
    RoleAnimals m_roster;
    /// The selected one.
    RoleAnimal m_animal;
    engine::Ref<ListControl> m_animalList;
    engine::Ref<engine::Node> m_model;
    int m_trainer = 0;
    engine::Ref<ListControl> m_trainerList;
};
