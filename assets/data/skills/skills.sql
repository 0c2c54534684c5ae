-- Completes the rows of active/ and passive/, which hold only what differs from skill to skill.
--
--   obj_type       0 plain attack, 1 role, 2 partner, 3 beast, 4 divine weapon, 5 monster
--   gongsi_id      1 one hit, 2 two hits, 3 a hit that steals life
--   release_aim    1 foes, 2 allies, 3 oneself; release_range is the number of targets
--   hurt_type      0 only the buff, 1 outer damage, 2 inner damage, 3 healing

-- The realm limits the level of a partner's skill, and the role's level that of any other.
UPDATE skill_info SET aord_type = iif(autoskill_1 = 0, 1, 2), limit_type = obj_type = 2;

UPDATE skill_info
SET attri_type = CASE hurt_type WHEN 0 THEN 0 WHEN 1 THEN 2 ELSE 3 END,
    shuzhi_get_percentage = iif(shuzhi_index = 0, 0, 10000),
    release_req_zhenqi = release_reduc_zhenqi, release_add_zhenqi = iif(obj_type = 0, 10, 0),
    release_add_nuqi = iif(obj_type IN (3, 4), 0, 1), release_req_nuqi = iif(obj_type = 3, 6, 0),
    release_reduc_nuqi = iif(obj_type = 3, 6, 0), skill_reach_ms = iif(skill_model = '', 0, 300)
WHERE aord_type = 1;

-- A description ends in what the skill does, written from its own columns so that the two cannot disagree.
UPDATE skill_info
SET skill_desc = skill_desc || CASE hurt_type
    WHEN 3 THEN format('为%s恢复%d%%%s加%%t1点生命。', targets, get_percentage / 100, attack)
    WHEN 0 THEN format('作用于%s。', targets)
    ELSE format('对%s造成%s%d%%%s加%%t1点伤害%s。', targets, iif(gongsi_id = 2, '两次', ''), get_percentage / 100, attack,
                iif(gongsi_id = 3, '，并吸取生命', '')) END
FROM (SELECT skill_id AS id, iif(hurt_type = 1, '外攻', '内攻') AS attack,
             iif(release_aim = 3, '自身', iif(release_aim = 1, '敌方', '我方') || iif(release_range = 1, '一人', '全体')) AS targets
      FROM skill_info)
WHERE id = skill_id AND aord_type = 1 AND obj_type != 0;

UPDATE skill_info
SET skill_desc = skill_desc || format('%s%d回合：%s', buff_name, buff_round, rtrim(buff_desc, '。')) ||
    CASE WHEN add_get_shuzhi_id THEN '%t2点。' WHEN reduce_get_shuzhi_id THEN '%t3点。'
         WHEN anti_get_shuzhi_id THEN '%t6点。' ELSE '。' END
FROM buff_info WHERE buff_info.buff_id = skill_info.buff_id;

UPDATE skill_info
SET skill_desc = skill_desc || (SELECT name FROM attri_combine WHERE attri_combine_id = autoskill_1) || '提高%t4点' ||
    ifnull((SELECT '，' || name || '提高%t5点' FROM attri_combine WHERE attri_combine_id = autoskill_2), '') || '。'
WHERE aord_type = 2;

-- A skill that asks for a realm is learned from a book, 40000 + its id. The others are born with their owner.
UPDATE skill_info SET upgrade_item_id = 40000 + skill_id, skill_desc_ext = '可在商店购得' WHERE taoism_lv > 0;

INSERT INTO items_info
SELECT upgrade_item_id, 5, obj_type, 1, quality, 100 * taoism_lv, 99,
       format('icon_%s_%s.png', iif(obj_type = 1, 'book', 'scroll'), tint), '《' || skill_name || '》',
       format('%s研读后可习得「%s」。', CASE WHEN obj_type = 2 THEN '门客' ELSE ifnull(job_name, '主角') END, skill_name), ''
FROM skill_info JOIN tints ON quality = min(3 + taoism_lv / 3, 6) LEFT JOIN role_job_info ON job_id = obj_job_limit_id
WHERE upgrade_item_id != 0;

-- The newbie guide needs the book of each job's first skill, and what has no price is neither sold nor bought.
UPDATE items_info SET sell_price = 0, item_desc = item_desc || '师门所授，不可出售。'
WHERE item_id IN (SELECT id FROM starter_kit WHERE kind = 'item') AND item_type = 5;

INSERT INTO skill_shuzhi
SELECT lv, 24 + 8 * lv, 18 + 6 * lv, 12 + 4 * lv, 18 + 6 * lv, 12 + 4 * lv, 6 + 2 * lv, 40 + 10 * lv FROM levels;

-- The columns suit life, attack, defence, hit, the other ratings, speed and the five special attributes; the last three
-- are stronger forms of the first three.
INSERT INTO autoskill_shuzhi
SELECT lv, 40 + 20 * lv, 6 + 3 * lv, 3 + lv, 6 + 2 * lv, 3 + lv, 4 + lv, 1 + lv / 2, 60 + 30 * lv, 10 + 4 * lv, 4 + 2 * lv
FROM levels;

-- The first column changes an attribute, the second one life.
INSERT INTO buff_shuzhi SELECT lv, 20 + 3 * lv, 30 + 6 * lv FROM levels;

-- The screens show the price of the next level even at the last one.
INSERT INTO skill_upgrade_expend
SELECT value, 20 * value + 5 * value * value, 30 * value + 5 * value * value, 15 * value + 4 * value * value
FROM generate_series(1, 101);
