#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// The role's base stats and the attributes of its level, from the local tables alone. No other screen opens it.
class zjsx_Scene : public BaseScene {
public:
    explicit zjsx_Scene(std::string layout);

private:
    void Show();
    void showAttributesTab() { showTab(true); }
    void showEquipmentTab() { showTab(false); }
    void showTab(bool attributes);
};
