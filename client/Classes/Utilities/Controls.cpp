/*
 * Assembles item widgets from catalogue data: a slot with its background and hidden cover, then
 * the picture, the quality frame and the captions. The slot comes first because it gives the panel
 * the size from which the captions are placed. Parts that are needed again later, such as the
 * cover and the number badge, are found by name, so no pointers to them are kept. The sounds
 * depend on the sound setting and on the files named in the configuration.
 */
#include "client/Classes/Utilities/Controls.h"

#include "client/Classes/DataStructs/ItemData.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Numbers.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"

using namespace engine;

namespace Controls {
namespace {

constexpr char kCover[] = "ItemCover";
constexpr int kCoverZ = 2;
constexpr float kNumberFontSize = 24;
constexpr float kCornerInset = 3;
constexpr float kNameGap = 5;

constexpr char kBadge[] = "NumberPanel";
constexpr char kBadgeLabel[] = "NumberLabel";

constexpr int kHitSounds = 3;

int qualityOf(int itemId) {
    return itemGetDataParam(itemId, ItemsInfoColumn::Quality);
}

std::string nameOf(int itemId) {
    return itemGetDataStr(itemId, ItemsInfoColumn::ItemName);
}

std::string levelText(int itemId) {
    // The level shown is the one that the item requires.
    return format("Lv%u", itemGetDataParam(itemId, ItemsInfoColumn::ReqLv));
}

Ref<Panel> panelAt(Vec2 position) {
    auto panel = make<Panel>();
    panel->setPosition(position);
    return panel;
}

Label& addLabel(Node& parent, std::string text, float fontSize, Vec2 anchor, Vec2 position = {}) {
    Label& label = parent.add<Label>(std::move(text), fontSize);
    label.setAnchor(anchor);
    label.setPosition(position);
    label.setOutline({0, 0, 0});
    return label;
}

void onControlsPushEvent(Widget& picture) {
    // The listener gets the picture, while the cover is its sibling, hence the way through the
    // parent.
    picture.parentWidget()->widget(kCover).setVisible(true);
}

void onControlsCancelEvent(Widget& picture) {
    picture.parentWidget()->widget(kCover).setVisible(false);
}

void addSlot(Panel& panel) {
    ImageView& background = panel.add<ImageView>("xzbk.png");
    background.setName("ItemBackground");
    panel.setSize(background.size());

    // The raised z keeps the cover above the picture and the frame, which are added after it.
    ImageView& cover = panel.addChild(make<ImageView>("xzbk_xz.png"), kCoverZ);
    cover.setName(kCover);
    cover.setVisible(false);
}

void addPicture(Panel& panel, const ItemIcon& icon) {
    const std::string file = itemGetDataStr(icon.itemId, ItemsInfoColumn::ItemIcon);
    if (file.empty()) return;
    ImageView& picture = panel.add<ImageView>(file);
    // Without a listener the picture gets no touch handlers, and the cover stays hidden.
    if (!icon.onRelease) return;

    picture.setTag(icon.tag);
    picture.onTap(icon.onRelease);
    picture.onPush(onControlsPushEvent);
    picture.onCancel(onControlsCancelEvent);
}

void addCaptions(Panel& panel, const ItemIcon& icon) {
    const Vec2 half = panel.localRect().centre();
    // With half at (50, 50) the corner is (47, 50). The count is anchored there by (1, 1), the
    // level opposite at (-47, -50) by (0, 0), and the name is centred at (0, -55), just past the
    // slot's edge.
    const Vec2 corner = half - Vec2{kCornerInset, 0};
    if (icon.count >= 1) addLabel(panel, std::to_string(icon.count), kNumberFontSize, {1, 1}, corner);
    if (icon.nameFontSize >= 1) {
        Label& name = addLabel(panel, nameOf(icon.itemId), icon.nameFontSize, {0.5f, 1}, {0, -half.y - kNameGap});
        name.setColor(qualityColor(qualityOf(icon.itemId)));
    }
    if (icon.showLevel) addLabel(panel, levelText(icon.itemId), kNumberFontSize, {0, 0}, -corner);
}

Widget& addBadge(Widget& button, Vec2 position) {
    Panel& badge = button.addChild(panelAt(position));
    badge.setName(kBadge);
    ImageView& disc = badge.add<ImageView>("zjm_letternumber.png");
    disc.setName("NumberIV");
    Label& number = badge.add<Label>("", kNumberFontSize);
    number.setName(kBadgeLabel);
    // The number keeps the inset on both sides: a disc 30 wide leaves 24 for it.
    number.setMaxWidth(disc.size().width - 2 * kCornerInset);
    return badge;
}

}  // namespace

Ref<Panel> createItemControl(Vec2 position, const ItemIcon& icon) {
    Ref<Panel> panel = panelAt(position);
    addSlot(*panel);
    // An id below 1 ends with the bare slot, before the catalogue is asked for anything.
    if (icon.itemId < 1) return panel;

    addPicture(*panel, icon);
    // Added after the picture, so that the frame is drawn over its edges.
    panel->add<ImageView>(qualityFrame(qualityOf(icon.itemId)));
    addCaptions(*panel, icon);
    return panel;
}

Ref<Panel> createItemTextControl(Vec2 position, const ItemText& text) {
    Ref<Panel> panel = panelAt(position);
    if (text.itemId < 1 || text.count < 1) return panel;

    std::string line = format("%s X%d", nameOf(text.itemId).c_str(), text.count);
    // For a count of 3 and a required level of 20 the line reads as the name followed by "X3
    // Lv20".
    if (text.withLevel) line += " " + levelText(text.itemId);
    addLabel(*panel, line, text.fontSize, text.anchor).setColor(qualityColor(qualityOf(text.itemId)));
    return panel;
}

void showItemName(Label& label, int itemId) {
    if (itemId == 0) return label.setText("");
    label.setText(nameOf(itemId), qualityColor(qualityOf(itemId)));
}

void showItemIcon(ImageView& icon, ImageView& frame, int itemId) {
    icon.setPicture(itemGetDataStr(itemId, ItemsInfoColumn::ItemIcon));
    frame.setPicture(qualityFrame(qualityOf(itemId)));
}

void updateNumberControl(Widget& button, int number, Vec2 position) {
    // A badge from an earlier call is found by its name and reused, so the position counts only
    // when there is none yet.
    Widget* existing = button.find(kBadge);
    Widget& badge = existing ? *existing : addBadge(button, position);
    badge.label(kBadgeLabel).setText(number);
    // A number below 1 hides the badge but does not remove it, and a later call can show it again.
    badge.setVisible(number >= 1);
}

void playEffect() {
    if (!Sound::isOn()) return;
    const int choice = KelUtilities::rangedRand(0, kHitSounds - 1);
    KEL_LOG("Rand:%d", choice);
    const auto& attacks = g_pConfigData->songs.attacks;
    // The configuration may list fewer sounds than kHitSounds. With two of them, a choice of 2
    // plays nothing.
    if (choice < std::ssize(attacks)) Sound::playEffect(attacks[choice].attack);
}

void playOpenBox() {
    if (Sound::isOn()) Sound::playEffect(g_pConfigData->songs.openBox);
}

}  // namespace Controls
