# Every table of the game, declared once. The accessors, the column enums (TableColumns.h, in the build folder) and the
# schema of kel.db are all made from this file by cmake/TableCatalogue.cmake.
#
# A static table is loaded from kel.db; a player table is filled from the server's replies, after the rows of kel.db if
# it is PRELOADED. Columns stand in their order. Names are spelt as the server and the database spell them.
#
# A table's enum is its name in UpperCamel followed by "Column", where "_u" is dropped and "_s" reads "Info":
#     role_u.level -> RoleColumn::Level    items_info.req_lv -> ItemsInfoColumn::ReqLv    maid_s.pic -> MaidInfoColumn::Pic
# A digit that begins a column's name moves behind its word: 1day_utc -> Day1Utc.

# The role

static_table(role_level_attri ACCESSOR role_lvInstance
    KEY level
    NUMBER hp outattack inattack outdef indef mingzhong evade crit renxing sudu bengjia xiejing antihurt ziliao huayuan
           attripoint)
static_table(role_exp ACCESSOR role_expInstance
    KEY level
    NUMBER exp)
player_table(role_u ACCESSOR role_uInstance
    KEY role_id
    NUMBER level exp silver gold ganwu xingdongli shengwang taoism xiapo hunshi rongyu xuantie bluesoul purplesoul
           orangesoul factioncontribution attripoint ti bi nei gen jing job_id taoism_id shenbing_id shenbing_lv
           shenbing_skill_lv
    TEXT role_name)

# Items

static_table(items_info ACCESSOR Item_InfoInstacne
    KEY item_id
    NUMBER item_type sub_type req_lv quality sell_price overlay
    TEXT item_icon item_name item_desc expend)
static_table(item_type ACCESSOR ItemTypeMIInstance
    KEY item_type_max item_type_min
    NUMBER rank
    TEXT item_type_name beizhu)

# Equipment and jobs

static_table(eqiup_quality_limit ACCESSOR equip_quality_limitInstance
    KEY equip_quality
    NUMBER bailian_num inlay_num)
static_table(equip_suit_quality ACCESSOR equip_suit_qualityInstance
    KEY suit_quality
    NUMBER suit_min_num hp attack def)
static_table(equip_prefix ACCESSOR equip_prefixInstance
    KEY prefix_id
    NUMBER attri_type_1 attri_type_2
    TEXT prefix_name)
static_table(equip_cuilian ACCESSOR equip_cuilianInstacne
    KEY cuilian_level
    NUMBER item_id item_num h_range t_range level_begin_percent req_quality req_cuilian_level req_level
    TEXT level_name)
static_table(equip_jinglian ACCESSOR equip_jinglianInstacne
    KEY star
    NUMBER rate ratio)
static_table(equip_duanzhao ACCESSOR equip_duanzhaoInstacne
    KEY duanzhao_grade_id
    NUMBER duanzhao_color duanzhao_star
    TEXT duanzhao_grade_name)
static_table(equip_split ACCESSOR equip_splitInstacne
    KEY split_quality
    NUMBER greed_rate greed_item_id greed_item_num bule_rate bule_item_id bule_item_num purple_rate purple_item_id
           purple_item_num orange_rate orange_item_id orange_item_num red_rate red_item_id red_item_num)
static_table(equip_manufacture ACCESSOR equip_manufactureInstacne
    KEY manufacture_id
    NUMBER item_1 item_num_1 item_2 item_num_2 expend lv buwei)
static_table(equip_suit ACCESSOR equip_suitInstance
    KEY suit_id
    NUMBER lv toujin yifu kuzi xiezi wuqi xianglian jiezhi yupei
    TEXT miaoshu shuxing11 shuxing12 shuxing13 shuxing21 shuxing22 shuxing23 shuxing31 shuxing32 shuxing33)
static_table(role_job_info ACCESSOR Role_Job_InfoInstacne
    KEY job_id
    TEXT icon self modle job_name job_desc job_name_img job_desc_img battle_icon)
static_table(partner_job_info ACCESSOR Partner_Job_InfoInstance partnerJobInfoInstance
    KEY job_id
    TEXT icon self modle job_name job_desc battle_icon)
static_table(role_job_limit ACCESSOR Role_Job_LimitInstance
    KEY job_limit_id
    NUMBER job_1 job_2 job_3 job_4)
static_table(partner_job_limit ACCESSOR Partner_Job_LimitInstance
    KEY job_limit_id
    NUMBER partner_job_1 partner_job_2 partner_job_3 partner_job_4 partner_job_5 partner_job_6)
player_table(equipment_u ACCESSOR equip_uInstance
    KEY equip_extern_id
    NUMBER role_id equip_id base_attri_type base_attri_v preifx_id preifx_v_1 preifx_v_2 hp_star outattack_star
           inattack_star outdef_star indef_star mingzhong_star evade_star crit_star renxing_star sudu_star
           hp_star_limit outattack_star_limit inattack_star_limit outdef_star_limit indef_star_limit
           mingzhong_star_limit evade_star_limit crit_star_limit renxing_star_limit sudu_star_limit inlay_1 inlay_2
           inlay_3 inlay_4 inlay_5 inlay_open cuilian_percent cuilian_level cuilian_level_percent)
player_table(equipment_u_dress ACCESSOR equip_role_dressInstance
    KEY role_id
    NUMBER site_1 site_2 site_3 site_4 site_5 site_6 site_7 site_8)

# Meridians

static_table(meridians_level ACCESSOR merdians_Level_Instacne
    KEY meridians_lv
    NUMBER upgrade_rate silver_expend)
static_table(meridians_suit ACCESSOR merdians_Suit_Instacne
    KEY meridians_suit_indes
    NUMBER meridians_suit_lv add_attir_combine_id add_attir_percent)
static_table(meridians_info ACCESSOR merdians_Info_Instacne
    KEY meridians_id
    NUMBER effect_equip_type
    TEXT name)
player_table(meridians_u ACCESSOR merdians_Role_Instacne
    KEY role_id
    NUMBER du_lv ren_lv chong_lv dai_lv yinwei_lv yangwei_lv yingqiao_lv yangqiao_lv)

# VIP

static_table(vip_info ACCESSOR vip_info_S_Instance
    KEY exp_lv
    NUMBER vip_exp func_1 func_2 func_3 func_4 func_5 func_6 func_7 func_8 func_9 func_10 func_11 func_12 func_13
           func_14 func_15 func_16 func_17)
static_table(vip_day_award_info ACCESSOR vip_day_award_info_S_Instance
    KEY vip_level
    NUMBER item_id_1 item_num_1 item_id_2 item_num_2 item_id_3 item_num_3 item_id_4 item_num_4 item_id_5 item_num_5)
static_table(vip_level_award_info ACCESSOR vip_level_award_info_S_Instance
    KEY vip_level
    NUMBER item_id_1 item_num_1 item_id_2 item_num_2 item_id_3 item_num_3 item_id_4 item_num_4 item_id_5 item_num_5)
static_table(vip_day_chongzhi_award_info ACCESSOR vip_day_chongzhi_award_info_S_Instance
    KEY chongzhi_index
    NUMBER chongzhi_gold_num item_id_1 item_num_1 item_id_2 item_num_2 item_id_3 item_num_3 item_id_4 item_num_4)
static_table(vip_times_chongzhi_award_info ACCESSOR vip_times_chongzhi_award_info_S_Instance
    KEY chongzhi_times
    NUMBER item_id_1 item_num_1 item_id_2 item_num_2 item_id_3 item_num_3 item_id_4 item_num_4 item_id_5 item_num_5)
player_table(vip_u ACCESSOR vip_u_Instance
    KEY role_id
    NUMBER exp day_chongzhi day_recv_utc first_chongzhi_reward func_1 func_2 func_3 func_4 func_5 func_6 func_7 func_8
           func_9 func_10 func_11 func_12 func_13 func_14 func_15 func_16 func_17
    TEXT level_reward day_reward day_chongzhi_reward)

# Models, townsfolk, shops and common settings

static_table(model_config ACCESSOR Model_ConfigInstacne
    KEY modle_id
    NUMBER attack_reach_ms attack_end_ms skill_attack_reach_ms skill_attack_end_ms
    TEXT model_name)
static_table(npc_info ACCESSOR NpcInfoSInstance
    KEY id
    TEXT name
    NUMBER type function_1 param_1 function_2 param_2 function_3 param_3 function_4 param_4 function_5 param_5
           appear_limit appear_limit_value disappear_limit disappear_limit_value status_id
    TEXT animation_1 animation_2 animation_3 image buttonimage buttonimage_p selftalk)
static_table(npc_function ACCESSOR NpcFunctionInstance
    KEY function_id
    TEXT normal selected name)
static_table(common_info ACCESSOR CommonInfoMISInstance
    KEY common_id common_index
    NUMBER int_value
    TEXT str_value common_desc)
static_table(shop_config ACCESSOR shop_config_sMIInstance
    KEY mall_id item_id
    NUMBER money_type list_price
    TEXT icon mall_remark)

# Partners

static_table(partner_info ACCESSOR Partner_InfoInstacne
    KEY partner_id
    NUMBER quality job_id master_skill_id master_skill_level skill_scope_min skill_scope_max
    TEXT partner_icon partner_self partner_model partner_name partner_desc)
static_table(partner_level_attri ACCESSOR Partner_LevelAttriInstacne
    KEY level
    NUMBER low_hp low_outattack low_inattack low_outdef low_indef low_mingzhong low_evade low_crit low_renxing low_sudu
           low_bengjia low_xiejing low_antihurt low_ziliao low_huayuan mid_hp mid_outattack mid_inattack mid_outdef
           mid_indef mid_mingzhong mid_evade mid_crit mid_renxing mid_sudu mid_bengjia mid_xiejing mid_antihurt
           mid_ziliao mid_huayuan high_hp high_outattack high_inattack high_outdef high_indef high_mingzhong high_evade
           high_crit high_renxing high_sudu high_bengjia high_xiejing high_antihurt high_ziliao high_huayuan)
static_table(partner_job_attri ACCESSOR Partner_JobAttriInstacne
    KEY job_id
    NUMBER hp outattack inattack outdef indef mingzhong evade crit renxing sudu bengjia xiejing antihurt ziliao huayuan)
static_table(partner_self_fate ACCESSOR Self_FateInstacne
    KEY type
    NUMBER ganwu add_attri_h_range add_attri_t_range)
static_table(partner_starts ACCESSOR StartsInstacne
    KEY level
    NUMBER score limit_speed limit_mingzhong_and_evade limit_crit_and_renxing hp attack def)
static_table(partner_talent_upgrade ACCESSOR Talent_UpgradeInstacne
    KEY talent_level
    NUMBER item_id
    TEXT talent_name)
static_table(partner_talent_stage ACCESSOR Talent_StageInstacne
    KEY talent_stage_level
    NUMBER item_num talent_stage_exp
    TEXT talent_stage_name)
static_table(partner_capture_info ACCESSOR Partner_Capt_InfoInstance
    KEY map_id
    NUMBER partner_id_1 partner_id_2 partner_id_3 partner_id_4 partner_id_5 green_percent blue_percent purple_percent)
static_table(partner_astrolabe_config ACCESSOR Astrolabe_ConfigMIInstacne
    KEY attri_type star
    NUMBER add_attri_h_range add_attri_t_range strength_ganwu refine_ganwu upgrade_probability fail_to)
player_table(partner_u ACCESSOR Partner_UInstacne
    KEY extern_id
    NUMBER role_id partner_id talent duanwei_mingzhong duanwei_crit duanwei_speed duanwei_evade duanwei_renxing
           astrolabe_hp1 astrolabe_hp_probability1 astrolabe_hp2 astrolabe_hp_probability2 astrolabe_hp3
           astrolabe_hp_probability3 astrolabe_hp4 astrolabe_hp_probability4 astrolabe_hp5 astrolabe_hp_probability5
           astrolabe_hp6 astrolabe_hp_probability6 astrolabe_hp7 astrolabe_hp_probability7 astrolabe_hp8
           astrolabe_hp_probability8 astrolabe_hp9 astrolabe_hp_probability9 astrolabe_def1 astrolabe_def_probability1
           astrolabe_def2 astrolabe_def_probability2 astrolabe_def3 astrolabe_def_probability3 astrolabe_def4
           astrolabe_def_probability4 astrolabe_def5 astrolabe_def_probability5 astrolabe_def6
           astrolabe_def_probability6 astrolabe_def7 astrolabe_def_probability7 astrolabe_def8
           astrolabe_def_probability8 astrolabe_def9 astrolabe_def_probability9 astrolabe_attack1
           astrolabe_attack_probability1 astrolabe_attack2 astrolabe_attack_probability2 astrolabe_attack3
           astrolabe_attack_probability3 astrolabe_attack4 astrolabe_attack_probability4 astrolabe_attack5
           astrolabe_attack_probability5 astrolabe_attack6 astrolabe_attack_probability6 astrolabe_attack7
           astrolabe_attack_probability7 astrolabe_attack8 astrolabe_attack_probability8 astrolabe_attack9
           astrolabe_attack_probability9 self_fate_type self_fate_probability equip_1 equip_2 equip_3)
player_table(partner_recorde_u ACCESSOR Partner_RecordInstacne
    KEY role_id
    NUMBER role_pos inwar_partner1 inwar_partner2 site_1 site_2 site_3 site_4 site_5 site_6 site_7 site_8 site_9
           site_10)

# Beasts

static_table(animal_exp ACCESSOR animal_expInstance
    KEY level
    NUMBER blue_soul orange_soul)
static_table(animal_gasfield ACCESSOR animal_gasfieldInstance
    KEY id
    NUMBER obj_type_1 attri_type_1 value_1 obj_type_2 attri_type_2 value_2 obj_type_3 attri_type_3 value_3
    TEXT gasfield_name gasfield_desc)
static_table(animal_array ACCESSOR animal_matrixInstance
    KEY id
    NUMBER obj_type_1 attri_type_1 value_1 obj_type_2 attri_type_2 value_2 obj_type_3 attri_type_3 value_3
    TEXT array_name array_desc)
static_table(animal_info ACCESSOR animal_infoInstance
    KEY animal_id
    NUMBER gasfield_lv skill_lv matrixmethod_lv quality
    TEXT icon model animal_name animal_desc)
static_table(animal_shuxing ACCESSOR animal_attribInstance
    KEY id
    NUMBER gongfang_gao_1 gongfang_zhong_1 gongfang_di_1 HP_gao_1 HP_di_1 baorenshanming_gao_1 baorenshanming_zhong_1
           baorenshanming_di_1 gongfang_gao_2 gongfang_zhong_2 gongfang_di_2 HP_gao_2 HP_di_2 baorenshanming_gao_2
           baorenshanming_zhong_2 baorenshanming_di_2 gongfang_gao_3 gongfang_zhong_3 gongfang_di_3 HP_gao_3 HP_di_3
           baorenshanming_gao_3 baorenshanming_zhong_3 baorenshanming_di_3 gongfang_gao_4 gongfang_zhong_4
           gongfang_di_4 HP_gao_4 HP_di_4 baorenshanming_gao_4 baorenshanming_zhong_4 baorenshanming_di_4)
static_table(trainer_info ACCESSOR trainer_infoInstance
    KEY trainer_id
    NUMBER quality fee upgrade_percent animal_percent hun500_percent hun5k_percent hun20k_percent hun100k_percent
           hun1m_percent gold_fee
    TEXT trainer_name trainer_self)
player_table(animal_u ACCESSOR animal_uInstance
    KEY extern_id
    NUMBER role_id animal_id gasfiled_level skill_level matrix_level matrix_pos)
player_table(animal_role_u ACCESSOR animals_uInstance
    KEY role_id
    NUMBER animal_open animal_inwar site_1 site_2 site_3 site_4 site_5 site_6 site_7 site_8 site_9 site_10 site_11
           site_12 site_13 site_14 site_15 trainer_id)

# Skills

static_table(skill_info ACCESSOR Skill_InfoInstacne
    KEY skill_id
    NUMBER upgrade_item_id upgrade_prefix_skill_id taoism_lv limit_type obj_type obj_job_limit_id aord_type
           release_ratio release_req_zhenqi release_req_nuqi release_cd release_reduc_zhenqi release_reduc_nuqi
           release_add_zhenqi release_add_nuqi release_aim release_range gongsi_id hurt_type attri_type get_percentage
           shuzhi_index shuzhi_get_percentage recover_nuqi recover_zhenqi deduct_nuqi deduct_zhenqi buff_id autoskill_1
           autoskill_1_shuzhi_id autoskill_2 autoskill_2_shuzhi_id skill_distance_type skill_obj_type skill_coord_value
           skill_reach_ms
    TEXT skill_name skill_icon skill_desc skill_model skill_desc_ext)
static_table(skill_shuzhi ACCESSOR Skill_ShuzhiInstance
    KEY lv
    NUMBER role_high_1 role_mid_2 role_low_3 partner_high_4 partner_mid_5 partner_low_6 animal_7)
static_table(autoskill_shuzhi ACCESSOR Skill_AutoSkill_ShuZhiInstance
    KEY lv
    NUMBER shuzhi_1 shuzhi_2 shuzhi_3 shuzhi_4 shuzhi_5 shuzhi_6 shuzhi_7 shuzhi_8 shuzhi_9 shuzhi_10)
static_table(skill_upgrade_expend ACCESSOR Skill_Upgrade_ExpendInstance
    KEY level
    NUMBER role_skill animal_skill partner_skill)
player_table(role_skill_u ACCESSOR Role_Skill_ListInstance PRELOADED
    KEY role_id
    NUMBER skill_site_1 skill_site_2 skill_site_3 skill_site_4
    TEXT a_skill_list d_skill_list)
player_table(partner_skill_u ACCESSOR Partner_Skills_uInstance PRELOADED
    KEY partner_exid
    NUMBER mstar_skill_lv a_skill_site1 a_skill_site2 d_skill_site1 d_skill_site2 d_skill_site3
    TEXT a_skill_list d_skill_list)

# Fights

static_table(fight_stand_attri_shuzhi ACCESSOR FightStandAttri_SInstacne
    KEY level
    NUMBER hp attack def mingzhong evade crit renxing sudu bengjia xiejing antihurt ziliao huayuan)
static_table(properties_emphasis_config ACCESSOR BeastBaseAttri_SInstacne
    KEY properties_emphasis_id
    NUMBER hp outattack inattack outdef indef mingzhong evade crit renxing sudu bengjia xiejing antihurt ziliao huayuan
    TEXT properties_emphasis_des)
static_table(monster_info ACCESSOR MonsterInfo_SInstacne
    KEY monster_id
    NUMBER quality renshu properties_emphasis_id
    TEXT model
    NUMBER normal_id skill_id_1 skill_id_2 skill_id_3 skill_id_4
    TEXT name)
static_table(minglei_beast_info ACCESSOR MingleiBeastInfo_SInstacne
    KEY minglei_beast_id
    NUMBER quality lv_change
    TEXT model
    NUMBER shengbing_id shengbing_lv animal_id animal_lv bitarray_monster_id_1 bitarray_monster_lv_1
           bitarray_monster_id_2 bitarray_monster_lv_2 bitarray_monster_id_3 bitarray_monster_lv_3 drop_id mvp
    TEXT name)
static_table(beast_level_attri ACCESSOR BeastLevelAttri_SInstacne
    KEY lv
    NUMBER hp outattack inattack outdef indef mingzhong evade crit renxing sudu bengjia xiejing antihurt ziliao huayuan)
static_table(buff_info ACCESSOR BuffInfo_SInstacne
    KEY buff_id
    NUMBER buff_lv buff_overlay buff_type buff_sign buff_round add_attri_comb_id add_get_attri_comb_id
           add_get_attri_percent add_get_shuzhi_id add_get_shuzhi_percent reduce_attri_comb_id reduce_get_attri_comb_id
           reduce_get_attri_percent reduce_get_shuzhi_id reduce_get_shuzhi_percent behurt_down behurt_up tohurt_down
           tohurt_up antihurt_get_attri_comb_id antihurt_get_attri_percent anti_get_shuzhi_id anti_get_shuzhi_percent
           isdizziness addpercent_attri_comb_id addpercent
    TEXT buff_name buff_desc buff_icon)
static_table(buff_shuzhi ACCESSOR BuffShuzhi_SInstacne
    KEY lv
    NUMBER shuzhi_1 shuzhi_2)
static_table(attri_combine ACCESSOR attri_combine_SInstacne
    KEY attri_combine_id
    NUMBER hp outattack inattack outdef indef mingzhong evade crit renxing sudu bengjia xiejing antihurt ziliao huayuan
    TEXT name)
static_table(shenbing_info ACCESSOR shenbing_infoInstance
    KEY shenbing_id
    NUMBER role_job_id item_id next_shenbing_id skill_id quality
    TEXT name model_id)

# Tao realms

static_table(taoism_info ACCESSOR Taoism_Instacne
    KEY taoism_id
    NUMBER realm_layer upgrade_daoxin skill_limit wuhun_limit stars_limit ti bi nei gen jing
    TEXT name)

# Chapters, maps and tasks

static_table(task_info ACCESSOR taskInfoSInstance
    KEY task_id
    NUMBER task_level task_quality next_task_id task_get task_complete task_obj_type param_1 param_2 task_map_id
           reward_sliver reward_exp reward_ganwu reward_daoxin
    TEXT task_get_desc task_complete_desc task_name)
static_table(chapter_info ACCESSOR chapterInfoSInstance
    KEY chapter_id
    TEXT map_ids name pic button_pic)
static_table(chapter_elite_info ACCESSOR chapterEliteInfoSInstance
    KEY chapter_id
    TEXT map_ids name pic button_pic)
static_table(map_info ACCESSOR MapInfoSInstance
    KEY id
    TEXT name
    NUMBER type lv_limit task_id
    TEXT bg bg_mini instance_rewards)
static_table(map_drop ACCESSOR MapDropSInstance
    KEY map_id
    NUMBER drop_type_1 drop_1_shuzhi drop_type_2 drop_2_shuzhi drop_max_id)
static_table(map_obj ACCESSOR MapObjMISInstance
    KEY map_id npc_id
    NUMBER npc_pos_x npc_pos_y npc_scale npc_visible npc_orientation npc_type)
player_table(task_u ACCESSOR taskInfoUInstance PRELOADED
    KEY role_id
    NUMBER task_id task_status task_complete_count task_count)

# Daily tasks and activities

static_table(activity_7daygift_info ACCESSOR Activity_7DayGift_InfoInstance
    KEY day_id
    NUMBER item_id_1 item_num_1 item_id_2 item_num_2 item_id_3 item_num_3 item_id_4 item_num_4 card_item_quality
    TEXT card_item_icon)
static_table(activity_online_award_info ACCESSOR activity_online_award_info_S_Instance
    KEY online_gift_id
    NUMBER quality waiting_time money_type money_num item_id item_num
    TEXT icon name)
player_table(activity_7daygift_u ACCESSOR Activity_7DayGift_UInstacne
    KEY role_id
    NUMBER 1day_utc 2day_utc 3day_utc 4day_utc 5day_utc 6day_utc 7day_utc login_utc login_day_count)
player_table(activity_online_award ACCESSOR activity_online_award_U_Instance
    KEY role_id
    NUMBER online_day_utc waiting_time id_1 id_2 id_3 id_4 id_5 id_6 id_7 id_8 id_9)
player_table(daily_task ACCESSOR daily_task_U_Instance
    KEY role_id
    NUMBER post_index cur_task_id cur_task_times cur_task_max_times cur_task_quality cur_quality_multi cur_quality_step
           reward_exp reward_silver fast_complete_expend refresh_expend buy_times_expend chest_id task_has_times
           task_has_buy_times refresh_utc
    TEXT cur_task_des chest_list)

# Mail, lottery, tao buying and fusion

static_table(chouqian_s ACCESSOR chouqian_S_Instance
    KEY chouqian_id
    NUMBER item_id quality
    TEXT count
    NUMBER percent
    TEXT caption)
static_table(taoism_buy ACCESSOR taoism_buy_S_Instance
    KEY case_index
    NUMBER case_v quality
    TEXT case_desc)
static_table(item_manufacture ACCESSOR item_manufacture_S_Instance
    KEY manufacture_id
    NUMBER item_id item_num manufacture_item_id manufacture_type manufacture_percent
    TEXT beizhu)
player_table(chouqian_u ACCESSOR chouqian_u_Instance
    KEY role_id
    NUMBER chouqian_id chouqian_times)
player_table(mail_u ACCESSOR mail_u_MiInstance
    KEY receiver_id time
    NUMBER receive_time sender_id attachment_id attachment_num attachment_got mail_read
    TEXT caption content time_str)

# House, maid and fruit

static_table(maid_s ACCESSOR maid_S_Instance
    KEY lv
    NUMBER quality house_lv need_silver need_ingot day_chuibei_max day_arts_max day_pick_ingot_max day_cut_animal_max
           item_id
    TEXT name description pic pic_half)
static_table(house_s ACCESSOR house_S_Instance
    KEY lv
    NUMBER xiaming_id need_vip_lv quality need_role_lv silver
    TEXT name description pic full_pic capture_maid_pos capture_times ingot_tree_pos maid_quality)
static_table(fruitpos_s ACCESSOR fruit_pos_sInstance
    KEY id
    NUMBER default_open house_lv vip_lv ingot_num)
static_table(fruit_pick_s ACCESSOR fruit_pick_sInstance
    KEY type
    NUMBER role_lv10_item_id role_lv20_item_id role_lv30_item_id role_lv40_item_id role_lv50_item_id role_lv60_item_id
           role_lv70_item_id role_lv80_item_id role_lv90_item_id role_lv100_item_id)
static_table(fruit_s ACCESSOR fruit_sMIInstance
    KEY type lv
    NUMBER reward
    TEXT name description pic)
static_table(seed_s ACCESSOR seed_sMIInstance
    KEY type lv
    NUMBER plant_time grow_period quality1_weights quality2_weights quality3_weights quality4_weights quality5_weights
           quality6_weights
    TEXT name description pic)
player_table(maid_u ACCESSOR maid_u_Instance
    KEY role_id
    NUMBER lv chuibei_num arts_num pick_ingot_num cut_animal_num today_art art1 art2 art3 art4 art5 get_ganwu house_lv)
player_table(fruitpos_u ACCESSOR fruit_pos_uMIInstance
    KEY role_id fruit_pos
    NUMBER state seed_or_fruit_type seed_or_fruit_lv)

# Servers

player_table(ms_serv_list_u ACCESSOR ms_serv_list_u_Instance
    KEY serv_id
    NUMBER serv_state
    TEXT serv_name net_address)
