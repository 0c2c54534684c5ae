#pragma once

#include "client/Classes/DataStructs/ItemData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/ListControl.h"

/// The alchemist's furnace, opened from his dialog: it fuses several pills, materials or gems into a better one.
class FusionScene : public BaseScene {
public:
    FusionScene();

    /// A cell of the material list: the icon of an item held, with its count and its level.
    static engine::Ref<UIItemCell> createMaterialCell(const ItemCount& material);

private:
    void childCreator() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void createTypeList();
    void createMaterialList();
    void refreshItemsCell(int type);
    void onListLCReleaseEvent();
    void fuse(int count);
    void onFused(const ResponseData& reply);

    engine::Ref<ListControl> m_types;
    engine::Ref<ListControl> m_materials;
    /// These two stay as they are while the list has nothing to show.
    int m_type = 0;
    int m_material = 0;
};
