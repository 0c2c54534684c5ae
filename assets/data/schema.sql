-- What the scripts of several folders share.

CREATE VIEW levels AS
WITH RECURSIVE counted(lv) AS (SELECT 1 UNION ALL SELECT lv + 1 FROM counted WHERE lv < 100)
SELECT lv FROM counted;

-- The attributes of a bare role. Every other curve is a share of these, so that they all grow in step.
CREATE VIEW standard AS
SELECT lv, 320 + 80 * lv AS hp, 48 + 12 * lv AS attack, 16 + 4 * lv AS def, 100 + 10 * lv AS hit, 20 + 2 * lv AS evade,
       30 + 3 * lv AS crit, 20 + 2 * lv AS toughness, 100 + 5 * lv AS speed
FROM levels;

-- The colour of an icon, by quality.
CREATE VIEW tints(quality, tint) AS
VALUES (1, 'grey'), (2, 'white'), (3, 'green'), (4, 'blue'), (5, 'purple'), (6, 'orange'), (7, 'red'), (8, 'gold');
