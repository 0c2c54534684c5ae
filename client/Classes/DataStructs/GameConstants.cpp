/*
 * Maps the game's enums and quality numbers to names, keys, colours and pictures through constant
 * arrays. The numeric value of the enum or quality is the array index, so the order of the entries
 * is part of the data. Each public function goes through `entry`, which checks the range and hands
 * back a fallback outside it.
 */
#include "client/Classes/DataStructs/GameConstants.h"

using namespace engine;

namespace {

// Both default to "" rather than null, so an empty entry can be turned into a `std::string`.
struct Named {
    const char* key = "";
    const char* name = "";
};

// Must keep the order of `EMONEY`, with the empty first entry standing for `None`; an entry put in
// the middle would shift the names of all later kinds.
constexpr Named kMoney[] = {
    {},
    {"exp", "经验"},
    {"silver", "银两"},
    {"gold", "黄金"},
    {"ganwu", "内力"},
    {"xingdongli", "江湖名望"},
    {"shengwang", "名望"},
    {"daoxin", "阅历"},
    {"xiaopo", "女侠令"},
    {"hunshi", "魂石"},
    {"rongyu", "积分"},
    {"xuantie", "机关决"},
    {"bluesoul", "元始灵气"},
    {"purplesoul", "灵宝灵气"},
    {"orangesoul", "道德灵气"},
    {"factioncontribution", "帮会贡献"},
};

// Follows `EBASEATTRI` in the same way, past the fighting attributes up to `Jing`.
constexpr Named kAttributes[] = {
    {},
    {"hp", "生命"},
    {"outattack", "外攻"},
    {"inattack", "内攻"},
    {"outdef", "外防"},
    {"indef", "内防"},
    {"mingzhong", "命中"},
    {"evade", "躲闪"},
    {"crit", "暴击"},
    {"renxing", "韧性"},
    {"sudu", "身法"},
    {"bengjia", "破甲"},
    {"xiejing", "固体"},
    {"antihurt", "反伤"},
    {"ziliao", "回血"},
    {"huayuan", "暗劲"},
    {"attack", "攻击"},
    {"def", "防御"},
    {"attripoint", "属性点"},
    {"ti", "体"},
    {"bi", "臂"},
    {"nei", "内"},
    {"gen", "根"},
    {"jing", "筋"},
};

// Indexed by `EquipSite`; `None` shows the same frame as `Helmet`.
constexpr const char* kEquipSiteFrames[] = {
    "zjzb_tkk.png", "zjzb_tkk.png", "zjzb_yfk.png", "zjzb_kzk.png", "zjzb_xzk.png",
    "zjzb_wqk.png", "zjzb_xlk.png", "zjzb_jzk.png", "zjzb_ypk.png",
};

constexpr Color kPalette[] = {
    TextColor::Grey,   TextColor::White, TextColor::Green, TextColor::Blue,  TextColor::Purple,
    TextColor::Orange, TextColor::Red,   TextColor::Gold,  TextColor::Cream, TextColor::Mint,
    TextColor::Peach,  TextColor::Amber, TextColor::Straw, TextColor::Cyan,
};

// The defaults are what a quality outside the table gets, which is why `frame` starts as the
// finest one and not as "".
struct Quality {
    const char* name = "";
    const char* colorName = "";
    Color color;
    const char* frame = "zbk07.png";
};

constexpr Quality kQualities[] = {
    {"", "灰", TextColor::Grey, ""},
    {"渣渣", "灰", TextColor::Grey, "zbk01.png"},
    {"普通", "白", TextColor::White, "zbk01.png"},
    {"优秀", "绿", TextColor::Green, "zbk02.png"},
    {"精良", "蓝", TextColor::Blue, "zbk03.png"},
    {"完美", "紫", TextColor::Purple, "zbk04.png"},
    {"传奇", "橙", TextColor::Orange, "zbk05.png"},
    {"至尊", "红", TextColor::Red, "zbk06.png"},
    {"飞升", "金", TextColor::Gold, "zbk07.png"},
};

template <class Entry, std::size_t Size>
Entry entry(const Entry (&table)[Size], auto index, std::type_identity_t<Entry> beyond = {}) {
    // The cast turns a negative index into a huge one, so this one comparison covers both ends: -1
    // gives `beyond`.
    return static_cast<std::size_t>(index) < Size ? table[static_cast<std::size_t>(index)] : beyond;
}

}  // namespace

std::string moneyName(EMONEY kind) {
    return entry(kMoney, kind).name;
}

std::string moneyKey(EMONEY kind) {
    return entry(kMoney, kind).key;
}

std::string attributeName(EBASEATTRI attribute) {
    return entry(kAttributes, attribute).name;
}

std::string attributeKey(EBASEATTRI attribute) {
    return entry(kAttributes, attribute).key;
}

std::string equipSiteFrame(EquipSite site) {
    // The entries are plain pointers whose default is null, and a `std::string` must not be built
    // from null, hence the explicit "".
    return entry(kEquipSiteFrames, site, "");
}

Color textColor(int index) {
    return entry(kPalette, index);
}

std::string qualityName(int quality) {
    return entry(kQualities, quality).name;
}

Color qualityColor(int quality, Color beyond) {
    // Wraps the caller's colour in a `Quality`, as the fallback must have the type of the entries.
    return entry(kQualities, quality, {.color = beyond}).color;
}

std::string qualityColorName(int quality) {
    return entry(kQualities, quality).colorName;
}

std::string qualityFrame(int quality) {
    // A negative quality also gets the finest frame, because it takes the same fallback as one
    // above 8.
    return entry(kQualities, quality).frame;
}
