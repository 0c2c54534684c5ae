#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// The base of the activity screens that are built in the background: a reply changes the records, and the screen is
/// drawn anew from them unless the reply says otherwise. Whatever the server answers, the loading panel goes, so that
/// the player can leave.
class ActivityScene : public BaseScene {
public:
    explicit ActivityScene(std::string layout) : BaseScene{std::move(layout), Build::InBackground} {}

protected:
    /// Only for a success.
    virtual void onReply(const ResponseData& reply) = 0;
    virtual void refreshUI() = 0;
    /// Some replies change only a part of the screen, or leave it to an effect to show the change when it ends.
    virtual bool redrawsAfter(CgiRequestMothed) const { return true; }

    /// Puts a gain into the bag. A piece of equipment comes with its record.
    static void addGain(int id, int count, const std::string& equipmentRecord);
    /// The number at the end of the name of one of a row of up to nine widgets.
    static int lastDigitOf(const engine::Widget& widget) { return widget.name().back() - '0'; }

private:
    void onProcessNetworkData(engine::Object* sender, engine::String* text) final;
    void doResourcesInit();
};
