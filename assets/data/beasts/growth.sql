INSERT INTO animal_exp SELECT lv, 30 * lv + 5 * lv * lv, 30 * lv + 5 * lv * lv FROM levels;

-- Four groups of rising strength. Each has three sizes for attack and defence, two for life and three for ratings.
WITH sizes AS (SELECT lv, 10 + 2 * lv AS a, 12 + 5 * lv / 2 AS b, 15 + 3 * lv AS c, 18 + 7 * lv / 2 AS d FROM levels)
INSERT INTO animal_shuxing
SELECT lv,
       a, a * 3 / 4, a / 2, 7 * a, 4 * a, a * 3 / 4, a / 2, a / 3,
       b, b * 3 / 4, b / 2, 7 * b, 4 * b, b * 3 / 4, b / 2, b / 3,
       c, c * 3 / 4, c / 2, 7 * c, 4 * c, c * 3 / 4, c / 2, c / 3,
       d, d * 3 / 4, d / 2, 7 * d, 4 * d, d * 3 / 4, d / 2, d / 3
FROM sizes;

-- An egg hatches from level 10, by when the newbie guide has seen to the first beast.
INSERT INTO items_info
SELECT 52000 + animal_id, 15, 2, 10, quality, 500 * quality, 9, 'icon_egg_' || tint || '.png', animal_name || '灵卵',
       format('使用后获得神兽%s。', animal_name), animal_id
FROM animal_info JOIN tints USING (quality);
