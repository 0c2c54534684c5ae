/*
 * Checks the mailbox: paging, reading a letter, taking an attachment once, and catching up after a
 * failed fetch. Letters are put on the server first; opening the screen then asks for the list and
 * fetches new letters by GetMailInfo, while those already held are not fetched again.
 */
#include "client/KelData/Controls/UIItemCell.h"
#include "tests/player/Player.h"

namespace {

constexpr int kSilverRoll = 50002;

void sendLetters(server::Role& role) {
    for (const char* caption : {"故人来信", "镖局的回执", "茶会请帖", "掌柜的账单", "师门家书"}) {
        sendMail(role, {caption, "见字如面。"});
    }
}

TEST(Mailbox, TheWelcomeMailIsReadAndItsAttachmentTakenOnce) {
    Player player{Role{}.level(10).emptyBag().with(sendLetters)};
    player.tap("Button_message");
    // Five letters and the welcome mail make six, which take two pages.
    EXPECT_EQ(player.text("Label_1") + player.text("Label_2"), "1/2");
    EXPECT_FALSE(player.cell(1).widget("button_get_attachment").isVisible());
    player.shot();

    player.tapCell(0);
    EXPECT_TRUE(player.sees("些许盘缠"));
    player.shot();
    player.tap("ButtonDialogOk");
    player.tap("button_get_attachment");
    player.tapAt({640, 10});
    EXPECT_EQ(player.itemCount(kSilverRoll), 2);
    EXPECT_FALSE(player.cell(0).widget("button_get_attachment").takesTouches());
    player.shot("taken");

    player.tap("Button_right");
    EXPECT_EQ(player.text("Label_1"), "2");
    player.tap("gb");
    // Six letters less the one that was read.
    EXPECT_EQ(player.text("Label_mails"), "5");
}

TEST(Mailbox, AFetchThatFailsListsWhatIsHeldAndGoesOnNextTime) {
    Player player{Role{}.level(10)};
    // A success without a list is shown as an empty mailbox.
    player.wire().answerNext(GetMailList, R"({"method":"106002","result":"0"})");
    player.tap("Button_message");
    EXPECT_TRUE(player.sees("没有邮件！"));
    player.tap("gb");
    player.tap("Button_message");
    player.tap("gb");

    player.onServer(sendLetters);
    player.wire().refuseNext(GetMailInfo, 10);
    player.tap("Button_message");
    EXPECT_TRUE(player.sees("初入江湖"));
    EXPECT_EQ(player.text("Label_2"), "/1");
    player.tap("gb");

    const int fetches = player.wire().count(GetMailInfo);
    player.tap("Button_message");
    EXPECT_EQ(player.text("Label_2"), "/2");
    // Five fetches for five letters: the refusal ended the earlier round before one of them was
    // stored.
    EXPECT_EQ(player.wire().count(GetMailInfo), fetches + 5);
}

}  // namespace
