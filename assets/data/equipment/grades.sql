INSERT INTO eqiup_quality_limit SELECT value, value, max(value - 2, 1) FROM generate_series(1, 7);

INSERT INTO equip_suit_quality
SELECT value, 8, 400 * (value - 3), 60 * (value - 3), 20 * (value - 3) FROM generate_series(4, 7);

INSERT INTO equip_jinglian SELECT value, 11000 - 1000 * value, 500 * value FROM generate_series(1, 10);

WITH grades(id, title) AS (VALUES (1, '粗锻'), (2, '细锻'), (3, '精锻'), (4, '百锻'), (5, '神锻'))
INSERT INTO equip_duanzhao SELECT id, id + 2, 2 * id, title FROM grades;
