/*
 * Builds the cells of the skill lists and switches them between their states. The base cell owns a
 * level label that stays hidden until a level is shown. A grid cell is given its skill once, at
 * construction, and then takes the learned or unlearned look through skillCellAddData. A slot cell
 * instead changes its skill through fill and clear, with the id 0 standing for an empty slot. The
 * free functions at the end serve the selection and the skill books.
 */
#include "client/Classes/Scenes/Skills/SkillCell.h"

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/KelData/Controls/ListControl.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"

using namespace engine;

namespace {

constexpr int kMarkZ = 2;
constexpr int kLockZ = 3;
constexpr int kButtonZ = 11;

constexpr float kNameSize = 26;
constexpr float kLevelSize = 24;
constexpr float kLevelHeight = 50;
constexpr float kPlusHeight = 55;
constexpr float kPlusOffset = 32;
constexpr Vec2 kSlotLevelPlace{55, 17};
constexpr Vec2 kSlotButtonPlace{55, 30};

ImageView& addMark(Node& cell, const char* name, const char* picture, Vec2 position, int z) {
    ImageView& mark = cell.addChild(make<ImageView>(picture), z);
    mark.setName(name);
    mark.setPosition(position);
    return mark;
}

}  // namespace

// The label is initialised before m_cap, so its first text is made from the parameter and not from
// the member.
SkillLevelCell::SkillLevelCell(Vec2 levelPlace, int cap)
    : m_level{addChild(make<Label>(format("0/%d", cap), kLevelSize), kMarkZ)}, m_cap{cap} {
    setSelectImage("xzbk_xz.png");
    m_level.setName("LabelLv");
    m_level.setPosition(levelPlace);
    m_level.setOutline({0, 0, 0});
    hideLevel();
}

// With a cap of 10, level 3 reads "3/10".
void SkillLevelCell::showLevel(int level) {
    m_level.setText(format("%d/%d", level, m_cap));
    m_level.setVisible(true);
}

void SkillLevelCell::hideLevel() {
    m_level.setVisible(false);
}

SkillCell::SkillCell(const Shape& shape, int skill, int cap)
    : SkillLevelCell{{shape.icon.x, kLevelHeight}, cap},
      m_grey{addMark(*this, "ImageGrey", "xzbk_hs.png", shape.icon, kMarkZ)},
      m_lock{addMark(*this, "ImageLock", "gzsd.png", shape.icon, kLockZ)},
      m_plus{addMark(*this, "plus_img", "zjzb_plus.png", {shape.icon.x + kPlusOffset, kPlusHeight}, kMarkZ)} {
    setId(skill);
    setSize(shape.size);
    setBgImage("xzbk.png");
    setCellImage(skillInfoGetDataStr(skill, SkillInfoColumn::SkillIcon));
    for (ImageView* picture : {&bgImage(), &cellImage(), &selectImage()}) picture->setPosition(shape.icon);
    m_plus.setVisible(false);

    cellLabel().setPosition(shape.name);
    cellLabel().setFontSize(kNameSize);
    cellLabel().setMaxWidth(shape.size.width);
    setLabel(getSkillName(skill));
    setLabelVisible(true);
    adaptToWindow(*this);
}

// Gives null when nothing is selected or the selected cell is of another type, so callers must
// check the result.
SkillCell* SkillCell::selectedIn(const ListControl& list) {
    return dynamic_cast<SkillCell*>(list.getSelectItemCell());
}

// The level label is not touched at level 0: a new cell keeps it hidden from construction. The
// plus mark needs both conditions, an unlearned skill and its book in the bag, so it goes away
// once the skill is learned.
void SkillCell::skillCellAddData(int level) {
    const bool learned = level > 0;
    if (learned) showLevel(level);
    m_grey.setVisible(!learned);
    m_lock.setVisible(!learned);
    m_plus.setVisible(!learned && hasSkillBook(skill()));
}

// The lock picture doubles as the record of whether the skill is learned. Call skillCellAddData
// first, and keep the lock's visibility tied to the level.
bool SkillCell::isWeaponSkillCellCanLoad() const {
    return !m_lock.isVisible();
}

SkillSlotCell::SkillSlotCell(const std::string& background, int cap) : SkillLevelCell{kSlotLevelPlace, cap} {
    setBgImage(background);
    setButtonImage("jnmb_zb.png", "jnmb_zb_p.png");
    cellButton().setPosition(kSlotButtonPlace);
    cellButton().setZ(kButtonZ);
    cellButton().setTouchable(true);
    clear();
    adaptToWindow(*this);
}

SkillSlotCell* SkillSlotCell::at(const ListControl& list, int index) {
    return dynamic_cast<SkillSlotCell*>(list.getItemCell(index));
}

// Leaves the equip button as it was, while clear() hides it. To offer the button on a slot that
// has just been emptied, call offerButton after this.
void SkillSlotCell::fill(int skill, int level) {
    if (level == 0) return clear();
    setId(skill);
    setCellImage(skillInfoGetDataStr(skill, SkillInfoColumn::SkillIcon));
    setLabel(getSkillName(skill));
    showLevel(level);
    setSelectable(true);
}

void SkillSlotCell::clear() {
    setId(0);
    removeData();
    hideLevel();
    setSelectable(false);
    offerButton(false);
}

void SkillSlotCell::offerButton(bool offered) {
    cellButton().setVisible(offered);
}

int selectedSkill(const ListControl& list) {
    const UIItemCell* cell = list.getSelectItemCell();
    return cell ? cell->id() : 0;
}

// A book id of 0 means that the skill has none, and the bag is then left alone.
void useUpSkillBook(int skill) {
    if (const int book = numberAt(skill, SkillInfoColumn::UpgradeItemId)) bag().reduceItemNum(book, 1);
}

std::string missingBookText(int skill) {
    return format("%s%s,%s", ConvertExcepStr(EXCEP_LACK_SKILL_BOOK).c_str(), getSkillBook(skill).c_str(),
                  skillInfoGetDataStr(skill, SkillInfoColumn::SkillDescExt).c_str());
}
