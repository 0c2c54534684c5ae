-- Gentle up to level 35, by which every feature is open, and steeper from there on.
INSERT INTO role_exp
SELECT lv, 15 + 30 * lv + 5 * lv * lv + 60 * max(lv - 35, 0) * max(lv - 35, 0) FROM levels;

INSERT INTO role_level_attri (level, hp, outattack, inattack, outdef, indef, mingzhong, evade, crit, renxing, sudu)
SELECT lv, hp, attack, attack, def, def, hit, evade, crit, toughness, speed FROM standard;

-- Five realms of four layers each.
WITH realms(realm, title) AS (VALUES (0, '听风'), (1, '观澜'), (2, '抱朴'), (3, '凌霄'), (4, '踏云')),
     layers(layer, stage) AS (VALUES (1, '初窥'), (2, '小成'), (3, '大成'), (4, '圆满'))
INSERT INTO taoism_info
SELECT id, layer, 20 * id * id, 5 * id, 3 * id, id, 5 * id, 5 * id, 5 * id, 5 * id, 5 * id, title || stage
FROM (SELECT 4 * realm + layer AS id, * FROM realms, layers);

-- A row holds the chance and the price of leaving its level. The first steps cannot fail.
INSERT INTO meridians_level
SELECT value, min(10000, 10500 - 125 * value), 200 + 300 * value + 40 * value * value FROM generate_series(0, 60);

WITH kinds(kind, title) AS (
    VALUES (1, '经验'), (2, '银两'), (3, '黄金'), (4, '内力'), (5, '江湖名望'), (6, '名望'), (7, '阅历'), (8, '女侠令'),
           (9, '魂石'), (10, '积分'), (11, '机关决'), (12, '元始灵气'), (13, '灵宝灵气'), (14, '道德灵气'), (15, '帮会贡献'))
INSERT INTO common_info (common_id, common_index, str_value, common_desc)
SELECT 3, kind, title, '掉落名称' FROM kinds;
