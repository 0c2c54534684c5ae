/*
 * Checks the lookups that turn a job, a buff number or a side into what the battle screen shows.
 * They are called without building a widget or a stage.
 */
#include <gtest/gtest.h>

#include "client/Classes/Scenes/Battle/BattleArmatureWidget.h"

TEST(BattleArmatureWidget, AJobHasItsPictureAndAnUnknownOneTheDefault) {
    // Jobs 0 and 5 lie just outside the known range. Their defaults differ: a role falls back to
    // the picture of job 1, a partner to that of job 2.
    const struct {
        int job;
        const char* role;
        const char* partner;
    } kCases[] = {
        {1, "zdjm_zj_q.png", "zdjm_xl_q.png"}, {2, "zdjm_zj_d.png", "zdjm_xl_r.png"},
        {3, "zdjm_zj_b.png", "zdjm_xl_x.png"}, {4, "zdjm_zj_j.png", "zdjm_xl_z.png"},
        {0, "zdjm_zj_q.png", "zdjm_xl_r.png"}, {5, "zdjm_zj_q.png", "zdjm_xl_r.png"},
    };
    for (const auto& [job, role, partner] : kCases) {
        EXPECT_EQ(BattleArmatureWidget::getRoleProfessionImage(BattleProfessionEnum{job}), role) << job;
        EXPECT_EQ(BattleArmatureWidget::getPartnerProfessionImage(BattleProfessionEnum{job}), partner) << job;
    }
}

TEST(BattleArmatureWidget, BuffsAndSidesGoByNumber) {
    // Numbers are padded to two digits, and longer ones are kept whole.
    EXPECT_EQ(BattleArmatureWidget::getBufferImage(3), "iconbuff_03.png");
    EXPECT_EQ(BattleArmatureWidget::getBufferImage(112), "iconbuff_112.png");

    BattleNodeClass node;
    EXPECT_EQ(BattleArmatureWidget::getBattleSide(node), 1);
    node.nSide = BattleSideEnum::Right;
    EXPECT_EQ(BattleArmatureWidget::getBattleSide(node), 0);
}
