-- Who stands where. NPCs 1 to 4 trade in every town, 10 + town in that town alone, and 100 + 10 × town + n appear
-- there while the main task involves them. Visibility: 1 for a task, 2 always. Types: 1 a figure, 2 a button.
UPDATE npc_info SET image = 'face_' || animation_1 || '.png';

INSERT INTO npc_info (id, name, function_1, buttonimage, buttonimage_p)
VALUES (91, '演武场', 1, 'zjm_sparring.png', 'zjm_sparring_p.png'), (92, '藏经阁', 4, 'zjm_library.png', 'zjm_library_p.png');

-- The five traders stand at the back, and move one place along from town to town.
WITH towns(town) AS (SELECT value FROM generate_series(1, 12)),
     places(place, x, y) AS (VALUES (0, 340, 274), (1, 190, 262), (2, 770, 276), (3, 930, 268), (4, 1085, 258))
INSERT INTO map_obj (map_id, npc_id, npc_pos_x, npc_pos_y, npc_visible, npc_type)
SELECT town, iif(trader = 4, 10 + town, trader + 1), x, y, 2, 1
FROM (SELECT *, (place + town - 1) % 5 AS trader FROM towns, places)
UNION ALL
SELECT town, 10000, 640, 160, 2, 1 FROM towns;

WITH places(n, x, y) AS (VALUES (1, 480, 176), (2, 850, 142), (3, 265, 146), (4, 1010, 146))
INSERT INTO map_obj (map_id, npc_id, npc_pos_x, npc_pos_y, npc_visible, npc_type)
SELECT (id - 100) / 10, id, x, y, 1, 1 FROM npc_info JOIN places ON n = id % 10 WHERE id BETWEEN 111 AND 229;

-- A town's button hangs below the panel of the main task, where it hides nobody.
WITH buttons(town, npc) AS (VALUES (2, 91), (5, 91), (8, 91), (3, 92), (7, 92), (12, 92))
INSERT INTO map_obj (map_id, npc_id, npc_pos_x, npc_pos_y, npc_visible, npc_type)
SELECT town, npc, 72, 350, 2, 2 FROM buttons;
