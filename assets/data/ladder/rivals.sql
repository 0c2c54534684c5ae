-- A hundred rivals, from level 12 at the foot of the ladder to 71 at its top. Partners join at the levels 20 and 30.
WITH surnames(n, surname) AS (
         SELECT key, value FROM json_each('["闻人","祁","晏","澹台","邵","裴","宿","乐正","戚","蔺"]')),
     given_names(n, given) AS (
         SELECT key, value FROM json_each('["听涛","砺锋","疏桐","晚棠","伯岳","守拙","映荷","采薇","望川","逐鹿",
                                            "含霜","绮罗","北辰","问樵","芷汀","拾翠","崇山","栖野","雪蘅","弄箫"]')),
     rivals(n, level) AS (SELECT value, 12 + (99 - value) * 3 / 5 FROM generate_series(0, 99))
INSERT INTO ladder_rival
SELECT rivals.n + 1, surname || given, rivals.n % 4 + 1, level, iif(level >= 20, level / 7 + rivals.n % 3, 0),
       iif(level >= 30, level / 7 - 1 - rivals.n % 2, 0)
FROM rivals JOIN given_names ON given_names.n = rivals.n % 20
            JOIN surnames ON surnames.n = (3 * rivals.n + rivals.n / 20) % 10;
