/*
 * Lets the player choose a job and a name, then sends three requests in a row: CreateRole,
 * GetRoleList and GetRoleInfo. The handler of one reply sends the next request, and the last
 * handler opens the hub. m_job carries the choice from a tap to the request, while the name is
 * read from its field at the moment of sending.
 */
#include "client/Classes/Scenes/Login/CreateRoleScene.h"

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Login/SignIn.h"
#include "client/Classes/Scenes/MainScene/MainScene.h"
#include "client/KelData/Controls/Toasts.h"
#include "client/KelData/Settings/Settings.h"

using namespace engine;

namespace {

struct JobWidgets {
    int job;
    const char* portrait;
    const char* highlight;
    const char* icon;
    const char* name;
};

constexpr JobWidgets kJobs[] = {
    {1, "lq_txk", "lq_zz", "RoleIcon_Qiang", "RoleJob_Qiang"},
    {2, "yd_txk", "yd_zz", "RoleIcon_Dao", "RoleJob_Dao"},
    {3, "lj_txk", "lj_zz", "RoleIcon_TieBian", "RoleJob_TieBian"},
    {4, "ys_txk", "ys_zz", "RoleIcon_Jian", "RoleJob_Jian"},
};

/// The one that the layout shows as chosen.
constexpr int kFirstJobShown = 4;
/// A portrait's tag ends in its job, and its highlight's tag is this much higher.
constexpr int kHighlightTagOffset = 100;
constexpr Color kHintColor{0, 0, 255};

void showFromCorner(ImageView& view, const std::string& picture) {
    view.setPicture(picture);
    view.setAnchor({0, 0});
}

}  // namespace

// m_job starts at the job that the layout already highlights, because no tap handler runs for it:
// an untouched screen sends job 4.
CreateRoleScene::CreateRoleScene() : BaseScene{"LoginCreateRole.json"}, m_job{kFirstJobShown} {
    button("rwxz_jryx").onRelease({this, &CreateRoleScene::onCreateRoleReleaseEvent});
    textField("RoleNameTextField").onSubmit({this, &CreateRoleScene::onCreateRoleReleaseEvent});
    for (const JobWidgets& widgets : kJobs) {
        widget(widgets.portrait).onTap({this, &CreateRoleScene::onChooseRole});
        showFromCorner(image(widgets.icon), getRoleIcon(widgets.job));
        showFromCorner(image(widgets.name), getRoleJobNameImg(widgets.job));
    }
    widget("Button_Clone").setVisible(false);
    resetLastStages();
}

void CreateRoleScene::onChooseRole(Widget& portrait) {
    for (const JobWidgets& widgets : kJobs) widget(widgets.highlight).setVisible(false);
    // A portrait tagged 12 would look for highlight 112. Without such a widget no highlight shows,
    // but the job still changes.
    if (Widget* highlight = findByTag(portrait.tag() + kHighlightTagOffset)) highlight->setVisible(true);

    // The last digit is the job, so tag 12 gives 2. This works for jobs up to 9 only.
    m_job = portrait.tag() % 10;
    image("modle").setPicture(getRoleFullImg(m_job));
    image("job_desc").setPicture(getRoleDescImg(m_job));
}

void CreateRoleScene::onCreateRoleReleaseEvent() {
    const std::string& name = textField("RoleNameTextField").text();
    if (name.empty()) return KelControls::showScrollingColorText("角色名不能为空！", kHintColor);
    getData(urlParams{CreateRole, m_job}.addUrlParam("1", name));
}

void CreateRoleScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // This case has to come before showIfRefused, which would otherwise deal with the refusal and
    // keep the message about eight characters from showing.
    if (reply.code() == CreateRole && reply.errorCode() == EXCEP_OUT_OF_RANGE) {
        return ShowExcepMessage("角色名不能超过8个字，请重新输入！");
    }
    if (showIfRefused(reply)) return;

    switch (reply.code()) {
        case CreateRole: return onRoleCreated(reply);
        case GetRoleList: return onRoleList(text->text());
        case GetRoleInfo: return onRoleInfo(text->text());
        default: return;
    }
}

void CreateRoleScene::onRoleCreated(const ResponseData& reply) {
    // A taken name comes in a reply that has passed the refusal check, with "1" as its first
    // parameter. The player stays here and can try another name.
    const bool nameIsTaken = reply.getParam(1) == "1";
    if (nameIsTaken) return KelControls::showScrollingColorText("该用户名已经存在", kHintColor);

    // Signing in set newbie to 0 through checkLocalUserName, so it is raised only now that the
    // role exists.
    g_pConfigData->guide.guideStep = GuideStep::First;
    g_pConfigData->guide.newbie = 1;
    KelControls::writeConfigData();
    getData(GetRoleList);
}

void CreateRoleScene::onRoleList(const std::string& replyText) {
    storeRoleList(replyText);
    getData(GetRoleInfo);
}

void CreateRoleScene::onRoleInfo(const std::string& replyText) {
    if (storeRoleInfo(replyText)) make<MainScene>("zjm01.json")->runThisScene();
}
