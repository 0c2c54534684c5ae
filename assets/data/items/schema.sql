-- A box gives one row for each of its slots (at most three), drawn by weight among the rows of the role's job or job 0.
CREATE TABLE box_content (
    box_id INTEGER NOT NULL, slot INTEGER NOT NULL, job_id INTEGER NOT NULL, item_id INTEGER NOT NULL,
    item_num INTEGER NOT NULL, weight INTEGER NOT NULL
) STRICT;
