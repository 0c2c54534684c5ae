-- What a new role is given. Job 0 stands for every job; the id is a money kind, an item, a skill and so on, by kind.
CREATE TABLE starter_kit (
    job_id INTEGER NOT NULL,
    kind TEXT NOT NULL CHECK (kind IN ('money', 'item', 'wear', 'skill', 'partner', 'beast', 'shenbing')),
    id INTEGER NOT NULL,
    count INTEGER NOT NULL
) STRICT;

-- What the ready-made role of the account "demo" has besides, in the same form. A skill's count is its level.
CREATE TABLE demo_kit (job_id INTEGER NOT NULL, kind TEXT NOT NULL, id INTEGER NOT NULL, count INTEGER NOT NULL) STRICT;
