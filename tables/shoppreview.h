// The read-only views of what a shop id names, and the item and member lists
// they share with the shop and guild editors. Names come from the game text
// glyph cache; these screens do not fill it.
#pragma once

#include <string>

namespace qv {

// The shop's items at (x, y) on the canvas: a value column and a name
// column, item i at y + 8 + 16i; an empty slot shows "FF" and no name.
int drawshopitems(const std::string& rec, int x, int y);
// The guild's members the same way, at most 8 rows.
int drawguildlist(const std::string& rec, int x, int y);

// The background, panel, Exit button and "shop id: " line (at titlex) that
// the previews and the shop and guild editors share; no help line.
int drawshopframe(int shopid, int left, int right, int top, int bottom, int buttonx, int buttony, int titlex);
// The frame of a preview: the title 16 right of the panel's edge, and the
// preview's help line.
int previewframe(int shopid, int left, int right, int top, int bottom, int buttonx, int buttony);

int previewshop(int shopid);
int previewguild(int shopid);
// Opens the view of whatever the id names. Writes nothing.
void previewshopid(int shopid);

}  // namespace qv
