#pragma once

/// The player's side is the left one. Figures are drawn facing left, so those on the left are mirrored.
enum class BattleSideEnum { Left = 1, Right };

/// The ten places of the battlefield, counted from 0: on each side three fighters, the beast and the shenbing. The
/// tests take any number, since a record may name one that is no site.
namespace BattleSite {

inline constexpr int kFighters = 3;
inline constexpr int kBeast = 3;
inline constexpr int kShenbing = 4;
inline constexpr int kPerSide = 5;
inline constexpr int kCount = 2 * kPerSide;
inline constexpr int kNone = -1;

constexpr bool exists(int site) {
    return site >= 0 && site < kCount;
}
constexpr bool isFighter(int site) {
    return exists(site) && site % kPerSide < kFighters;
}
constexpr bool isBeast(int site) {
    return exists(site) && site % kPerSide == kBeast;
}
constexpr bool isShenbing(int site) {
    return exists(site) && site % kPerSide == kShenbing;
}

constexpr bool isEnemySide(int site) {
    return site >= kPerSide;
}
constexpr bool isInSameBattleSide(int site, int other) {
    return isEnemySide(site) == isEnemySide(other);
}
constexpr BattleSideEnum sideOf(int site) {
    return isEnemySide(site) ? BattleSideEnum::Right : BattleSideEnum::Left;
}
constexpr int firstOf(BattleSideEnum side) {
    return side == BattleSideEnum::Left ? 0 : kPerSide;
}
/// The sign of a figure's horizontal scale, which also points away from the middle of the field.
constexpr float getOwnScaleSide(int site) {
    return isEnemySide(site) ? 1.0f : -1.0f;
}

}  // namespace BattleSite
