#pragma once

#include <string>

#include "client/KelData/Controls/UIItemCell.h"

class ListControl;

/// What the cells of the skill screens have in common: the id is a skill's, and a label tells its level.
class SkillLevelCell : public UIItemCell {
public:
    int skill() const { return id(); }

protected:
    SkillLevelCell(engine::Vec2 levelPlace, int cap);

    void showLevel(int level);
    void hideLevel();

private:
    engine::Label& m_level;
    int m_cap;
};

/// A skill that can be learned, in a grid. It is locked and grey until it has a level.
class SkillCell : public SkillLevelCell {
public:
    struct Shape {
        engine::Size size;
        engine::Vec2 icon;
        engine::Vec2 name;
    };

    /// `cap` is the highest level, which is shown beside the skill's own. The cell is adapted to the window.
    SkillCell(const Shape& shape, int skill, int cap);

    static SkillCell* selectedIn(const ListControl& list);

    /// Level 0 is not learned; the cell then tells whether the bag holds the skill's book.
    void skillCellAddData(int level);
    /// Whether the skill can go into a slot.
    bool isWeaponSkillCellCanLoad() const;

private:
    engine::ImageView& m_grey;
    engine::ImageView& m_lock;
    engine::ImageView& m_plus;
};

/// A slot for a skill that is used in a fight, with the button that puts one there. An empty one cannot be selected.
class SkillSlotCell : public SkillLevelCell {
public:
    /// Adapted to the window.
    SkillSlotCell(const std::string& background, int cap);

    static SkillSlotCell* at(const ListControl& list, int index);

    /// A skill of level 0 leaves the slot empty.
    void fill(int skill, int level);
    void clear();
    void offerButton(bool offered);
};

/// The skill of the list's selected cell, or 0.
int selectedSkill(const ListControl& list);
/// Takes the book that a skill is learned from out of the bag.
void useUpSkillBook(int skill);
/// What the player is told on lacking that book: its name, and where to get it.
std::string missingBookText(int skill);
