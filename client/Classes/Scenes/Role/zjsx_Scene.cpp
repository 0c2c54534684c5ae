/*
 * Fills a two-tab screen once, when it is built, from the first role row and the attribute row for
 * that role's level. The tabs merely switch which panel is visible and read no data again.
 */
#include "client/Classes/Scenes/Role/zjsx_Scene.h"

#include "client/Classes/Common/Database/Tables.h"

using namespace engine;

namespace {

constexpr Color kHeaderColor{231, 215, 120};
/// How many of the attributes, from the first, make up the sum.
constexpr int kMainAttributes = 10;

// Both in the order of their columns.
constexpr const char* kStats[] = {"zjsx_ti", "zjsx_bi", "zjsx_nei", "zjsx_gen", "zjsx_jing"};
// The position in the array is the offset from the Hp column, so a change of order here or in the
// table puts values under the wrong names.
constexpr const char* kAttributes[] = {
    "zjsx_hp",        "zjsx_outattack", "zjsx_inattack", "zjsx_outdef",  "zjsx_indef",
    "zjsx_mingzhong", "zjsx_evade",     "zjsx_crit",     "zjsx_renxing", "zjsx_sudu",
    "zjsx_bengjia",   "zjsx_xiejing",   "zjsx_antihurt", "zjsx_ziliao",  "zjsx_huayuan",
};

}  // namespace

zjsx_Scene::zjsx_Scene(std::string layout) : BaseScene{std::move(layout)} {
    button("zjsx_zjsx").onRelease({this, &zjsx_Scene::showAttributesTab});
    button("zjsx_zjzb").onRelease({this, &zjsx_Scene::showEquipmentTab});
    for (const char* name : {"zjsx_dj", "zjsx_zl", "zjsx_zy", "zjsx_bh", "zjsx_ch", "zjsx_xm", "zjsx_jj"}) {
        // Unlike the widgets fetched by label or button, these are looked up with find and skipped
        // when the layout lacks them.
        if (Widget* header = find(name)) header->setColor(kHeaderColor);
    }
    Show();
}

void zjsx_Scene::Show() {
    // Runs before the early returns below, so the tabs are in a definite state even without a
    // role.
    showAttributesTab();
    const auto roles = rowsOf<RoleColumn>();
    if (roles.empty()) return;

    const Row<RoleColumn> role = roles.front();
    label("zjsx_dj").setText(role.number(RoleColumn::Level));
    // Offset 0 is Ti itself and offset 4 fills zjsx_jing, so the five columns must stay adjacent.
    for (int i = 0; i < std::ssize(kStats); ++i) atlas(kStats[i]).setText(role.number(RoleColumn::Ti + i));

    const auto base = rowAt<RoleLevelAttriColumn>(role.number(RoleColumn::Level));
    // Without a row for this level the base stats stay filled in, while the attributes and the sum
    // keep what the layout gave them.
    if (!base) return;

    unsigned sum = 0;
    for (int i = 0; i < std::ssize(kAttributes); ++i) {
        const unsigned value = base.number(RoleLevelAttriColumn::Hp + i);
        atlas(kAttributes[i]).setText(value);
        // Offsets 0 to 9, zjsx_hp to zjsx_sudu, are added up; the five from zjsx_bengjia on are
        // shown but not counted.
        if (i < kMainAttributes) sum += value;
    }
    label("zjsx_zl").setText(sum);
}

void zjsx_Scene::showTab(bool attributes) {
    button("zjsx_zjsx").setPressedLook(attributes);
    button("zjsx_zjzb").setPressedLook(!attributes);
    for (const char* name : {"zjsx_zjsx_zz", "Panel01"}) widget(name).setVisible(attributes);
    for (const char* name : {"zjsx_zjzb_zz", "Panel02"}) widget(name).setVisible(!attributes);
}
