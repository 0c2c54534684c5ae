// The bag's sale: the player gathers up to ten cells, which are then sold one request after another.

#include <algorithm>

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Bag/bg_Scene.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Widgets.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"

using namespace engine;

namespace {

constexpr int kMostEntries = 10;
constexpr Size kEntrySize{300, 110};
constexpr float kTextX = 204;
constexpr float kTextWidth = 180;
constexpr float kFontSize = 26;
constexpr int kTextZ = 2;

void placeLine(Label& line, float y, Color color) {
    line.setPosition({kTextX, y});
    line.setFontSize(kFontSize);
    line.setMaxWidth(kTextWidth);
    line.setColor(color);
    line.setVisible(true);
}

Ref<EquipCell> createSaleCell(BgData& item, int gridIndex) {
    auto entry = make<EquipCell>();
    entry->setSelectImage("xzbk_xz.png");
    entry->setBgImage("xzbk.png");
    entry->addData(&item);
    entry->setTag(gridIndex);
    entry->setSize(kEntrySize);
    entry->bgImage().setPosition(entry->cellImage().position());

    entry->countLabel().setText("*" + std::to_string(item.count));
    placeLine(entry->cellLabel(), 90, qualityColor(item.quality));
    placeLine(entry->countLabel(), 55, TextColor::White);
    placeLine(entry->addChild(make<Label>("卖价" + std::to_string(item.sellPrice)), kTextZ), 19, TextColor::Peach);
    adaptToWindow(*entry);
    return entry;
}

}  // namespace

void bg_Scene::beginSale() {
    changeUIState(EUISTATE::Sale);
    showSaleTotal();
    greyGridButtons(true);
}

void bg_Scene::endSale() {
    m_saleList->clearAllWidget();
    changeUIState(EUISTATE::Browsing);
    greyGridButtons(false);
}

void bg_Scene::greyGridButtons(bool grey) {
    // Sale entries refer to grid cells by index, and rearranging the grid would change what those
    // indexes stand for.
    for (const char* name : {"ButtonAdapt", "ButtonSale"}) KelUtilities::setWidgetGrey(button(name), grey);
}

// Expects a selected cell with an item, which itemSelectButtonRelease has checked. The tap has
// already marked the cell, so one that comes after the tenth entry is unmarked again.
void bg_Scene::addSaleEntry() {
    EquipCell& cell = *selectedCell();
    if (m_saleList->getListSize() >= kMostEntries) return cell.setSelectState(false);

    m_saleList->addItemCell(createSaleCell(*cell.item(), m_selectedPos));
    showSaleTotal();
}

void bg_Scene::removeSaleEntry() {
    // The entry's tag leads back to its grid cell, so it has to be read before delItemCell removes
    // the entry.
    m_grid->getItemCell(m_saleList->getSelectItemCell()->tag())->setSelectState(false);
    m_saleList->delItemCell();
    m_saleList->refreshList();
    showSaleTotal();
}

void bg_Scene::showSaleTotal() {
    long long total = 0;
    for (int index = 0; index < m_saleList->getListSize(); ++index) {
        const BgData& item = *EquipCell::at(*m_saleList, index)->item();
        // Widened before multiplying: 50000 items at 50000 each come to 2,500,000,000, which is
        // past the range of a 32-bit int.
        total += static_cast<long long>(item.count) * item.sellPrice;
    }
    label("LabelTotalPrice").setText(total);
}

void bg_Scene::sellAll() {
    if (m_saleList->getListSize() == 0) return;
    m_saleCursor = 0;
    sellNext();
}

void bg_Scene::sellNext() {
    const BgData& item = *EquipCell::at(*m_saleList, *m_saleCursor)->item();
    getData({SellItems, item.id(), item.count});
}

void bg_Scene::onItemSold(const ResponseData& reply) {
    if (!m_saleCursor) return;

    CGamerRole role;
    if (!role.setID(getRoleID())) {
        KEL_LOG("gameRole.setID(getRoleID()) error!");
        return;
    }
    role.addMoney(EMONEY::Silver, reply.number(3));
    // Sold entries stay in the list until the last reply, so that the cursor remains a valid
    // index. With three entries it goes through 0, 1 and 2, and reaching 3 ends the sale.
    if (++*m_saleCursor < m_saleList->getListSize()) return sellNext();

    discardSoldEntries();
    endSale();
    ShowOkMessage("成功出售!");
    Sound::playEffect(g_pConfigData->songs.sell);
}

// The refused entry and those after it stay listed. If the third of five is refused, the cursor is
// 2, so two entries are discarded and three remain.
void bg_Scene::onSaleInterrupted() {
    if (!m_saleCursor) return;
    discardSoldEntries();
    showSaleTotal();
}

void bg_Scene::discardSoldEntries() {
    // The cursor must be set here. Its value is the number of entries paid for, and emptying it
    // marks the sale as over.
    const int sold = std::min(*std::exchange(m_saleCursor, std::nullopt), m_saleList->getListSize());
    for (int entry = 0; entry < sold; ++entry) {
        // Entry 0 is taken on each pass, because removing it brings the next one to the front. Its
        // grid index is read before the entry goes. The other entries' indexes stay valid, since
        // discard empties a grid cell without shifting its neighbours.
        discard(*EquipCell::at(*m_grid, m_saleList->getWidgetData(0)));
        m_saleList->selectWidget(m_saleList->getWidgetByPos(0));
        m_saleList->delItemCell();
    }
    m_saleList->refreshList();
}
