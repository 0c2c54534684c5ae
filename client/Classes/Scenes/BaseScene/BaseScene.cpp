/*
 * Builds a screen's widgets from its layout, either in the constructor or on the first tick of the
 * loading timer, then binds the close button and the click sounds. For a background build the
 * constructor fetches the definitions, and checkWdgDefsGot later turns them into widgets and calls
 * childCreator; removeLoadingLayer can bring that step forward. m_awaitsWidgets records that the
 * widgets are still to come. A request blocks touches before it is sent, and its reply passes
 * through processNetworkCB, which lifts the block and calls the screen's onProcessNetworkData.
 */
#include "client/Classes/Scenes/BaseScene/BaseScene.h"

#include "client/Classes/Utilities/SceneLevelManager.h"
#include "client/Classes/Widgets/LoadingLayer.h"
#include "client/KelData/Controls/Toasts.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/Network/KelNetworkControl.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// The hub shows the loading panel like any background screen, but needs its widgets from the start.
constexpr std::string_view kHubLayout = "zjm01.json";
/// The login screen guards itself with its own dialogs.
constexpr std::string_view kLoginLayout = "zhanghaodenglu.json";

constexpr char kBlocker[] = "scene_ui_grey_img";
constexpr int kModalLoadingZ = 255;

constexpr float kLoadingInterval = 0.1f;
// Twenty steps of 0.1 seconds make a round of two seconds. The bar follows this table and not real
// progress, and starts over if the panel stays longer.
constexpr int kLoadingPercents[] = {0, 2, 18, 39, 72, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 98, 98, 98, 99, 100};

SceneLevelManager& sceneStack() {
    return SceneLevelManager::sharedSceneLevelManager();
}

void setLoadingPercent(Widget& loadingPanel, int percent) {
    if (auto* bar = loadingPanel.find<LoadingBar>("LoadingBar_stdlayer")) bar->setPercent(percent);
}

// A touchable image as large as the frame, placed at kBlockerZ in the layout. It starts hidden;
// setScenePressAble shows it and finds it again by its name.
Widget& addBlocker(Widget& root) {
    auto& blocker = root.addChild(make<ImageView>("10_10.png"), BaseScene::kBlockerZ);
    blocker.setName(kBlocker);
    blocker.setPosition(KelUtilities::windowCentre());
    blocker.setSize(Director::shared().frameSize());
    blocker.setTouchable(true);
    blocker.setVisible(false);
    return blocker;
}

}  // namespace

BaseScene::BaseScene(std::string layoutFile, Build build, LoadType type)
    : m_layoutFile{std::move(layoutFile)}, m_uiLayer{add<GuiLayer>()}, m_widget{make<Panel>()} {
    if (type == LoadType::SceneFile) {
        loadSceneFile();
        return;
    }

    if (build == Build::InBackground) addLoadingLayer();
    m_awaitsWidgets = build == Build::InBackground && m_layoutFile != kHubLayout;
    if (m_awaitsWidgets) {
        createWidgetDefsFromJsonFile(m_layoutFile, m_definitions);
    } else if (const Ref<Widget> root = loadLayout(m_layoutFile)) {
        // The hub's layout is built here too, although it has a loading panel. childCreator is not
        // called on this path: while the base is being constructed, the call could not reach a
        // derived override.
        setWidget(root);
        giveButtonsTheirSound();
    }
}

BaseScene::~BaseScene() {
    KelControls::clearMsgLst();
}

BaseScene* BaseScene::running() {
    return dynamic_cast<BaseScene*>(Director::shared().runningScene());
}

void BaseScene::runThisScene() {
    sceneStack().runThisScene(this, m_layoutFile);
}

void BaseScene::closeThisScene() {
    sceneStack().closeThisScene();
    onGbClose();
}

// Building

void BaseScene::loadSceneFile() {
    if (const Ref<Node> node = loadUnadaptedLayout(m_layoutFile)) {
        KelUtilities::autoScale(*node);
        setNode(&addChild(node));
    }
}

void BaseScene::setWidget(const Ref<Widget>& widget) {
    m_widget = widget;
    m_uiLayer.addChild(widget);
    // gbClose is virtual, so a screen's override is what the button runs.
    if (auto* close = find<Button>("gb")) close->onRelease({this, &BaseScene::gbClose});
}

void BaseScene::giveButtonsTheirSound() {
    if (!Sound::isOn()) return;

    const settings::Songs& songs = g_pConfigData->songs;
    switch (sceneStack().getSceneLevelInfo(m_layoutFile)) {
        case SceneLevelManager::LEVEL_1: return m_widget->setChildrenButtonMusic(songs.click1);
        case SceneLevelManager::LEVEL_2: return m_widget->setChildrenButtonMusic(songs.click2);
        default: return m_widget->setChildrenButtonMusic(songs.click3);
    }
}

void BaseScene::checkWdgDefsGot() {
    m_loadingStep = (m_loadingStep + 1) % std::size(kLoadingPercents);
    if (m_loadingPanel) setLoadingPercent(*m_loadingPanel, kLoadingPercents[m_loadingStep]);
    // The flag is cleared before anything is built, so the widgets are built once. childCreator
    // may itself call removeLoadingLayer, which would otherwise come back in here.
    if (!std::exchange(m_awaitsWidgets, false)) return;

    const Ref<Widget> root = m_definitions.ready ? createWidgetFromDefsWithAdapt(true, false, m_definitions) : nullptr;
    m_definitions = {};
    // Without widgets there would be no close button either.
    if (!root) return sceneStack().closeThisScene();

    setWidget(root);
    childCreator();
    // Comes after childCreator, so that buttons added there get their sound too.
    giveButtonsTheirSound();
}

// The loading panel and the touch blocker

void BaseScene::addLoadingLayer() {
    addLoadingPanel();
    m_loadingStep = 0;
    schedule({this, &BaseScene::checkWdgDefsGot}, kLoadingInterval);
}

void BaseScene::removeLoadingLayer() {
    // A reply can come before the widgets do, and must not keep them from being built.
    if (m_awaitsWidgets) checkWdgDefsGot();
    removeLoadingPanel();
    unschedule(&BaseScene::checkWdgDefsGot);
    m_loadingStep = 0;
}

void BaseScene::addLoadingPanel() {
    if (!m_loadingPanel) {
        m_loadingPanel = loadLayout("Loading_1.json");
        // Without the panel the timer is still started, because a background screen needs its tick
        // to get its widgets.
        if (!m_loadingPanel) return;
        m_uiLayer.addChild(m_loadingPanel, kBlockerZ);
    }
    m_loadingPanel->setVisible(true);
    setLoadingPercent(*m_loadingPanel, 0);
}

void BaseScene::removeLoadingPanel() {
    if (m_loadingPanel) m_loadingPanel->setVisible(false);
}

void BaseScene::setScenePressAble(bool pressable) {
    // m_widget has no parent until setWidget adds it, so a request sent before the widgets exist,
    // or from a scene file, blocks nothing.
    if (m_layoutFile == kLoginLayout || !m_widget->parent()) return;

    Widget* existing = find(kBlocker);
    Widget& blocker = existing ? *existing : addBlocker(*m_widget);
    blocker.setVisible(!pressable);
}

void BaseScene::addLoadingLayerAnyway() {
    if (!m_modalLoadingLayer) m_modalLoadingLayer = &addChild(LoadingLayer::create(), kModalLoadingZ);
}

void BaseScene::removeLoadingLayerAnyway() {
    // The member is emptied first, and the local reference keeps the layer alive until remove has
    // run, so a second call does nothing.
    if (const Ref<Node> layer = std::exchange(m_modalLoadingLayer, nullptr)) layer->remove();
}

// Requests

void BaseScene::getData(const urlParams& params, Retry retry) {
    send(*this, params, retry);
}

void BaseScene::getData(BaseScene& target, const urlParams& params) {
    send(target, params, Retry::Yes);
}

void BaseScene::send(BaseScene& target, const urlParams& params, Retry retry) {
    setScenePressAble(false);
    KelNetworkControl::sharedNetworkControl().getNetworkData(
        params.getUrl(), &target, {&target, &BaseScene::processNetworkCB}, nextRequestTag(params), params.getToken(),
        retry == Retry::Yes);
}

std::string BaseScene::nextRequestTag(const urlParams& params, unsigned lastNumber) {
    // With the default limit, the counter stands at 65531 after number 65530 is used. That is
    // above the limit, so the next tag ends in 0.
    if (m_requestCounter > lastNumber) m_requestCounter = 0;
    return MapMethods::instance().GetMapMethod(params.GetMethodParam()) + std::to_string(m_requestCounter++);
}

void BaseScene::processNetworkCB(Object* sender, String* text) {
    // A covered screen that the handler drops from the stack would otherwise be destroyed under it.
    const Ref<BaseScene> self{this};
    // Lifted before the handler runs, because the handler may send the next request, as the bag's
    // sale does, and the block of that request must stay.
    setScenePressAble(true);
    onProcessNetworkData(sender, text);
}

void BaseScene::onProcessNetworkData(Object*, String*) {
    removeLoadingLayer();
}

bool BaseScene::showIfRefused(const ResponseData& reply) {
    if (reply.succeeded()) return false;
    ShowExcepMessage(reply.errorCode());
    removeLoadingLayer();
    return true;
}
