// The VIP screen's two lists of gifts. In both, what can be taken comes first.

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Vip/VipScene.h"
#include "client/Classes/Utilities/Controls.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// Where the things in a list's rows go, in design units.
struct RowShape {
    Size size;
    float firstItemX;
    float itemStep;
    float buttonX;
};
// In a VIP row the items stand at x 300, 457, 614 and so on, with the button at 1090.
constexpr RowShape kVipRow{{1230, 115}, 300, 157, 1090};
constexpr RowShape kTierRow{{1150, 145}, 320, 170, 1040};
constexpr float kRowMiddle = 56;
constexpr int kGroundZ = -1;

constexpr Rect kVipArea{{0, 0}, {1230, 460}};
constexpr Rect kTierArea{{0, 0}, {1150, 435}};

constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kVipWordPlace{72, 59};
constexpr Vec2 kVipNumberPlace{140, 59};
constexpr float kVipTitleScale = 2;
constexpr Vec2 kDailyTitlePlace{11, 59};
constexpr Vec2 kSeparatorPlace{0, 130};
constexpr Vec2 kTierTitlePlace{30, kRowMiddle};
constexpr float kTierTitleSize = 30;
constexpr Color kTierTitleColor{254, 241, 102};

/// A VIP gift's button is tagged with its kind times this, plus its level.
constexpr int kTagsPerKind = 100;

// What a row needs to know of its gift, whichever list it is in. The tag is the button's only
// record of which gift it stands for, so the listener must be able to decode it.
struct Gift {
    itemNumReparse items;
    VipRewardStatus status;
    int tag;
    Widget::Listener onClaim;
    const char* takenPicture = "lb_ylq.png";
};

// Only the two kinds of the VIP list belong here; anything other than Day is looked up as a level
// gift.
VipRewardStatus giftStatus(int level, VipAward kind) {
    const CVipu_U vip{getRoleID()};
    return kind == VipAward::Day ? vip.getDayRewardStatus(level) : vip.getLevelRewardStatus(level);
}

// One button serves all three states: claimable, taken and, for the rest, not yet reached. The
// listener is attached in each case, so the touchable flag is what keeps a taken or locked gift
// from sending a request.
Ref<Button> createClaimButton(const Gift& gift) {
    const bool isClaimable = gift.status == VipRewardStatus::Claimable;
    const auto button = isClaimable
                            ? make<Button>("lb_klq.png", "lb_klq_p.png")
                            : make<Button>(gift.status == VipRewardStatus::Taken ? gift.takenPicture : "lb_swdc.png");
    button->setName(isClaimable ? "ClaimButton" : "StatusMark");
    button->setTag(gift.tag);
    button->onRelease(gift.onClaim);
    button->setTouchable(isClaimable);
    return button;
}

Ref<Widget> createRow(const RowShape& shape, const Gift& gift) {
    const auto row = make<Panel>(shape.size);
    // The position advances only after an item is placed, so an entry with id 0 leaves no gap: if
    // the second of three is empty, the others stand at 300 and 457 in a VIP row.
    for (float x = shape.firstItemX; const auto& [id, count] : gift.items.items()) {
        if (id == 0) continue;
        row->addChild(Controls::createItemControl({x, kRowMiddle}, {.itemId = id, .count = count}));
        x += shape.itemStep;
    }
    row->addChild(createClaimButton(gift)).setPosition({shape.buttonX, kRowMiddle});
    return row;
}

ImageView& addPicture(Widget& row, const std::string& picture, Vec2 place, Vec2 anchor) {
    auto& image = row.add<ImageView>(picture);
    image.setAnchor(anchor);
    image.setPosition(place);
    return image;
}

// Rows are put together in design units and adapted here, once their children are in place.
void addRow(ListControl& list, const Ref<Widget>& row) {
    adaptToWindow(*row);
    list.addWidget(row);
}

Ref<ListControl> createList(Widget& parent, Rect area, const RowShape& row) {
    // The list takes its cell size from the same shape that sizes the rows, which keeps the two in
    // step.
    return ListControl::create(UIExtScrollView::addTo(parent, area, ScrollDirection::Vertical), {.cell = row.size});
}

}  // namespace

// The gifts of the levels

void VipScene::createVipRewardsList() {
    m_vipRewards = createList(widget("Panel_vip_big"), kVipArea, kVipRow);
}

// Rebuilds the list from nothing, so it can be called again after any change without doubling
// rows. The daily gift appears just for the role's present level, while level gifts are listed for
// every level.
void VipScene::refreshVipRewardsCell() {
    m_vipRewards->clearAllWidget();
    const CVipu_U vip{getRoleID()};
    const auto add = [&](int level, VipAward kind, bool claimable) {
        // Each gift is offered twice, once with true and once with false, and exactly one of the
        // calls adds its row.
        if ((giftStatus(level, kind) == VipRewardStatus::Claimable) != claimable) return;
        addRow(*m_vipRewards, createVipRewardsCell(level, kind));
    };

    add(vip.level(), VipAward::Day, true);
    // Two passes put claimable levels first and keep ascending order within each group: if only
    // level 2 of 3 is claimable, the order is 2, 1, 3. The daily row goes above them all when
    // claimable and below them all when not.
    for (const bool claimable : {true, false}) {
        for (int level = 1; level <= GetMaxVipLevel(); ++level) add(level, VipAward::Level, claimable);
    }
    add(vip.level(), VipAward::Day, false);
}

Ref<Widget> VipScene::createVipRewardsCell(int level, VipAward kind) {
    const bool isDaily = kind == VipAward::Day;
    // Kind and level are packed into one tag, which works as long as the level stays below
    // kTagsPerKind. For level 7 the tag is the kind times 100, plus 7.
    const auto row = createRow(kVipRow, {.items = isDaily ? getVipDayAward(level) : getVipLevelAward(level),
                                         .status = giftStatus(level, kind),
                                         .tag = static_cast<int>(kind) * kTagsPerKind + level,
                                         .onClaim = {this, &VipScene::onVipRewardsLCReleaseEvent},
                                         .takenPicture = isDaily ? "lb_jryl.png" : "lb_ylq.png"});
    // Added after the items, so it needs the negative z to lie behind them.
    addPicture(*row, "lb_row.png", {0, kRowMiddle}, kLeft).setZ(kGroundZ);
    if (isDaily) {
        addPicture(*row, "cclb_mrlb.png", kDailyTitlePlace, kLeft);
    } else {
        addPicture(*row, "lb_vip.png", kVipWordPlace, kCentre).setScale(kVipTitleScale);
        addPicture(*row, format("lb_vip%02d.png", level), kVipNumberPlace, kLeft).setScale(kVipTitleScale);
    }
    return row;
}

void VipScene::onVipRewardsLCReleaseEvent(Widget& button) {
    // Undoes the packing of createVipRewardsCell: the quotient is the kind and the remainder the
    // level, so a tag ending in 07 gives level 7.
    getData({RecvVipReward, button.tag() / kTagsPerKind, button.tag() % kTagsPerKind});
}

// The gifts for today's recharges

void VipScene::createEverydayPayList() {
    m_everydayPay = createList(widget("EverydayScrollPanel"), kTierArea, kTierRow);
}

void VipScene::refreshEverydayPayCell() {
    m_everydayPay->clearAllWidget();
    const CVipu_U vip{getRoleID()};
    const int reached = getDayChongzhiCurIndex(vip.getDataParam(VipColumn::DayChongzhi));
    // Tiers above the one reached today are locked. For a tier already reached, not being able to
    // receive it is taken to mean that it was claimed.
    const auto statusOf = [&](int tier) {
        if (tier > reached) return VipRewardStatus::Locked;
        return vip.canRecvDayChongZhiAward(tier) ? VipRewardStatus::Claimable : VipRewardStatus::Taken;
    };

    // One pass for each status gives the order claimable, taken, locked, with tiers ascending
    // inside each. With tier 2 of 4 reached and tier 1 taken, the rows are 2, 1, 3, 4.
    for (const auto status : {VipRewardStatus::Claimable, VipRewardStatus::Taken, VipRewardStatus::Locked}) {
        for (int tier = 1; tier <= getDayChongzhiMaxCount(); ++tier) {
            if (statusOf(tier) == status) addRow(*m_everydayPay, createEverydayPayCell(tier, status));
        }
    }
}

// The status comes from the caller, which has already worked it out for sorting. The tag is the
// plain tier number, as this list holds a single kind of gift.
Ref<Widget> VipScene::createEverydayPayCell(int tier, VipRewardStatus status) {
    const auto row = createRow(kTierRow, {.items = getVipDayChongZhiAward(tier),
                                          .status = status,
                                          .tag = tier,
                                          .onClaim = {this, &VipScene::onEverydayPayLCReleaseEvent}});
    addPicture(*row, "czlb_cutline.jpg", kSeparatorPlace, kTopLeft);

    const unsigned gold = numberAt(tier, VipDayChongzhiAwardInfoColumn::ChongzhiGoldNum);
    auto& title = row->add<Label>(format("充值%u黄金", gold), kTierTitleSize);
    title.setAnchor(kLeft);
    title.setPosition(kTierTitlePlace);
    title.setColor(kTierTitleColor);
    return row;
}

// The kind is fixed here, so the tag goes out undivided as the tier. It must not be mixed up with
// the packed tags of the VIP list.
void VipScene::onEverydayPayLCReleaseEvent(Widget& button) {
    getData({RecvVipReward, VipAward::DayRecharge, button.tag()});
}
