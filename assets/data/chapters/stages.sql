-- Maps, enemies and drops of the stages in stage_plan. Those from map 180 on are elite.
CREATE TEMP VIEW stages AS
SELECT *, map_id >= 180 AS elite, (level + 9) / 10 AS band,
       row_number() OVER (PARTITION BY map_id >= 180, chapter ORDER BY map_id) AS place
FROM stage_plan;

UPDATE chapter_info SET (map_ids, pic, button_pic) = (
    SELECT group_concat(map_id), format('chapter_scene_%d.jpg', scene), format('chapter_button_%d.png', chapter)
    FROM stages WHERE chapter = chapter_id AND NOT elite);
UPDATE chapter_elite_info SET (map_ids, pic, button_pic) = (
    SELECT group_concat(map_id), format('chapter_scene_%d.jpg', scene), format('chapter_elite_button_%d.png', chapter)
    FROM stages WHERE chapter = chapter_id AND elite);

-- A story stage has one fight. In an elite stage two bands of helpers come before their leader.
-- A second helper comes along from level 25, when a role has had time to find two partners.
CREATE TEMP VIEW fights AS
SELECT map_id, 2000 + map_id - 50 AS id, 640 AS x, level, enemy, monster, helper FROM stages WHERE NOT elite
UNION ALL
SELECT map_id, 3000 + 3 * (map_id - 180) + turn, 440 + 200 * turn, level - 2 + turn,
       iif(turn = 2, enemy, monster_info.name || iif(turn = 0, '前哨', '精锐')), iif(turn = 2, monster, helper), helper
FROM stages JOIN monster_info ON monster_id = helper, (SELECT value AS turn FROM generate_series(0, 2)) WHERE elite;

INSERT INTO minglei_beast_info (minglei_beast_id, quality, lv_change, model, name, bitarray_monster_id_1,
                                bitarray_monster_id_2, bitarray_monster_id_3)
SELECT id, quality, level, model, enemy, monster, helper, iif(level >= 25 AND renshu = 3, helper, 0)
FROM fights JOIN monster_info ON monster_id = monster;

INSERT INTO map_obj (map_id, npc_id, npc_pos_x, npc_pos_y, npc_visible, npc_type)
SELECT map_id, id, x, 170, 2, 1 FROM fights;

-- Experience, and then silver for the story or inner force for the elite.
INSERT INTO map_drop
SELECT map_id, 1, (12 + 4 * level + level * level / 4) * (1 + elite), iif(elite, 4, 2),
       iif(elite, 40 + 8 * level, 150 + 50 * level), map_id
FROM stages;

-- A stage's own piece is one that fits every job: shoes, a necklace, a ring or a pendant.
CREATE TEMP VIEW loot AS
SELECT map_id, elite, band, 10000 + 1000 * (band - 1) + 100 * iif(map_id % 4 = 0, 4, 5 + map_id % 4) AS piece,
       20111 + 10 * (map_id % 3) + min((band - 1) / 3, 2) AS material
FROM stages;

INSERT INTO stage_drop
SELECT map_id, 1, material, 1 + elite, 6 FROM loot
UNION ALL SELECT map_id, 1, iif(elite, 20201, 20001), 1 + elite, 4 FROM loot
UNION ALL SELECT map_id, 2, piece + 3 + elite, 1, 30 FROM loot
UNION ALL SELECT map_id, 2, piece + 4 + elite, 1, 10 FROM loot
UNION ALL SELECT map_id, 2, 61000 + band, 1, 10 + 15 * elite FROM loot
UNION ALL SELECT map_id, 2, 0, 0, 50 - 15 * elite FROM loot
UNION ALL SELECT map_id, 3, iif(elite, 60002, 50001), 1, 4 FROM loot
UNION ALL SELECT map_id, 3, iif(elite, 60004, 50006), 1, 3 FROM loot
UNION ALL SELECT map_id, 3, 0, 0, 3 FROM loot;

-- The guide goes from the first stage to the bag, where no piece may lie before the starter box.
DELETE FROM stage_drop WHERE drop_id = 50 AND item_id BETWEEN 10000 AND 19999;

INSERT INTO map_info (id, name, type, lv_limit, bg, bg_mini, instance_rewards)
SELECT map_id, name, 2 + elite, max(level - 3, 1), format('stage_%d.jpg', scene),
       format('stage_%d_%d.jpg', scene, place), (
           SELECT group_concat(item_id) FROM (
               SELECT item_id FROM stage_drop JOIN items_info USING (item_id)
               WHERE drop_id = map_id ORDER BY quality DESC, item_id LIMIT 6))
FROM stages;

DROP VIEW loot;
DROP VIEW fights;
DROP VIEW stages;
DROP TABLE stage_plan;
