/*
 * Shows the role's mails in a paged list, backed by the local mail table. On opening it asks for
 * mail ids, fetches those mails one by one into the table, and builds the list from the table once
 * the queue is empty. Reading a mail or taking its attachment sends a request, and only the reply
 * changes the row and repaints the cell. A cell holds no mail data itself: its id leads back to
 * the row, so the table stays the one source.
 */
#include "client/Classes/Scenes/Mail/MailSecne.h"

#include <algorithm>

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/MailData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/Placing.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/KelUtilities/Widgets.h"

using namespace engine;

namespace {

constexpr Rect kListArea{{0, 0}, {1227, 505}};
constexpr int kListZ = 11;
// Five rows of 101 fill the height of 505 and a cell is as wide as the area, so a page holds five
// mails.
constexpr ListControl::Grid kGrid{.cell = {1227, 101}, .paged = true};

constexpr Vec2 kPortraitPlace{177, 51};
constexpr Vec2 kSenderPlace{261, 68};
constexpr Vec2 kCaptionPlace{261, 32};
constexpr Vec2 kTimePlace{539, 59};
constexpr Vec2 kParcelPlace{957, 51};
constexpr Vec2 kButtonPlace{1133, 51};
// Anchors labels at the middle of their left edge, so texts of different lengths start at the same
// place.
constexpr Vec2 kLeftAnchor{0, 0.5f};
constexpr int kGroundZ = 1;
constexpr int kContentZ = 2;

// A mail is found by role and cell id, where the id is the mail's time. The row is looked up anew
// on each call, so a change made through one row is seen by the next lookup.
Row<MailColumn> mailOf(const UIItemCell& cell) {
    return rowAt<MailColumn>(getRoleID(), cell.id());
}

std::string textOf(const UIItemCell& cell, MailColumn column) {
    return KelUtilities::netStrToUTF8(mailOf(cell).text(column));
}

}  // namespace

void MailSecne::childCreator() {
    // With mails already stored for the role, only new ones are asked for; the stored rows still
    // appear, since the list is built from the whole table.
    getData(rowsOf<MailColumn>(getRoleID()).empty() ? GetMailList : CheckNewMail);
    createMailList();

    label("Label_1").setText(0);
    label("Label_2").setText("/0");
    for (const char* name : {"Button_selectAll", "Button_rm"}) widget(name).setVisible(false);
    button("Button_left").onRelease({this, &MailSecne::leftButtonRelease});
    button("Button_right").onRelease({this, &MailSecne::rightButtonRelease});
}

// Replies

void MailSecne::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // Refusals of all requests come through here, also after the list is built. endFetch then does
    // nothing, as m_fetching is already false.
    if (showIfRefused(reply)) return endFetch();

    switch (reply.code()) {
        case CheckNewMail:
        case GetMailList: return onMailIds(reply.getParamStr(1));
        case GetMailInfo: return onMailFetched(reply.getParamData(1));
        // A count of 0 or less is shown as 1.
        case GetMailAttachment: return onAttachmentTaken(reply.number(2), std::max(reply.number(3), 1));
        case ReadMail: return onMailRead();
        default: return endFetch();
    }
}

void MailSecne::onMailIds(const std::string& ids) {
    std::vector<std::string> pieces;
    KelUtilities::split(pieces, ids, ",");
    m_pendingIds.clear();
    for (const std::string& id : pieces) m_pendingIds.push_back(KelUtilities::StringToInt(id));
    requestOneMail();
}

void MailSecne::onMailFetched(const std::string& record) {
    putJsonRecToMIDataset(record, mail_u_MiInstance());
    requestOneMail();
}

// Works through the queue one request at a time, as onMailFetched calls it again after each reply.
// For ids 7 and 9 it runs three times: two requests, then the end.
void MailSecne::requestOneMail() {
    if (m_pendingIds.empty()) {
        // Has to come before the size check, because it fills the list that is counted there.
        endFetch();
        if (m_mailList->getListSize() == 0) ShowExcepMessage("没有邮件！");
        return;
    }
    getData({GetMailInfo, m_pendingIds.front()});
    m_pendingIds.pop_front();
}

void MailSecne::endFetch() {
    // loadMailList appends without clearing, so a second run would show each mail twice. Taking
    // the flag down here allows one run per fetch.
    if (!std::exchange(m_fetching, false)) return;
    loadMailList();
    removeLoadingLayer();
}

void MailSecne::onMailRead() {
    UIItemCell* cell = m_mailList->getSelectItemCell();
    if (!cell) return;

    // The row is changed before the cell is repainted, since loadMailCell takes the read state
    // from the table.
    mailOf(*cell).set(MailColumn::MailRead, 1);
    loadMailCell(*cell);
    dlgConfirm(textOf(*cell, MailColumn::Content), "邮件内容");
}

void MailSecne::onAttachmentTaken(int itemId, int count) {
    // Taking the cell out of the member means that a further reply without a new request gives
    // nothing.
    const Ref<UIItemCell> cell = std::exchange(m_attachmentCell, nullptr);
    if (!cell) return;

    mailOf(*cell).set(MailColumn::AttachmentGot, 1);
    gainItems(itemId, count);
    loadMailCell(*cell);
}

// The list

void MailSecne::createMailList() {
    auto& view = UIExtScrollView::addTo(widget("Panel_big"), kListArea, ScrollDirection::Horizontal, kListZ);
    m_mailList = ListControl::create(view, kGrid);
    m_mailList->addCellReleaseEvent({this, &MailSecne::mailRelease});
    m_mailList->addScrollActionEvent({this, &MailSecne::adaptPage});
}

Ref<UIItemCell> MailSecne::createMailCell() {
    auto cell = make<UIItemCell>();
    cell->setSize(kGrid.cell);
    cell->setBgImage("10_10.png");
    cell->bgImage().setSize(kGrid.cell);

    // Frame and portrait share one place, so the frame needs the lower order to stay behind the
    // picture.
    KelUtilities::addAt(*cell, make<ImageView>("txk.png"), kPortraitPlace, kGroundZ, "icon_bg");
    cell->setCellImage("txzy.png");
    cell->cellImage().setPosition(kPortraitPlace);
    cell->cellImage().setZ(kContentZ);

    cell->setLabel("系统邮件");
    cell->setLabelVisible(true);
    cell->cellLabel().setAnchor(kLeftAnchor);
    cell->cellLabel().setPosition(kSenderPlace);
    KelUtilities::addAt(*cell, make<Label>(), kCaptionPlace, kContentZ, "mail_caption").setAnchor(kLeftAnchor);
    KelUtilities::addAt(*cell, make<Label>(), kTimePlace, kContentZ, "mail_time").setAnchor(kLeftAnchor);

    KelUtilities::addAt(*cell, make<ImageView>("xj_fj.png"), kParcelPlace, kContentZ, "icon_attachment");
    // The raw pointer is enough, since the button belongs to the cell. A Ref captured here would
    // let the cell keep itself alive through its own child.
    KelUtilities::addAt(*cell, make<Button>("fjjm_sqfj.png", "fjjm_sqfj_p.png"), kButtonPlace, kContentZ,
                        "button_get_attachment")
        .onRelease([this, owner = cell.get()] { attachmentRelease(*owner); });
    adaptToWindow(*cell);
    return cell;
}

void MailSecne::loadMailCell(UIItemCell& cell) {
    const Row<MailColumn> mail = mailOf(cell);
    cell.label("mail_caption").setText(textOf(cell, MailColumn::Caption));
    cell.label("mail_time").setText(textOf(cell, MailColumn::TimeStr));

    for (const char* name : {"icon_attachment", "button_get_attachment"}) {
        // An attachment id of 0 hides both the icon and the button. One already taken stays
        // visible but grey.
        KelUtilities::setWidgetGrey(cell.widget(name), mail.number(MailColumn::AttachmentGot) != 0);
        cell.widget(name).setVisible(mail.number(MailColumn::AttachmentId) != 0);
    }
    // Read mails turn grey and nothing here restores the colour, which fits because this scene
    // only ever sets MailRead to 1.
    if (mail.number(MailColumn::MailRead) == 0) return;
    for (Label* text : {&cell.cellLabel(), &cell.label("mail_caption"), &cell.label("mail_time")}) {
        text->setColor(TextColor::Grey);
    }
}

void MailSecne::loadMailList() {
    for (const auto& mail : rowsOf<MailColumn>(getRoleID())) {
        const Ref<UIItemCell> cell = createMailCell();
        // The id must be set before loadMailCell, which finds the row through it.
        cell->setId(mail.number(MailColumn::Time));
        m_mailList->addItemCell(cell);
        loadMailCell(*cell);
    }
    adaptPage();
}

void MailSecne::adaptPage() {
    const int page = m_mailList->getCurrentPage();
    // With no mails or no current page the labels keep the "0" and "/0" from childCreator. Pages
    // count from 0, so the first of three shows "1" and "/3".
    if (m_mailList->getListSize() == 0 || page == ListControl::kNone) return;
    label("Label_1").setText(page + 1);
    label("Label_2").setText(format("/%d", m_mailList->getPages()));
}

void MailSecne::leftButtonRelease() {
    // The left button calls scrollPageRight and the right one scrollPageLeft, so change the two as
    // a pair.
    if (m_mailList->getListSize() > 0) m_mailList->scrollPageRight();
}

void MailSecne::rightButtonRelease() {
    if (m_mailList->getListSize() > 0) m_mailList->scrollPageLeft();
}

void MailSecne::mailRelease() {
    if (const UIItemCell* cell = m_mailList->getSelectItemCell()) getData({ReadMail, cell->id()});
}

void MailSecne::attachmentRelease(UIItemCell& cell) {
    // The reply handler reads only the item and its count, so the cell is kept here until then to
    // know which mail to mark. The Ref keeps it alive meanwhile.
    m_attachmentCell = Ref<UIItemCell>{&cell};
    getData({GetMailAttachment, cell.id()});
}
