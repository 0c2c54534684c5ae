-- The three tiers are 90, 115 and 140 percent of a bare role, before the partner's quality scales them.
WITH tiers AS (
    SELECT lv, share, hp * share / 100 AS hp, attack * share / 100 AS attack, def * share / 100 AS def,
           hit * share / 100 AS hit, evade * share / 100 AS evade, crit * share / 100 AS crit,
           toughness * share / 100 AS toughness, speed * share / 100 AS speed, lv * (share - 90) / 100 AS special
    FROM standard, (SELECT 90 AS share UNION SELECT 115 UNION SELECT 140))
INSERT INTO partner_level_attri
SELECT lv,
       l.hp, l.attack, l.attack, l.def, l.def, l.hit, l.evade, l.crit, l.toughness, l.speed,
       l.special, l.special, l.special, l.special, l.special,
       m.hp, m.attack, m.attack, m.def, m.def, m.hit, m.evade, m.crit, m.toughness, m.speed,
       m.special, m.special, m.special, m.special, m.special,
       h.hp, h.attack, h.attack, h.def, h.def, h.hit, h.evade, h.crit, h.toughness, h.speed,
       h.special, h.special, h.special, h.special, h.special
FROM tiers l JOIN tiers m USING (lv) JOIN tiers h USING (lv)
WHERE l.share = 90 AND m.share = 115 AND h.share = 140;

CREATE TEMP VIEW numerals(n, numeral) AS
VALUES (1, '一'), (2, '二'), (3, '三'), (4, '四'), (5, '五'), (6, '六'), (7, '七'), (8, '八'), (9, '九'), (10, '十'),
       (11, '十一'), (12, '十二'), (13, '十三'), (14, '十四'), (15, '十五'), (16, '十六');

INSERT INTO partner_talent_upgrade SELECT n, 20201 + min((n - 1) / 3, 3), numeral || '阶' FROM numerals WHERE n <= 13;

-- A point of talent adds a thousandth to life, attack and defence, so a whole level adds 8 percent.
INSERT INTO partner_talent_stage SELECT n, 1 + (n - 1) / 4, 5, numeral || '重' FROM numerals;

-- The three limits of a rank add up to more than its score and less than the next one's. The realms allow 20 ranks, so
-- the last score is never reached.
INSERT INTO partner_starts
SELECT value, score, room / 5, 2 * room / 5, 2 * room / 5, 120 * value, 18 * value, 6 * value
FROM (SELECT value, 30 * value + 3 * value * value AS score, 20 + 33 * value + 3 * value * value AS room
      FROM generate_series(1, 21));

-- A failure falls back to the last third star.
WITH tracks(track, gain) AS (VALUES (10, 20), (19, 30), (20, 30))
INSERT INTO partner_astrolabe_config
SELECT track, value, 100 + gain * value, 300 + 2 * gain * value, 400 * value * value, 300 * value,
       min(10000, 11600 - 800 * value), (value - 1) / 3 * 3
FROM tracks, generate_series(1, 9);

INSERT INTO items_info
SELECT 51000 + partner_id, 15, 1, 1, quality, 500 * quality, 9, 'icon_talisman_' || tint || '.png',
       partner_name || '信物', format('使用后，门客%s前来相投。', partner_name), partner_id
FROM partner_info JOIN tints USING (quality);
