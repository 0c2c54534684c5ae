-- Each role can redeem each code once.
CREATE TABLE gift_code (id INTEGER PRIMARY KEY, code TEXT, item_id INTEGER) STRICT;

-- A daily task is done once requests of its deeds' methods have succeeded so many `times` in all.
CREATE TABLE daily_task_info (id INTEGER PRIMARY KEY, times INTEGER, description TEXT) STRICT;
CREATE TABLE daily_task_deed (daily_task INTEGER, method TEXT, PRIMARY KEY (daily_task, method)) STRICT;

-- A quality multiplies a task's reward, and moves the role by `step` posts.
CREATE TABLE daily_task_quality (quality INTEGER PRIMARY KEY, weight INTEGER, multi INTEGER, step INTEGER) STRICT;

-- The board ends at its last chest.
CREATE TABLE daily_task_chest (post INTEGER PRIMARY KEY, item_id INTEGER) STRICT;
