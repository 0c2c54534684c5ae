-- The computer's rivals. Each starts at the ranking of its id; a partner of 0 is none.
CREATE TABLE ladder_rival (
    rival_id INTEGER PRIMARY KEY, name TEXT NOT NULL, job_id INTEGER NOT NULL, level INTEGER NOT NULL,
    partner_1 INTEGER NOT NULL, partner_2 INTEGER NOT NULL
) STRICT;

-- The daily reward: that of the last row whose best ranking is not below the role's.
CREATE TABLE ladder_award (
    best_ranking INTEGER PRIMARY KEY, item_id_1 INTEGER NOT NULL, item_num_1 INTEGER NOT NULL,
    item_id_2 INTEGER NOT NULL, item_num_2 INTEGER NOT NULL, item_id_3 INTEGER NOT NULL, item_num_3 INTEGER NOT NULL
) STRICT;
