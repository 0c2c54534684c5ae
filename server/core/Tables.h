/*
 * Declares the layouts by which Records loads, makes and saves records, and which Reply sends as
 * arrays of texts without column names. The place of a column is therefore part of the protocol,
 * while the database goes by name: moving a column shifts what the client reads, and renaming one
 * loses its stored value. Without twoKeys the first column is the key. kRoleTables lists what
 * Role::snapshot() walks through, so a role's table must be added there to be part of it.
 */
#pragma once

#include <array>

#include "server/core/Record.h"

// The records of which the client keeps a copy. Their columns stand in the order of the wire.
namespace server {

// Role reads its level, job and name from here. The level and taoism_id start as 1 and role_name
// as an empty text, which is kept as UTF-8 and escaped only by wireTexts().
inline constexpr Table kRoleTable{
    .name = "role_u",
    .columns =
        "role_id level=1 exp silver gold ganwu xingdongli shengwang taoism xiapo hunshi rongyu xuantie bluesoul "
        "purplesoul orangesoul factioncontribution attripoint ti bi nei gen jing job_id taoism_id=1 shenbing_id "
        "shenbing_lv shenbing_skill_lv role_name=",
    .escaped = "role_name"};

// Keyed by equip_extern_id; role_id is filled in from the owner when the record is made. Names
// such as preifx_id must be used as they are spelt here, since an unknown name throws.
inline constexpr Table kEquipmentTable{
    .name = "equipment_u",
    .columns =
        "equip_extern_id role_id equip_id base_attri_type base_attri_v preifx_id preifx_v_1 preifx_v_2 hp_star "
        "outattack_star inattack_star outdef_star indef_star mingzhong_star evade_star crit_star renxing_star "
        "sudu_star hp_star_limit outattack_star_limit inattack_star_limit outdef_star_limit indef_star_limit "
        "mingzhong_star_limit evade_star_limit crit_star_limit renxing_star_limit sudu_star_limit inlay_1 "
        "inlay_2 inlay_3 inlay_4 inlay_5 inlay_open cuilian_percent cuilian_level cuilian_level_percent"};

inline constexpr Table kDressTable{.name = "equipment_u_dress",
                                   .columns = "role_id site_1 site_2 site_3 site_4 site_5 site_6 site_7 site_8"};

inline constexpr Table kMeridiansTable{
    .name = "meridians_u",
    .columns = "role_id du_lv ren_lv chong_lv dai_lv yinwei_lv yangwei_lv yingqiao_lv yangqiao_lv"};

// level_reward and day_reward are texts of eleven digits. Read them with text() and write them
// with setText(): a number would lose the leading zeros, as 00100000000 would come back as
// 100000000.
inline constexpr Table kVipTable{
    .name = "vip_u",
    .columns =
        "role_id exp day_chongzhi day_recv_utc first_chongzhi_reward func_1 func_2 func_3 func_4 func_5 func_6 "
        "func_7 func_8 func_9 func_10 func_11 func_12 func_13 func_14 func_15 func_16 func_17 "
        "level_reward=00000000000 day_reward=00000000000 day_chongzhi_reward"};

// Keyed by extern_id, with the owner in role_id. The astrolabe names end in their number, so
// run("astrolabe_hp") goes from astrolabe_hp1 to astrolabe_hp9 and does not meet the probability
// columns between them.
inline constexpr Table kPartnerTable{
    .name = "partner_u",
    .columns =
        "extern_id role_id partner_id talent duanwei_mingzhong duanwei_crit duanwei_speed duanwei_evade "
        "duanwei_renxing "
        "astrolabe_hp1 astrolabe_hp_probability1 astrolabe_hp2 astrolabe_hp_probability2 "
        "astrolabe_hp3 astrolabe_hp_probability3 astrolabe_hp4 astrolabe_hp_probability4 "
        "astrolabe_hp5 astrolabe_hp_probability5 astrolabe_hp6 astrolabe_hp_probability6 "
        "astrolabe_hp7 astrolabe_hp_probability7 astrolabe_hp8 astrolabe_hp_probability8 "
        "astrolabe_hp9 astrolabe_hp_probability9 "
        "astrolabe_def1 astrolabe_def_probability1 astrolabe_def2 astrolabe_def_probability2 "
        "astrolabe_def3 astrolabe_def_probability3 astrolabe_def4 astrolabe_def_probability4 "
        "astrolabe_def5 astrolabe_def_probability5 astrolabe_def6 astrolabe_def_probability6 "
        "astrolabe_def7 astrolabe_def_probability7 astrolabe_def8 astrolabe_def_probability8 "
        "astrolabe_def9 astrolabe_def_probability9 "
        "astrolabe_attack1 astrolabe_attack_probability1 astrolabe_attack2 astrolabe_attack_probability2 "
        "astrolabe_attack3 astrolabe_attack_probability3 astrolabe_attack4 astrolabe_attack_probability4 "
        "astrolabe_attack5 astrolabe_attack_probability5 astrolabe_attack6 astrolabe_attack_probability6 "
        "astrolabe_attack7 astrolabe_attack_probability7 astrolabe_attack8 astrolabe_attack_probability8 "
        "astrolabe_attack9 astrolabe_attack_probability9 "
        "self_fate_type self_fate_probability equip_1 equip_2 equip_3"};

inline constexpr Table kPartnerRosterTable{
    .name = "partner_recorde_u",
    .columns =
        "role_id role_pos inwar_partner1 inwar_partner2 site_1 site_2 site_3 site_4 site_5 site_6 site_7 site_8 "
        "site_9 site_10"};

inline constexpr Table kBeastTable{
    .name = "animal_u",
    .columns = "extern_id role_id animal_id gasfiled_level=1 skill_level=1 matrix_level=1 matrix_pos"};

inline constexpr Table kBeastRosterTable{
    .name = "animal_role_u",
    .columns =
        "role_id animal_open=1 animal_inwar site_1 site_2 site_3 site_4 site_5 site_6 site_7 site_8 site_9 "
        "site_10 site_11 site_12 site_13 site_14 site_15 trainer_id=1"};

// The lists start as empty texts, which Row::list() reads as no numbers; the usual 0 would be read
// as a list that holds one 0.
inline constexpr Table kRoleSkillsTable{
    .name = "role_skill_u",
    .columns = "role_id skill_site_1 skill_site_2 skill_site_3 skill_site_4 a_skill_list= d_skill_list="};

// Keyed by partner_exid and without a role_id, so the owner is known only from the stored row and
// is not sent with the columns.
inline constexpr Table kPartnerSkillsTable{
    .name = "partner_skill_u",
    .columns =
        "partner_exid mstar_skill_lv a_skill_site1 a_skill_site2 d_skill_site1 d_skill_site2 d_skill_site3 "
        "a_skill_list= d_skill_list="};

inline constexpr Table kTaskTable{.name = "task_u",
                                  .columns = "role_id task_id task_status=1 task_complete_count task_count"};

// The number leads the name here, so run() cannot reach these columns; numbered("", 3, "day_utc")
// gives 3day_utc.
inline constexpr Table kSevenDayGiftTable{
    .name = "activity_7daygift_u",
    .columns = "role_id 1day_utc 2day_utc 3day_utc 4day_utc 5day_utc 6day_utc 7day_utc login_utc login_day_count"};

// Its rows are looked up by day, so the first request after midnight finds none and starts again
// from the defaults.
inline constexpr Table kOnlineAwardTable{
    .name = "activity_online_award",
    .columns = "role_id online_day_utc waiting_time id_1 id_2 id_3 id_4 id_5 id_6 id_7 id_8 id_9",
    .daily = true};

// Not marked as daily, in spite of its name: the record lasts over midnight until something
// changes it.
inline constexpr Table kDailyTaskTable{
    .name = "daily_task",
    .columns =
        "role_id post_index=1 cur_task_id cur_task_times cur_task_max_times cur_task_quality cur_quality_multi "
        "cur_quality_step reward_exp reward_silver fast_complete_expend refresh_expend buy_times_expend "
        "chest_id task_has_times task_has_buy_times refresh_utc cur_task_des= chest_list=",
    .escaped = "cur_task_des"};

inline constexpr Table kLotteryTable{.name = "chouqian_u", .columns = "role_id chouqian_id chouqian_times"};

// The owner is receiver_id and the key is time, so asking for a second mail with the same time
// gives the first one again. Records::keepLast() erases the mails with the smallest times.
inline constexpr Table kMailTable{
    .name = "mail_u",
    .columns =
        "receiver_id time receive_time sender_id attachment_id attachment_num attachment_got mail_read caption= "
        "content= time_str=",
    .twoKeys = true,
    .escaped = "caption content time_str"};

inline constexpr Table kMaidTable{
    .name = "maid_u",
    .columns =
        "role_id lv=1 chuibei_num arts_num pick_ingot_num cut_animal_num today_art art1 art2 art3 art4 art5 "
        "get_ganwu house_lv=1"};

inline constexpr Table kPlotTable{
    .name = "fruitpos_u", .columns = "role_id fruit_pos state seed_or_fruit_type seed_or_fruit_lv", .twoKeys = true};

// Keyed by serv_id and absent from kRoleTables, so no snapshot holds it.
inline constexpr Table kServerListTable{.name = "ms_serv_list_u",
                                        .columns = "serv_id serv_state serv_name= net_address=",
                                        .escaped = "serv_name net_address"};

/// Those of the tables above that belong to a role.
inline constexpr std::array kRoleTables{&kRoleTable,         &kEquipmentTable,   &kDressTable,         &kMeridiansTable,
                                        &kVipTable,          &kPartnerTable,     &kPartnerRosterTable, &kBeastTable,
                                        &kBeastRosterTable,  &kRoleSkillsTable,  &kPartnerSkillsTable, &kTaskTable,
                                        &kSevenDayGiftTable, &kOnlineAwardTable, &kDailyTaskTable,     &kLotteryTable,
                                        &kMailTable,         &kMaidTable,        &kPlotTable};

}  // namespace server
