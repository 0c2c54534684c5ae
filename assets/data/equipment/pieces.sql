-- A piece's id is 10000 + 1000 * (band - 1) + 100 * site + 10 * job + quality, where band b serves the levels from
-- 10b - 9 to 10b. Shoes and jewellery fit every job, which is job 0.
CREATE TEMP VIEW bands(band, title, lore) AS
VALUES (1, '青竹', '山村匠人的手艺，朴素合用。'), (2, '渡口', '往来镖客常备，经得起风浪。'),
       (3, '松涛', '出自深山名坊，带着松脂清香。'), (4, '寒江', '以腊月江水淬洗，触手生凉。'),
       (5, '流沙', '自大漠古城掘出，光彩不减当年。'), (6, '惊鸿', '轻灵精巧，见者无不回首。'),
       (7, '镇岳', '边关名将的旧物，沉稳如山。'), (8, '沧溟', '海外奇匠所制，隐有潮声。'),
       (9, '摘星', '成于绝顶之上，夜里自生微光。'), (10, '踏云', '只在传说中现身的绝世之物。');

-- The share is the percentage of a bare role's attribute that a blue piece adds.
CREATE TEMP VIEW shapes(site, job, noun, icon, attribute, share) AS
VALUES (1, 1, '战盔', 'helmet', 5, 60), (1, 2, '斗笠', 'helmet', 5, 60), (1, 3, '玉冠', 'helmet', 5, 60),
       (1, 4, '花钿', 'helmet', 5, 60), (2, 1, '战甲', 'robe', 4, 60), (2, 2, '劲装', 'robe', 4, 60),
       (2, 3, '剑衣', 'robe', 4, 60), (2, 4, '羽衣', 'robe', 4, 60), (3, 1, '腿甲', 'trousers', 9, 50),
       (3, 2, '绑腿', 'trousers', 9, 50), (3, 3, '罗裤', 'trousers', 9, 50), (3, 4, '绣裳', 'trousers', 9, 50),
       (4, 0, '快靴', 'boots', 10, 20), (5, 1, '长枪', 'spear', 2, 40), (5, 2, '宝刀', 'sabre', 2, 40),
       (5, 3, '长剑', 'sword', 3, 40), (5, 4, '羽扇', 'fan', 3, 40), (6, 0, '项链', 'necklace', 1, 30),
       (7, 0, '戒指', 'ring', 8, 50), (8, 0, '玉佩', 'pendant', 6, 25);

CREATE TEMP VIEW grades(quality, grade, power) AS
VALUES (2, '', 60), (3, '精制', 80), (4, '上品', 100), (5, '名匠', 125), (6, '传世', 155), (7, '无双', 190);

INSERT INTO items_info
SELECT 10000 + 1000 * (band - 1) + 100 * site + 10 * job + quality, 1, site, 10 * band - 9, quality,
       10 * band * quality * quality, 1, format('icon_%s_%s.png', icon, tint), grade || title || noun, lore,
       format('%d,%d,%d,%d', job, site, attribute, share * power * CASE attribute
           WHEN 1 THEN hp WHEN 2 THEN attack WHEN 3 THEN attack WHEN 4 THEN def WHEN 5 THEN def WHEN 6 THEN hit
           WHEN 8 THEN crit WHEN 9 THEN toughness WHEN 10 THEN speed END / 10000)
FROM bands JOIN standard ON lv = 10 * band - 5, shapes, grades JOIN tints USING (quality);

-- One chest for each band, 61000 + band, with a piece that its opener can wear.
INSERT INTO items_info
SELECT 61000 + band, 3, 1, 10 * band - 9, 5, 200 * band, 99, 'icon_chest_purple.png', title || '装备箱',
       format('可开出一件%d级的蓝色、紫色或橙色装备。', 10 * band - 9), ''
FROM bands;

WITH odds(quality, weight) AS (VALUES (4, 6), (5, 3), (6, 1))
INSERT INTO box_content
SELECT 61000 + band, 1, job, 10000 + 1000 * (band - 1) + 100 * site + 10 * job + quality, 1, weight
FROM bands, shapes, odds;

-- Cloth makes armour, metal weapons and jade jewellery, in three grades.
INSERT INTO equip_manufacture
SELECT 10 * band + site, 20101 + CASE WHEN site < 5 THEN 10 WHEN site = 5 THEN 20 ELSE 30 END + min((band - 1) / 3, 2),
       4 + band, 20001 + (band - 1) / 3, 2 + band / 2, 1000 * band * band, 10 * band - 9, site
FROM bands, (SELECT DISTINCT site FROM shapes);

INSERT INTO equip_suit (suit_id, lv, toujin, yifu, kuzi, xiezi, wuqi, xianglian, jiezhi, yupei, miaoshu)
SELECT 10 * band + job, 10 * band - 9, base + 100 + 10 * job, base + 200 + 10 * job, base + 300 + 10 * job, base + 400,
       base + 500 + 10 * job, base + 600, base + 700, base + 800, title || '套装'
FROM (SELECT *, 10006 + 1000 * (band - 1) AS base FROM bands), (SELECT job FROM shapes WHERE site = 5);
