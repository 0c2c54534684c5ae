#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/Classes/Net/RequestSender.h"
#include "client/Classes/Scenes/BaseScene/GuideStep.h"
#include "client/KelData/Network/ResponseData.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scene.h"

/// The base of every screen: it builds the layout, binds the close button "gb", carries requests and replies, and
/// shows the newbie guide. `make<Screen>(layout)->runThisScene()` hands a screen to the director, which owns it.
///
/// Lookups such as `label("X")` search the layout.
class BaseScene : public engine::Scene, public engine::WidgetLookup, public RequestSender {
public:
    enum class Build {
        /// The widgets exist when the base is constructed, and the screen's constructor binds them.
        AtOnce,
        /// The widgets come a moment later and `childCreator` binds them. The loading panel stays until the screen
        /// removes it.
        InBackground,
    };
    enum class LoadType { SceneFile = 0, WidgetTree = 1 };

    /// What lies over a screen's own widgets in its UI layer.
    enum Overlay : int { kEffectZ = 720, kGuideZ = 721, kBlockerZ = 722 };
    /// The highest number in a request's tag; the next one is 0.
    static constexpr unsigned kLastRequestNumber = 65530;

    explicit BaseScene(std::string layoutFile, Build build = Build::AtOnce, LoadType type = LoadType::WidgetTree);
    ~BaseScene() override;

    /// Null while the running scene is no screen.
    static BaseScene* running();

    void runThisScene();
    void closeThisScene();

    const std::string& layoutFile() const { return m_layoutFile; }
    engine::GuiLayer& getUILayer() const { return m_uiLayer; }
    /// The layout's root; an empty panel until it is built.
    engine::Widget& getWidget() const { return *m_widget; }
    engine::Widget& getRootWidget() const { return getWidget(); }
    /// The tree of a scene file, or null.
    engine::Node* getNode() const { return m_node; }
    void setNode(engine::Node* node) { m_node = node; }

    // Requests

    /// Blocks the screen's touches until a reply arrives in `onProcessNetworkData`.
    void getData(const urlParams& params, Retry retry = Retry::Yes) override;
    /// The reply goes to another screen.
    void getData(BaseScene& target, const urlParams& params);

    // The loading panel and the touch blocker

    void addLoadingLayer();
    void removeLoadingLayer();
    bool isLoading() const { return m_loadingPanel && m_loadingPanel->isVisible(); }
    void setScenePressAble(bool pressable);
    void addLoadingLayerAnyway();
    void removeLoadingLayerAnyway();

    // Messages

    using PropertyLines = std::vector<std::pair<std::string, int>>;

    static void ShowExcepMessage(int code);
    static void ShowExcepMessage(const std::string& text);
    static void ShowExcepMessagePure(const std::string& text) { ShowExcepMessage(text); }
    static void ShowOkMessage(const std::string& text);
    static void ShowOkMessagePure(const std::string& text) { ShowOkMessage(text); }
    static void ShowPropertyMessage(const PropertyLines& lines);
    static void ShowPropertyMessage(const std::string& name, int value) { ShowPropertyMessage({{name, value}}); }
    static void ShowPropertyPureMessage(const PropertyLines& lines) { ShowPropertyMessage(lines); }

    // The newbie guide

    /// Shows `step` if the guide stands there. Unless `showOnly`, the guide first moves on when `step` is its next.
    void doNewBieGuideAStep(bool showOnly, int step);
    /// Moves on to `step` without showing it, because it belongs to another screen.
    void doNewBieGuideNextStep(int step);

protected:
    enum ActionStatus { INITIAL = 1, BUSY = 2, WAITING = 3 };

    const engine::Node* lookupRoot() const override { return m_widget.get(); }

    /// Binds the widgets of a screen that is built in the background.
    virtual void childCreator() {}
    /// The text is empty for a request that was given up. The base removes the loading panel.
    virtual void onProcessNetworkData(engine::Object* sender, engine::String* text);
    virtual void gbClose() { closeThisScene(); }
    /// Runs once the screen is off the stack, before the one below is entered.
    virtual void onGbClose() {}

    /// Shows the error of a reply that is no success, and removes the loading panel so that the player can go on.
    bool showIfRefused(const ResponseData& reply);
    /// The method's name and a number that tells this screen's requests apart; past `lastNumber` it starts again at 0.
    std::string nextRequestTag(const urlParams& params, unsigned lastNumber = kLastRequestNumber);

    // Countdowns. A label keeps its remaining seconds in its tag, and a negative tag is stopped.

    static constexpr int kStopped = -1;

    /// Sets the label's seconds, and makes it tick every second if it does not already.
    void startCountDown(engine::Label& label, int seconds);
    void countDown(float dt);
    /// `index` counts the labels in the order in which they were first started.
    virtual void afterCountDown(int /*index*/, float /*dt*/) {}

    // Effects

    /// Plays particles and a growing caption over the running screen, then calls `done` with their container.
    void playParticleAndAction(const std::string& particle, const std::string& picture,
                               engine::Callback<engine::Widget&> done);
    void onPlayParticleAndAction(const std::string& record);
    virtual void onPlayPaticleAndActionCompleted(engine::Widget& container);
    void showArmatureOnce(const std::string& name);
    /// Loads a model in the background, then calls `dataLoaded`.
    void initArmatureFiles(const std::string& name);
    virtual void dataLoaded(float /*percent*/) {}

    ActionStatus m_actionStatus = INITIAL;
    bool m_bFirstEnter = true;

private:
    void loadSceneFile();
    void setWidget(const engine::Ref<engine::Widget>& widget);
    void giveButtonsTheirSound();
    void addLoadingPanel();
    void removeLoadingPanel();
    void checkWdgDefsGot();
    void send(BaseScene& target, const urlParams& params, Retry retry);
    void processNetworkCB(engine::Object* sender, engine::String* text);
    void showGuideWidget();
    void removeGuideWidget();

    std::string m_layoutFile;
    engine::GuiLayer& m_uiLayer;
    engine::Ref<engine::Widget> m_widget;
    engine::Node* m_node = nullptr;
    engine::allWdgDefinition m_definitions;
    bool m_awaitsWidgets = false;

    engine::Ref<engine::Widget> m_loadingPanel;
    std::size_t m_loadingStep = 0;
    engine::Ref<engine::Node> m_modalLoadingLayer;
    engine::Ref<engine::Widget> m_guideWidget;
    std::vector<engine::Ref<engine::Label>> m_countDownLabels;
    unsigned m_requestCounter = 0;
};
