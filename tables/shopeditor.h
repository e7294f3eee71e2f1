// The editor of one shop's ten items. Every change writes the whole record
// to the working copy at once; there is nothing to save on leaving.
#pragma once

namespace qv {

// The editor's picture on the canvas, read from the working copy.
void drawshopeditor(int shopid);
// The price of an item as the editor's note shows it: 0 for an item id of
// 128 or more and for an empty slot.
int shopitemprice(int item);

// shopid is taken as a shop id without a range test. Result 0.
int editshop(int shopid);

}  // namespace qv
