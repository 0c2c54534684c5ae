CREATE TABLE festival (id INTEGER PRIMARY KEY, title TEXT, date TEXT, info TEXT) STRICT;

-- A boss leads its `monsters`, all `level_lead` above the role, and leaves one of its `items`.
CREATE TABLE festival_boss (id INTEGER PRIMARY KEY, name TEXT, monsters TEXT, level_lead INTEGER, items TEXT) STRICT;

-- A position of an endless stage holds one of its `monsters`, which drops one of its `items`.
CREATE TABLE endless_position (position INTEGER PRIMARY KEY, monsters TEXT, level_lead INTEGER, items TEXT, item_num INTEGER) STRICT;

-- Every ten monsters that are defeated in a day earn the next row.
CREATE TABLE endless_reward (id INTEGER PRIMARY KEY, item_id INTEGER, item_num INTEGER, vip_lv INTEGER) STRICT;
