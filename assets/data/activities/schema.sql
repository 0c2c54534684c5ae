-- Each role can redeem each code once.
CREATE TABLE gift_code (id INTEGER PRIMARY KEY, code TEXT, item_id INTEGER) STRICT;

-- A daily task's id is the deed that it asks for (server/rules/Deeds.h). The client puts the progress in place of "%t".
CREATE TABLE daily_task_info (id INTEGER PRIMARY KEY, times INTEGER, description TEXT) STRICT;

-- A quality multiplies a task's reward, and moves the role by `step` posts.
CREATE TABLE daily_task_quality (quality INTEGER PRIMARY KEY, weight INTEGER, multi INTEGER, step INTEGER) STRICT;

-- The board ends at its last chest.
CREATE TABLE daily_task_chest (post INTEGER PRIMARY KEY, item_id INTEGER) STRICT;
