-- Silver and inner force for everyone; gems, auras and attempts join in as the level rises.
INSERT INTO vip_day_award_info
SELECT value, 50001, 1 + 2 * value, 50006, 1 + value, iif(value >= 2, 60002, 0), value / 2, iif(value >= 4, 60004, 0),
       value / 4, iif(value >= 6, 53002, 0), value / 6
FROM generate_series(0, 10);
