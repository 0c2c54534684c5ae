-- What the marquee tells roles from one level to another, in the order of the ids.
CREATE TABLE announcement (id INTEGER PRIMARY KEY, from_level INTEGER, to_level INTEGER, text TEXT) STRICT;

-- Each time the role has spent another `gold`, it earns the next row's item; after the last row they start over.
CREATE TABLE consumption_return (id INTEGER PRIMARY KEY, gold INTEGER, item_id INTEGER, item_num INTEGER) STRICT;
