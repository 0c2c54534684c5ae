/*
 * Offers servers in two places: a few fixed panels for the account's recent ones and a paged list
 * built from the server table. Both end in pick, which stores the choice in g_selectedServId and
 * closes the scene. The panels must be filled before the list, because the list's cells borrow
 * their text colour.
 */
#include "client/Classes/Scenes/ServSelect/ServSelectScene.h"

#include <ranges>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/ServListData.h"
#include "client/Classes/Scenes/Login/SignIn.h"
#include "client/KelData/KelUtilities/KelLog.h"

using namespace engine;

namespace {

constexpr int kRecentPanels = 4;
constexpr const char* kUnusedParts[] = {"Label_server_Lv", "Label_lv_calss",      "Label_role_name",
                                        "ImageView_item",  "ImageView_role_item", "ImageView_server_zz"};

constexpr Rect kListArea{{0, 0}, {1118, 273}};
constexpr int kListZ = 11;
// The cells fill the area exactly: 2 x 550 + 18 = 1118 across and 3 x 60 + 2 x 46.5 = 273 down, so
// a page holds six. Change the area, the cell and the gap together.
constexpr ListControl::Grid kGrid{.cell = {550, 60}, .gap = {18, 46.5f}, .paged = true};
constexpr Vec2 kPlatePlace{160, 28};
constexpr Vec2 kNamePlace{158, 32};
constexpr float kNameSize = 30;

/// The account's servers, the latest first. An account without any is offered the default one.
std::vector<int> recentServers() {
    // The first entry comes from getDefaultServId, so the list has at least one server even for an
    // empty account. The loop then skips the account's first entry, whose place is already taken.
    std::vector<int> servers{getDefaultServId(g_myServList, 0)};
    for (const auto& [id, time] : g_myServList | std::views::drop(1)) servers.push_back(id);
    return servers;
}

}  // namespace

ServSelectScene::ServSelectScene(std::string layout, std::string account)
    : BaseScene{std::move(layout)}, m_account{std::move(account)} {
    // The order matters: the first call sets m_labelColor and the second creates m_servList, and
    // loadServList needs both.
    loadMyServList();
    createServList();
    loadServList();
}

void ServSelectScene::loadMyServList() {
    const std::vector<int> servers = recentServers();
    for (int index = 0; index < kRecentPanels; ++index) {
        Widget& panel = widget(format("Panel_select_server_%d", index + 1));
        // These parts include ImageView_server_zz, which is shown again when the panel is tapped.
        for (const char* part : kUnusedParts) panel.widget(part).setVisible(false);

        Label& name = panel.label("Label_sever");
        Widget& frame = panel.widget("ImageView_server_frame");
        // Panels beyond the number of servers lose name and frame and get no tap handler. Servers
        // after the fourth do not appear here, though the full list may still have them.
        const bool used = index < std::ssize(servers);
        name.setVisible(used);
        frame.setVisible(used);
        if (!used) continue;

        name.setText(servName(servers[index]));
        m_labelColor = name.color();
        // The id is copied into the handler because the vector of servers is gone once this method
        // returns.
        frame.onTap([this, &panel, id = servers[index]] { onServSelectReleaseEvent(panel, id); });
    }
}

void ServSelectScene::createServList() {
    auto& view = UIExtScrollView::addTo(widget("Panel_so_server"), kListArea, ScrollDirection::Horizontal, kListZ);
    m_servList = ListControl::create(view, kGrid);
    m_servList->addCellReleaseEvent({this, &ServSelectScene::onServListSelectReleaseEvent});
}

Ref<UIItemCell> ServSelectScene::createServCell() const {
    auto cell = make<UIItemCell>();
    cell->setSize(kGrid.cell);
    cell->setBgImage("fwqjm_fwqan.png");
    cell->setSelectImage("fwqjm_fwqan_zz.png");
    cell->bgImage().setPosition(kPlatePlace);
    cell->selectImage().setPosition(kPlatePlace);
    cell->cellLabel().setPosition(kNamePlace);
    cell->cellLabel().setFontSize(kNameSize);
    cell->cellLabel().setColor(m_labelColor);
    cell->setLabelVisible(true);
    adaptToWindow(*cell);
    return cell;
}

void ServSelectScene::loadServList() {
    const auto servers = rowsOf<MsServListColumn>();
    // The last row of the table becomes the first cell.
    for (const auto& server : servers | std::views::reverse) {
        const int id = server.number(MsServListColumn::ServId);
        const Ref<UIItemCell> cell = createServCell();
        // The id is what the selection handler reads back; the label is for display.
        cell->setId(id);
        cell->setLabel(servName(id));
        KEL_LOG("i:%d, server_id:%d", m_servList->getListSize(), id);
        m_servList->addItemCell(cell);
    }
}

void ServSelectScene::onServSelectReleaseEvent(Widget& panel, int serverId) {
    // The mark is switched on before pick, which closes the scene.
    panel.widget("ImageView_server_zz").setVisible(true);
    pick(serverId);
}

void ServSelectScene::onServListSelectReleaseEvent(ListControl& list) {
    // Without a selected cell the event is ignored and the scene stays open.
    if (const UIItemCell* cell = list.getSelectItemCell()) pick(cell->id());
}

void ServSelectScene::pick(int serverId) {
    // The comparison has to precede the assignment. Picking the current server again keeps the
    // last stages and just closes the scene.
    if (serverId != g_selectedServId) resetLastStages();
    g_selectedServId = serverId;
    closeThisScene();
}
