#include "client/Classes/Utilities/GainDialogs.h"

#include <algorithm>

#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Label.h"

using namespace engine;
using namespace KelUtilities;

namespace {

enum Z { kSceneryZ = 1, kCellZ = 2, kPlateZ = 2, kCompanionNameZ = 3 };

constexpr float kBannerHeight = 220;

constexpr int kColumns = 4;
constexpr int kMaxItems = 12;
constexpr float kItemNameSize = 22;
constexpr Color kItemPlateColor{166, 166, 166};

constexpr float kCompanionNameSize = 26;
constexpr float kCompanionNameGap = 15;

/// A partner or a beast, as it is presented.
struct Companion {
    const char* banner;
    std::string model;
    float scale;
    std::string name;
    unsigned quality;
};

Ref<UIDialog> showStage(const std::string& banner) {
    Ref<UIDialog> dialog = UIDialog::show("");
    dialog->touchPanel().setBackgroundColor({0, 0, 0});
    dialog->loadArmature("background_light", kSceneryZ, Playback::Looped);
    dialog->loadArmature(banner, kSceneryZ, Playback::Once)->setPosition(windowCentre() + autoPoint(0, kBannerHeight));
    return dialog;
}

/// Between two names that fill their columns.
constexpr float kNameGap = 8;

/// From one cell to the next, before the window's scale. A column has room for a name as wide as eight digits.
Size gridPitch() {
    const Size name = make<Label>("12345678", kItemNameSize)->size();
    return {std::max(name.width, UIItemCell::kSize.width), UIItemCell::kSize.height + name.height};
}

/// The pitches grow with each other's side of the window, so in a window that is not 16:9 a cell must give way.
Vec2 squeeze() {
    const Vec2 factors = windowFactors();
    return glm::min(Vec2{factors.y, factors.x} / factors, Vec2{1});
}

void showNameBelow(EquipCell& cell, float columnWidth) {
    Label& name = cell.cellLabel();
    name.setFontSize(kItemNameSize);
    name.setColor(qualityColor(cell.item()->quality));
    // The plate is pale, and the names in the paler colours of quality need an edge to stand out from it.
    name.setOutline({0, 0, 0});
    // Most pieces of equipment have names of six characters, which at this size are wider than a column and would run
    // into their neighbours' names. Only such a name is set smaller, until it fits its column with a gap to spare.
    name.setMaxWidth(columnWidth - kNameGap);
    name.setPosition({cell.size().width / 2, -name.size().height / 2});
    cell.setLabelVisible(true);

    Panel& plate = cell.addChild(make<Panel>(name.size()), name.z() - 1);
    plate.setPosition(name.bounds().origin);
    plate.setBackgroundColor(kItemPlateColor);
}

/// A box shows the count of equipment too, where the bag shows a count. A gain can be larger than any stack, and from
/// there its last digits would lie under the frame's border or beyond the cell, so such a count is pulled back until
/// its last digit stands inside the frame.
void showCount(EquipCell& cell) {
    Label& count = cell.countLabel();
    count.setVisible(true);
    const float overhang = count.bounds().right() - (cell.size().width - EquipCell::kFrameMargin);
    if (overhang > 0) count.setPosition(count.position() - Vec2{overhang, 0});
}

Ref<EquipCell> createGainCell(int id, int count, float columnWidth) {
    auto entry = make<BgData>(id, count);
    entry->setDataType(BgData::Kind::Equipment);

    auto cell = make<EquipCell>();
    cell->setBgImage("xzbk.png");
    cell->setSelectable(false);
    cell->addData(entry);
    showNameBelow(*cell, columnWidth);
    showCount(*cell);

    adaptToWindow(*cell);
    return cell;
}

/// The model stands on its feet, so its box is moved to have its middle where the dialog put the feet.
void centreOnItsPlace(Armature& figure) {
    figure.setPosition(2.0f * figure.position() - figure.bounds().centre());
}

Ref<UIDialog> present(const Companion& companion) {
    Ref<UIDialog> dialog = showStage(companion.banner);

    float height = 0;
    if (Armature* figure = dialog->loadArmature(companion.model, kSceneryZ, Playback::Looped)) {
        autoScale(*figure, companion.scale);
        centreOnItsPlace(*figure);
        height = figure->bounds().size.height;
    }
    const Vec2 namePlace = windowCentre() - Vec2{0, height / 2} - autoPoint(0, kCompanionNameGap);

    ImageView& plate = dialog->addChild(make<ImageView>("zmdk.png"), kPlateZ);
    plate.setPosition(namePlace);
    autoScale(plate);
    Label& name = dialog->addChild(make<Label>(companion.name, kCompanionNameSize), kCompanionNameZ);
    name.setColor(qualityColor(companion.quality));
    name.setPosition(namePlace);
    autoScale(name);
    return dialog;
}

}  // namespace

Ref<UIDialog> dlgOpenBox(const std::vector<std::pair<int, int>>& items) {
    const int count = std::ssize(items);
    if (count == 0 || count > kMaxItems) return nullptr;

    Ref<UIDialog> dialog = showStage("huodedaoju");
    const Size pitch = gridPitch();
    const Vec2 step{pitch.width * windowFactors().y, -pitch.height * windowFactors().x};
    const Vec2 middle = Vec2{std::min(count, kColumns) - 1, (count - 1) / kColumns} / 2.0f;
    for (int i = 0; i < count; ++i) {
        EquipCell& cell = dialog->addChild(createGainCell(items[i].first, items[i].second, pitch.width), kCellZ);
        const Vec2 place{i % kColumns, i / kColumns};
        cell.setScale(squeeze());
        cell.setPosition(windowCentre() + (place - middle) * step - cell.localRect().centre() * cell.scale());
    }
    return dialog;
}

Ref<UIDialog> dlgOpenBox(const std::string& list) {
    std::vector<std::pair<int, int>> items;
    splitIntPair(items, list, ",");
    return dlgOpenBox(items);
}

Ref<UIDialog> dlgOpenBox(int pairs, int id1, int count1, int id2, int count2, int id3, int count3) {
    std::vector<std::pair<int, int>> items{{id1, count1}, {id2, count2}, {id3, count3}};
    if (pairs < 0 || pairs > std::ssize(items)) return nullptr;
    items.resize(pairs);
    std::erase_if(items, [](const auto& item) { return item.first == 0 || item.second == 0; });
    return dlgOpenBox(items);
}

Ref<UIDialog> gainItems(int id, int count) {
    bag().addItems(id, count);
    return dlgOpenBox(1, id, count);
}

Ref<UIDialog> gainItems(const std::string& list) {
    bag().addItemsFormStr(list);
    return dlgOpenBox(list);
}

Ref<UIDialog> dlgGetPartner(int partnerId) {
    return present({.banner = "zhaomuchengong",
                    .model = getPartnerModel(partnerId),
                    .scale = 2,
                    .name = getPartnerName(partnerId),
                    .quality = numberAt(partnerId, PartnerInfoColumn::Quality)});
}

Ref<UIDialog> dlgGetAnimal(int animalId) {
    return present({.banner = "huodeyishou",
                    .model = getAnimalModelFromProfessionID(animalId),
                    .scale = 1,
                    .name = getAnimalNameFromOriginalID(animalId),
                    .quality = numberAt(animalId, AnimalInfoColumn::Quality)});
}
