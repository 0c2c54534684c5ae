-- Three of a kind make one of the next grade, which has the next id. The groups are pills, materials and gems.
INSERT INTO item_manufacture
SELECT material.item_id, material.item_id, 3, product.item_id,
       CASE WHEN material.item_type = 8 THEN 3 WHEN material.sub_type = 2 THEN 1 ELSE 2 END,
       min(10000, 14000 - 1000 * product.quality), product.item_name
FROM items_info material JOIN items_info product ON product.item_id = material.item_id + 1
WHERE material.item_type = 8 OR (material.item_type = 6 AND material.sub_type IN (1, 2, 7));
