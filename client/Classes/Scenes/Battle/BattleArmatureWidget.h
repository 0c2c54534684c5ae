#pragma once

#include <string>
#include <vector>

#include "client/Classes/Scenes/Battle/BattleSite.h"
#include "engine/armature/Armature.h"
#include "engine/gui/LoadingBar.h"
#include "engine/gui/Panel.h"

/// The movements that every combatant's model has.
namespace BattleMovement {

inline constexpr char Waiting[] = "Waiting";
inline constexpr char MoveForward[] = "MoveForward";
inline constexpr char MoveBackward[] = "MoveBackward";
inline constexpr char Attacking[] = "Attacking";
inline constexpr char SkillAttacking[] = "SkillAttacking";
inline constexpr char UnderAttacking[] = "UnderAttacking";
inline constexpr char Evading[] = "Evading";
inline constexpr char Recovering[] = "Recovering";
inline constexpr char Dying[] = "Dying";
inline constexpr char Death[] = "Death";

}  // namespace BattleMovement

enum class BattleProfessionEnum { First = 1, Second, Third, Fourth };

/// What stands on one site of the battlefield. Points are in window coordinates.
struct BattleNodeClass {
    /// The values are those of a fight record.
    enum class Type { None, Role, Partner, Beast, Shenbing, Monster };

    Type nType = Type::None;
    BattleSideEnum nSide = BattleSideEnum::Left;
    int nSiteIndex = 0;
    /// Empty for an empty site.
    std::string strModel;
    /// A second armature behind a fighter.
    std::string strBackModel;
    std::string strShadowImage;
    std::string strName;
    engine::Color nameColor;
    std::string strProfessionIcon;

    /// Where the combatant returns to after an action.
    engine::Vec2 ptPosition{0, 0};
    /// Where a beast charges to.
    engine::Vec2 ptTarget{0, 0};
    int nZOrder = 0;
    float fScale = 1;

    int nHp = 0;
    int nMaxHp = 0;
    std::vector<int> vecBuffers;

    /// From the start of an attack to its hit.
    int attack_reach_ms = 0;
    int skill_attack_reach_ms = 0;
    /// The next action waits until nobody is.
    bool bBusy = false;
};

/// One combatant for the length of a fight: its figure and, for a fighter, its shadow, life, name, buffs and a slot
/// for the effects that strike it. The battle screen's tree owns it, and finds it as "BattleSite0" to "BattleSite9".
class BattleArmatureWidget : public engine::Panel {
public:
    static constexpr char kShadowPicture[] = "zdjm_rwyy.png";

    explicit BattleArmatureWidget(BattleNodeClass node);

    /// Registers a model's files, or the placeholder's if it has none. False for the empty name.
    static bool addArmatureFiles(const std::string& model);

    // The pictures by number, for a caller without a row of the tables, which name the ones that a battle shows.
    static std::string getBufferImage(unsigned number);
    static std::string getRoleProfessionImage(BattleProfessionEnum job);
    static std::string getPartnerProfessionImage(BattleProfessionEnum job);
    /// 1 for the player's side, 0 for the enemy's.
    static int getBattleSide(const BattleNodeClass& node) { return node.nSide != BattleSideEnum::Right; }

    int site() const { return m_battleNode.nSiteIndex; }
    /// The figure, whose node tag is the site.
    engine::Armature* getArmaturePtr() const;
    /// The scale of the figure at that size, facing the enemy.
    engine::Vec2 facing(float scale) const { return {scale * BattleSite::getOwnScaleSide(site()), scale}; }
    /// Whether the figure is drawn as its model is, unmirrored: texts over a mirrored one are mirrored back.
    bool facesLeft() const { return m_battleNode.nSide != BattleSideEnum::Left; }
    /// Lets a particle effect run its course at the combatant's feet.
    void addParticles(const std::string& file, bool mirrored = false);

    // For fighters only

    engine::Armature& effectArmature() const { return *pEffectArmature; }
    /// Where numbers float over the figure. It gives back the window's part of the figure's scale, since the numbers
    /// take that part by themselves.
    engine::Node& numbersSpot() const { return *pNumbersSpot; }
    /// The name rises over the figure, which it leaves by itself.
    void callOut(const std::string& skillName);
    /// Life stays between 0 and its maximum.
    void takeDamage(int amount);
    void heal(int amount);
    /// An empty list leaves the icons as they are.
    void setBuffers(std::vector<int> buffs);

    BattleNodeClass m_battleNode;

private:
    engine::Armature& addFigure();
    void addBeastParts();
    void addShenbingParts();
    void addFighterParts();
    void addInfoPanel();
    void showLife();

    // Of these three figures, the site has the one of its kind.
    engine::Armature* pArmature = nullptr;
    engine::Armature* pBeastArmature = nullptr;
    engine::Armature* pShenbingArmature = nullptr;

    engine::Armature* pEffectArmature = nullptr;
    engine::Node* pNumbersSpot = nullptr;
    engine::LoadingBar* pHpBar = nullptr;
    engine::Panel* pBufferPanel = nullptr;
};
