-- Each shop sells a slice of the catalogue at a multiple of what the items sell for, so nothing can be bought and sold
-- at a profit. Money kinds: 2 silver, 3 gold, 5 fame, 8 heroine's tokens, 11 mechanism lore.
-- The shop screen knows a shop's money by its number, so 20 to 23 are the gold shop's tabs and no NPC offers them.
-- The slices take in the books and tokens of the other folders, whose scripts have run by now.
CREATE TEMP VIEW shops(mall, money, percent, title) AS
VALUES (1, 2, 500, '杂货铺'), (2, 2, 500, '兵器铺'), (3, 2, 500, '衣甲铺'), (4, 2, 500, '珍饰铺'), (5, 2, 1000, '藏书阁'),
       (6, 2, 1000, '药铺'), (10, 2, 2000, '珍宝阁'), (11, 2, 2000, '宝石阁'), (12, 2, 2000, '奇材阁'), (13, 2, 2000, '锦盒阁'),
       (20, 3, 4, '材料'), (21, 3, 5, '宝石'), (22, 3, 8, '书籍'), (23, 3, 5, '奇药'),
       (25, 11, 5, '机关兵器'), (26, 11, 5, '机关饰品'), (27, 11, 5, '机关材料'),
       (28, 8, 5, '门客信物'), (29, 8, 3, '门客丹药'), (30, 8, 5, '门客秘籍'),
       (31, 5, 30, '名望兵器'), (32, 5, 30, '名望秘籍'), (33, 5, 50, '名望灵兽'), (50, 3, 3, '黑市');

INSERT INTO shop_config (mall_id, item_id, money_type, list_price, icon, mall_remark)
SELECT mall, item_id, money, max(1, sell_price * percent / 100),
       CASE WHEN mall = 50 THEN 'sd_hs.png' WHEN money = 3 THEN '' ELSE 'sd_' || mall || '.png' END, title
FROM shops JOIN items_info ON sell_price > 0 AND CASE mall
    WHEN 1 THEN item_id IN (20001, 20002, 20111, 20112, 20121, 20122, 20131, 20132, 20500) OR (item_type = 8 AND quality = 2)
    WHEN 2 THEN item_type = 1 AND sub_type = 5 AND quality IN (2, 3)
    WHEN 3 THEN item_type = 1 AND sub_type <= 3 AND quality = 3
    WHEN 4 THEN item_type = 1 AND sub_type IN (4, 6, 7, 8) AND quality = 3
    WHEN 5 THEN item_type = 5
    WHEN 6 THEN item_id IN (20201, 20202, 50006)
    WHEN 10 THEN item_id = 20500 OR (item_type IN (6, 8) AND sub_type IN (1, 2, 7) AND quality BETWEEN 3 AND 4)
    WHEN 11 THEN item_type = 8 AND quality BETWEEN 3 AND 5
    WHEN 12 THEN item_type = 6 AND sub_type IN (1, 2, 7) AND quality BETWEEN 4 AND 6
    WHEN 13 THEN item_id BETWEEN 61001 AND 61010
    WHEN 20 THEN item_type = 6 AND sub_type IN (1, 3, 4, 7) AND quality >= 4
    WHEN 21 THEN item_type = 8 AND quality BETWEEN 3 AND 5
    WHEN 22 THEN item_type = 5 AND quality >= 4
    WHEN 23 THEN (item_type = 6 AND sub_type = 2) OR item_id IN (50002, 50003, 50007, 50008, 50010, 50011, 50012)
        OR item_type = 16 OR item_id BETWEEN 60001 AND 60005
    WHEN 25 THEN item_type = 1 AND sub_type = 5 AND quality = 6
    WHEN 26 THEN item_type = 1 AND sub_type > 5 AND quality = 6
    WHEN 27 THEN item_type = 6 AND sub_type IN (1, 7) AND quality >= 5
    WHEN 28 THEN item_type = 15 AND sub_type = 1
    WHEN 29 THEN item_type = 6 AND sub_type = 2
    WHEN 30 THEN item_type = 5 AND sub_type = 2
    WHEN 31 THEN item_type = 1 AND sub_type = 5 AND quality IN (5, 7)
    WHEN 32 THEN item_type = 5 AND sub_type = 1
    WHEN 33 THEN item_type = 15 AND sub_type = 2
    WHEN 50 THEN (item_type IN (6, 8) AND sub_type != 9 AND quality BETWEEN 4 AND 6) OR item_id BETWEEN 60001 AND 60005
        OR (item_type = 1 AND sub_type > 5 AND quality = 6 AND req_lv BETWEEN 21 AND 41)
END;
