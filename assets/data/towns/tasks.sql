-- The main line runs in the order of its ids. Goal types: 0 a talk, 1 a battle, 2 an errand.
UPDATE task_info SET
    next_task_id = coalesce((SELECT min(task_id) FROM task_info AS later WHERE later.task_id > task_info.task_id), 0),
    param_1 = task_obj_type != 0,
    reward_sliver = 400 + 200 * task_level,
    reward_ganwu = 40 + 20 * task_level,
    reward_daoxin = 10 * task_level;

-- Up to level 35 the tasks of one level pay, between them, for all the levels until the next task's. The later ones,
-- one in each of the remaining towns, pay for a single level.
WITH steps AS (
    SELECT task_level AS lv, count(*) AS tasks, lead(task_level, 1, 101) OVER (ORDER BY task_level) AS next_lv
    FROM task_info GROUP BY task_level)
UPDATE task_info SET reward_exp = (
    SELECT (sum(exp) + tasks - 1) / tasks FROM steps JOIN role_exp ON level BETWEEN lv AND max(lv, min(next_lv, 35) - 1)
    WHERE lv = task_level);

UPDATE minglei_beast_info SET (model, quality) = (
    SELECT model, quality FROM monster_info WHERE monster_id = bitarray_monster_id_1)
WHERE minglei_beast_id BETWEEN 1000 AND 1999;
