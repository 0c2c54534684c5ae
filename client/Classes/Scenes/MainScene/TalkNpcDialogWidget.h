#pragma once

#include <map>
#include <string>

#include "engine/gui/Panel.h"

/// What an NPC says, with a button for each service that it offers. It fills the window, and the hub owns it.
class TalkNpcDialogWidget : public engine::Panel {
public:
    /// Keys of `npc_function`, each with its argument: for a shop, its type.
    using Functions = std::map<int, int>;

    /// Posted by the close button, with the dialog's name.
    static constexpr char kCloseNotification[] = "MainScene::npcDialogSelfCloseEvent";

    /// The tag of a service's button, here or on the map.
    static int tagOf(int function, int argument);
    /// Opens the screen of the service with that tag, at any level.
    static void openFunction(int tag);
    static bool hasBeastCapture(const Functions& functions);

    static engine::Ref<TalkNpcDialogWidget> create(const std::string& portrait, const std::string& name,
                                                   const std::string& text, const Functions& functions);

    /// With nothing on it yet.
    TalkNpcDialogWidget();

    engine::RichText& words() const { return *m_words; }

private:
    void addWords(engine::Panel& box, const std::string& text);
    static void addNpcFunctionButtons(engine::Panel& box, const Functions& functions);
    static void onFunctionButtonsReleaseEvent(engine::Widget& button);
    void closeLayer();

    engine::RichText* m_words = nullptr;
};
