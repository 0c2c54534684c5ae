/*
 * Lets the player fuse held materials into another item, either one portion or the whole stock at
 * once. Choosing a type fills the material list, and the chosen material sets m_material, from
 * which the preview and both requests are made. An accepted reply books the bag and the silver,
 * shows the gain and lists the same type again. The constructor only starts the build in the
 * background; childCreator then connects the widgets.
 */
#include "client/Classes/Scenes/Workshop/FusionScene.h"

#include "client/Classes/DataStructs/FusionData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Workshop/Workbench.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"

using namespace engine;
using namespace Workbench;

namespace {

/// Pills, materials, gems, manuals and charms: the types from 1 on, of which the first three are on offer.
constexpr const char* kTypePictures[] = {"hcdj_dyhc.png", "hcdj_clhc.png", "hcdj_bshc.png", "hcdj_mjhc.png",
                                         "hcdj_fzhc.png"};
constexpr int kTypesOnOffer = 3;

constexpr float kTypeListHeight = 556;
constexpr float kTypeGap = 20;
constexpr Rect kMaterialArea{{0, 0}, {234, 482}};
constexpr Vec2 kMaterialGap{2, 2};
constexpr int kNameFontSize = 28;
constexpr int kIconZ = 1;

}  // namespace

// The cell's id is the item id, which onListLCReleaseEvent later reads back as the chosen
// material.
Ref<UIItemCell> FusionScene::createMaterialCell(const ItemCount& material) {
    auto cell = make<UIItemCell>();
    cell->setId(material.id);
    cell->setBgImage("xzbk.png");
    cell->setSelectImage("xzbk_xz.png");
    const Controls::ItemIcon icon{.itemId = material.id, .count = material.num, .showLevel = true};
    cell->addChild(Controls::createItemControl(cell->localRect().centre(), icon), kIconZ);
    adaptToWindow(*cell);
    return cell;
}

FusionScene::FusionScene() : BaseScene{"djhc_1.json", Build::InBackground} {}

void FusionScene::childCreator() {
    // Sends the amount that one fusion takes, while the button below sends all that the bag holds
    // of the material.
    button("Buttonhc").onRelease([this](Widget&) { fuse(g_getFusionItemNum(m_material)); });
    button("Buttonqbhc").onRelease([this](Widget&) { fuse(bag().getItemNum(m_material)); });

    createTypeList();
    createMaterialList();
    // Has to follow both list calls, because choosing a type fills m_materials.
    m_types->selectItemCell(0);
    removeLoadingLayer();
}

void FusionScene::createTypeList() {
    m_types = createMenu(widget("PanelType"), kTypeListHeight, kTypeGap,
                         [this](ListControl& list) { refreshItemsCell(list.selectedId()); });
    for (int type = 1; type <= kTypesOnOffer; ++type) {
        // Types count from 1 and the pictures from 0.
        const Ref<UIItemCell> cell = createMenuCell(type, kTypePictures[type - 1], "hcdj_zz.png");
        adaptToWindow(*cell);
        m_types->addItemCell(cell);
    }
}

void FusionScene::createMaterialList() {
    auto& view = UIExtScrollView::addTo(widget("Paneldaojukuangda"), kMaterialArea, ScrollDirection::Vertical);
    m_materials = ListControl::create(view, {.gap = kMaterialGap});
    m_materials->addCellReleaseEvent({this, &FusionScene::onListLCReleaseEvent});
}

void FusionScene::refreshItemsCell(int type) {
    m_materials->clearAllWidget();
    const std::vector<ItemCount> held = g_getCanFusionItems(type);
    // With nothing to fuse, the list stays empty and m_type keeps the last type that had
    // materials.
    if (held.empty()) return;

    m_type = type;
    int selected = 0;
    for (const ItemCount& material : held) {
        // The list size before adding is the position the new cell will get: with two cells
        // present, the match is at 2. If the former material is used up, position 0 is selected.
        if (material.id == m_material) selected = m_materials->getListSize();
        m_materials->addItemCell(createMaterialCell(material));
    }
    m_materials->selectItemCell(selected);
}

void FusionScene::onListLCReleaseEvent() {
    m_material = m_materials->selectedId();
    label("LabelMultiple").setText(format("x%d", g_getFusionItemNum(m_material)));
    // Multiplied before dividing, since whole-number division would turn a ratio below kRateUnit
    // into 0. A ratio of half kRateUnit shows 50%.
    label("Label100").setText(format("%d%%", g_getSuccRatio(m_material) * 100 / kRateUnit));
    showItem(widget("ImageViewdaojukuang_1"), {.itemId = m_material, .nameFontSize = kNameFontSize, .showLevel = true});
    showItem(widget("ImageViewdaojukuang_2"),
             {.itemId = g_getFusedItemId(m_material), .nameFontSize = kNameFontSize, .showLevel = true});
}

void FusionScene::fuse(int count) {
    getData({PostFusion, m_material, count});
}

void FusionScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // A server may leave the result out when it has no error to report.
    if (!reply.result.empty() && showIfRefused(reply)) {
        KEL_LOG("request error!");
        return;
    }
    if (reply.code() == PostFusion) onFused(reply);
}

void FusionScene::onFused(const ResponseData& reply) {
    // Numbers 4 and 5 are the material and the count used up, 1 and 2 the item and the count
    // gained, and 3 the silver spent.
    bag().reduceItemNum(reply.number(4), reply.number(5));
    bag().addItems(reply.number(1), reply.number(2));
    reduceRoleMoney(getRoleID(), EMONEY::Silver, reply.number(3));
    dlgOpenBox(format("%d,%d", reply.number(1), reply.number(2)));
    // Comes after the bag changes, so the list shows the counts that are left; m_material stays
    // selected if some of it remains.
    refreshItemsCell(m_type);
}
