#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/ListControl.h"

class CellPartner;

/// The roster, opened from the hub: the role's partners and the attributes of the selected one, who can be cultivated,
/// taught or dismissed from here.
class xlsx_Scene : public BaseScene {
public:
    explicit xlsx_Scene(std::string layout);

private:
    void childCreator() override;
    void onEnter() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void Init();
    void bindFromLevel(const char* name, int level, engine::Widget::Listener listener);
    void PanelsDisplay(const engine::Widget& tab, bool attributes, bool treasures, bool skills);
    void showSkillKind(bool passive);

    void createPartnerList();
    void loadPartnerList();
    void refreshPartnerList();
    void selectCell(CellPartner& cell);

    void refreshPartnerPropertyUI();
    void loadPartnerProperty();
    void showModel(const std::string& model);

    void xlsx_xljnButtonRelease();
    void askToDismiss();
    void dismiss();
    void onPartnerDismissed(const ResponseData& reply);

    engine::Ref<ListControl> m_partnerList;
    engine::Ref<engine::Node> m_modelHolder;
    /// An extern id; 0 for none.
    int m_currPartnerID = 0;
};
