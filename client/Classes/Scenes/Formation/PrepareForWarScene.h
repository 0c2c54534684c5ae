#pragma once

#include <array>

#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Utilities/UDataReader.h"
#include "client/Classes/Widgets/ArmatureModel.h"
#include "client/KelData/Controls/ListControl.h"

/// The formation, opened from the hub: by dragging figures, the player chooses the two partners and the beast that
/// fight, and where the three fighters stand.
///
/// Positions count from 0. The war order of a partner, 1 or 2, is how many positions after the lead he stands.
class PrepareForWarScene : public BaseScene {
public:
    explicit PrepareForWarScene(std::string layout);

private:
    using Model = engine::Ref<ArmatureModel>;
    using Matrix = std::array<Model, kMatrixPositions>;

    static constexpr int kNowhere = -1;

    void childCreator() override;
    void initUI();
    void initMatrix();
    bool initData();
    void refreshUI();
    void loadOtherInfo();
    void showBonuses(const RoleAnimal& beast);

    // Requests and replies

    void requestChange(const urlParams& request);
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    /// These give false for a reply that does not fit the change that was asked for.
    bool applyChange(const ResponseData& reply);
    bool onPartnerSet(const ResponseData& reply);
    bool onPositionsExchanged(const ResponseData& reply);
    bool onAnimalSet(const ResponseData& reply);

    // The lists and their details

    void createPartnerList();
    void createAnimalList();
    engine::Ref<ListControl> createList(UIExtScrollView& view);
    ListControl& shownList() const;
    bool showsPartners() const;
    void loadPartnerList();
    void loadAnimalList();
    void markCellsInWar();
    void partnerListRelease();
    void showPartnerSkills(int externId);
    void animalListRelease();
    void switchListRelease();
    void buttonToRightRelease();
    void buttonToLeftRelease();

    // The figures

    void loadMatrix();
    Model createModle(engine::Vec2 centre, const std::string& name, int recordId, float zoom);
    void standAt(const Model& model, int position);
    void standInBeastSlot(const Model& model);
    void releaseDockPartnerImg(int position);
    void setMatrixAmPos(ArmatureModel& model, int position);
    void setAnimalAmPos(ArmatureModel& model);
    void setModelsTouchable(bool touchable);
    void revertMatrix();
    void drawNearerInFront();
    int getPartnerModlePos(const ArmatureModel& model) const;
    int getPartnerWarOrder(int position) const;
    int getOtherPartnerWarOrder(int position) const;

    // Dragging

    void cellLongPress(ListControl& list);
    void cellLongRelease(ListControl& list);
    void showModleToMove();
    void restoreList();
    void partnerDragMove(ArmatureModel& model);
    void partnerDragRelease(ArmatureModel& model);
    void animalDargRelease(ArmatureModel& model);
    void matrixDragMove(ArmatureModel& model);
    void matrixDragRelease(ArmatureModel& model);
    bool unWarPartnerModel(const ArmatureModel& model);
    bool exchangePartnerModel(const ArmatureModel& model);
    void changeDockPartnerImg(int position, bool over);
    void hideDocks();
    enum class Lit { First, Last };
    /// The position of the first or the last drop mark that a drag lights, or `kNowhere`.
    int dockedPosition(Lit which) const;

    UDataReader m_userDataReader{*this};
    engine::Ref<ListControl> m_pPartnerListControl;
    UIExtScrollView* m_uiPartnerList = nullptr;
    engine::Ref<ListControl> m_pAnimalListControl;
    UIExtScrollView* m_uiAnimalList = nullptr;
    /// The cell whose figure is being dragged out of the list.
    engine::Ref<UIItemCell> m_heldCell;
    /// That figure, until it takes a place or is dropped.
    Model m_pMoveModel;
    Matrix m_pMatrixModel;
    Model m_pAnimalModel;
    // By position: the beast's bonus, the drop mark, and whether a figure is held over it.
    std::array<engine::Label*, kMatrixPositions> m_pJiachengLabel{};
    std::array<engine::ImageView*, kMatrixPositions> m_pDockImg{};
    std::array<bool, kMatrixPositions> m_bDockOn{};
    /// Whether the finger has moved since it took hold of a figure.
    bool m_dragged = false;
    int m_nRolePos = 0;

    // The change that waits for the server.
    int m_pendingMethod = 0;
    int m_nWarPos = kNowhere;
    int m_nExchangeFrom = kNowhere;
    int m_nExchangeTo = kNowhere;
    Matrix m_pNewMatrix;
};
