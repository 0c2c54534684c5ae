#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/ListControl.h"

/// The activity hub, opened from the hub: a strip of the activities that the role may enter. The first redeems gift
/// codes on the spot, and the others have screens of their own.
class WulinScene : public BaseScene {
public:
    explicit WulinScene(std::string layout);

private:
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void createButtonsList();
    static engine::Ref<UIItemCell> createButtonCell(const std::string& image, const std::string& selectedImage);
    void lstRelease();
    void leftRelease() { m_buttonsList->scrollCellLeft(); }
    void rightRelease() { m_buttonsList->scrollCellRight(); }
    void enterButtonRelease();

    void cdkeyInsert(engine::Widget& placeholder);
    void cdkeyclick();
    void redeemCode();

    engine::Ref<ListControl> m_buttonsList;
    /// The row of the activity that is shown.
    int m_selected = 0;
};
