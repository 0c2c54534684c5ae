INSERT INTO fight_stand_attri_shuzhi (level, hp, attack, def, mingzhong, evade, crit, renxing, sudu)
SELECT lv, hp, attack, def, hit, evade, crit, toughness, speed FROM standard;

-- A monster has these values times its emphasis and a fifth of its quality, and more life when it is meant to fight
-- alone. A common one, of quality 3, starts well below a bare role and then outgrows it, as the role gains equipment,
-- skills and partners.
INSERT INTO beast_level_attri (lv, hp, outattack, inattack, outdef, indef, mingzhong, evade, crit, renxing, sudu)
SELECT lv, 260 + 62 * lv + lv * lv * 2 / 3, strike, strike, def * 5 / 4, def * 5 / 4, hit * 5 / 3, evade, crit, toughness * 5 / 3,
       speed * 3 / 2
FROM (SELECT *, 45 + 13 * lv + lv * lv / 10 AS strike FROM standard);

-- All fighters share their rigs' timings.
INSERT INTO model_config
SELECT row_number() OVER (ORDER BY model), 350, 700, 550, 1000, model
FROM (SELECT modle AS model FROM role_job_info UNION SELECT partner_model FROM partner_info
      UNION SELECT model FROM animal_info UNION SELECT model FROM monster_info UNION SELECT model_id FROM shenbing_info
      UNION VALUES ('dummyModel'), ('mxdz21'), ('mxdz02'));

-- Effects that look the same from both sides are not mirrored. The first row only heads their list.
INSERT INTO common_info (common_id, common_index, str_value, common_desc)
VALUES (4, 1, '不翻转的特效', '表头'), (4, 2, 'fx_heal', '不翻转的特效'), (4, 3, 'fx_shield', '不翻转的特效'),
       (4, 4, 'fx_thunder', '不翻转的特效');
