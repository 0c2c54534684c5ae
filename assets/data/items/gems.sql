-- A gem's id is 30000 + 100 * kind + grade. It fits two sites and raises one attribute combination.
WITH kinds(kind, stone, tint, site_1, site_2, sites, combination, base) AS (
         VALUES (1, '赤焰石', 'red', 5, 7, '武器或戒指', 16, 10), (2, '玄龟石', 'blue', 1, 2, '头盔或衣服', 17, 5),
                (3, '长青石', 'green', 3, 6, '裤子或项链', 1, 80), (4, '鹰目石', 'orange', 7, 8, '戒指或玉佩', 19, 6),
                (5, '流云石', 'purple', 2, 4, '衣服或鞋子', 20, 5), (6, '追风石', 'white', 4, 8, '鞋子或玉佩', 10, 6)),
     grades(grade, numeral, times) AS (
         VALUES (1, '一', 1), (2, '二', 2), (3, '三', 4), (4, '四', 7), (5, '五', 11), (6, '六', 16))
INSERT INTO items_info
SELECT 30000 + 100 * kind + grade, 8, 1, 1, grade + 1, 100 * times, 99, 'icon_gem_' || tint || '.png',
       numeral || '级' || stone, format('可镶嵌于%s，%s+%d。', sites, name, base * times),
       format('%d,%d,%d,%d', site_1, site_2, combination, base * times)
FROM kinds, grades JOIN attri_combine ON attri_combine_id = combination;

WITH pouches(box, grade, weight) AS (VALUES (60002, 1, 3), (60002, 2, 1), (60003, 3, 5), (60003, 4, 1))
INSERT INTO box_content
SELECT box, 1, 0, item_id, 1, weight FROM pouches JOIN items_info ON item_type = 8 AND item_id % 100 = grade;
