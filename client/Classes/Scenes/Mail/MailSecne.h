#pragma once

#include <deque>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/ListControl.h"

/// The mailbox, opened from the hub. It fetches the mails that `mail_u` lacks one by one, then lists them all.
class MailSecne : public BaseScene {
public:
    explicit MailSecne(std::string layout) : BaseScene{std::move(layout), Build::InBackground} {}

private:
    void childCreator() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onMailIds(const std::string& ids);
    void onMailFetched(const std::string& record);
    void requestOneMail();
    /// Lists what `mail_u` holds, also when an error has cut the fetch short.
    void endFetch();
    void onMailRead();
    void onAttachmentTaken(int itemId, int count);

    void createMailList();
    engine::Ref<UIItemCell> createMailCell();
    static void loadMailCell(UIItemCell& cell);
    void loadMailList();

    void adaptPage();
    void leftButtonRelease();
    void rightButtonRelease();
    void mailRelease();
    void attachmentRelease(UIItemCell& cell);

    std::deque<int> m_pendingIds;
    bool m_fetching = true;
    engine::Ref<ListControl> m_mailList;
    /// The one whose attachment has been asked for.
    engine::Ref<UIItemCell> m_attachmentCell;
};
