-- Five ranks of three levels. A row holds the price of leaving its level, and the gift that a massage may bring.
WITH ranks(rank, title, gift, lore) AS (
         VALUES (1, '洒扫', 50001, '初来乍到，手脚勤快。'), (2, '奉茶', 50006, '茶沏得好，话也说得巧。'),
                (3, '侍书', 60002, '粗通琴棋，写得一手小楷。'), (4, '掌事', 60004, '里里外外，打理得井井有条。'),
                (5, '知音', 60005, '弦歌一起，便知主人心事。')),
     steps(step, maid) AS (VALUES (1, '小荷'), (2, '采荷'), (3, '清荷'))
INSERT INTO maid_s
SELECT lv, rank + 1, rank, 10000 * lv * lv, 10 * lv, 2 + lv / 3, 2 + (lv + 1) / 3, 8 + lv, rank, gift, title || maid, lore,
       'full_maid_' || rank || '.png', 'face_maid_' || rank || '.png'
FROM (SELECT 3 * (rank - 1) + step AS lv, * FROM ranks, steps);

-- The gold of type 1 grows only from a seed in the bag.
CREATE TEMP VIEW crops(type, title, tint, base) AS
VALUES (1, '黄金', 'gold', 5), (2, '银两', 'white', 1000), (3, '经验', 'green', 400),
       (4, '内力', 'blue', 400), (5, '阅历', 'purple', 10);

-- A seed takes grow_period hours, which is plant_time seconds. The slower it grows, the finer its fruit.
WITH grades(lv, grade, hours, w1, w2, w3, w4, w5, w6) AS (
    VALUES (1, '寻常', 1, 50, 35, 12, 3, 0, 0), (2, '饱满', 4, 0, 30, 40, 22, 7, 1), (3, '珍稀', 8, 0, 0, 25, 40, 25, 10))
INSERT INTO seed_s
SELECT type, lv, 3600 * hours, hours, w1, w2, w3, w4, w5, w6, grade || title || '种',
       format('%d小时后结出%s果。', hours, title), 'icon_seed_' || tint || '.png'
FROM crops, grades;

WITH grades(lv, grade, times) AS (
    VALUES (1, '青涩', 1), (2, '初熟', 2), (3, '香甜', 3), (4, '丰硕', 5), (5, '玉润', 8), (6, '仙品', 12))
INSERT INTO fruit_s
SELECT type, lv, base * times, grade || title || '果', format('采摘可得%d%s。', base * times, title),
       'icon_fruit_' || tint || '.png'
FROM crops, grades;

WITH picks(type, early, late) AS (
    VALUES (1, 50004, 50004), (2, 50001, 50002), (3, 50009, 50009), (4, 50006, 50007), (5, 50008, 50008))
INSERT INTO fruit_pick_s SELECT type, early, early, early, early, early, late, late, late, late, late FROM picks;
