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

/// Pills, materials and gems: the types from 1 on.
constexpr const char* kTypePictures[] = {"hcdj_dyhc.png", "hcdj_clhc.png", "hcdj_bshc.png"};
constexpr int kNameFontSize = 28;
constexpr int kIconZ = 1;

Ref<UIItemCell> createMaterialCell(const ItemCount& material) {
    auto cell = make<UIItemCell>();
    cell->setId(material.id);
    cell->setBgImage("xzbk.png");
    cell->setSelectImage("xzbk_xz.png");
    const Controls::ItemIcon icon{.itemId = material.id, .count = material.num, .showLevel = true};
    cell->addChild(Controls::createItemControl(cell->localRect().centre(), icon), kIconZ);
    adaptToWindow(*cell);
    return cell;
}

}  // namespace

FusionScene::FusionScene() : BaseScene{"djhc_1.json", Build::InBackground} {}

void FusionScene::childCreator() {
    button("Buttonhc").onRelease([this](Widget&) { fuse(g_getFusionItemNum(m_material)); });
    button("Buttonqbhc").onRelease([this](Widget&) { fuse(BgDataManager::instance()->getItemNum(m_material)); });

    m_types =
        createMenu(widget("PanelType"), 556, 20, [this](ListControl& list) { refreshItemsCell(selectedId(list)); });
    for (int type = 1; const char* picture : kTypePictures) {
        const Ref<UIItemCell> cell = createMenuCell(type++, picture, "hcdj_zz.png");
        adaptToWindow(*cell);
        m_types->addItemCell(cell);
    }

    auto& view = UIExtScrollView::addTo(widget("Paneldaojukuangda"), {{0, 0}, {234, 482}}, ScrollDirection::Vertical);
    m_materials = ListControl::create(view, {.gap = {2, 2}});
    m_materials->addCellReleaseEvent({this, &FusionScene::onListLCReleaseEvent});

    m_types->selectItemCell(0);
    removeLoadingLayer();
}

void FusionScene::refreshItemsCell(int type) {
    m_materials->clearAllWidget();
    const std::vector<ItemCount> held = g_getCanFusionItems(type);
    if (held.empty()) return;

    m_type = type;
    int selected = 0;
    for (const ItemCount& material : held) {
        if (material.id == m_material) selected = m_materials->getListSize();
        m_materials->addItemCell(createMaterialCell(material));
    }
    m_materials->selectItemCell(selected);
}

void FusionScene::onListLCReleaseEvent() {
    m_material = selectedId(*m_materials);
    label("LabelMultiple").setText(format("x%d", g_getFusionItemNum(m_material)));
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
    BgDataManager::instance()->reduceItemNum(reply.number(4), reply.number(5));
    BgDataManager::instance()->addItems(reply.number(1), reply.number(2));
    reduceRoleMoney(getRoleID(), EMONEY::Silver, reply.number(3));
    dlgOpenBox(format("%d,%d", reply.number(1), reply.number(2)));
    refreshItemsCell(m_type);
}
