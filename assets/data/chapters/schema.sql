-- A card, or one run of a sweep, gives one row for each slot of the package, drawn by weight. Item 0 is a blank.
CREATE TABLE stage_drop (
    drop_id INTEGER NOT NULL, slot INTEGER NOT NULL, item_id INTEGER NOT NULL, item_num INTEGER NOT NULL,
    weight INTEGER NOT NULL
) STRICT;

-- What stages.sql makes maps, enemies and drops from. The scene names the backdrop, and the monster leads the enemies.
CREATE TABLE stage_plan (
    map_id INTEGER PRIMARY KEY, chapter INTEGER NOT NULL, scene INTEGER NOT NULL, name TEXT NOT NULL,
    level INTEGER NOT NULL, enemy TEXT NOT NULL, monster INTEGER NOT NULL, helper INTEGER NOT NULL
) STRICT;
