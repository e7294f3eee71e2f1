// The list of shop ids. Edit mode opens the shop or guild editor on a row;
// select mode (which also lists the inn and the house of life) hands the
// chosen id back. Both preview a row.
#pragma once

#include <vector>

#include "tables/shops.h"

namespace qv {

struct ShopEntry {
    int id = 0;
    ShopKind kind = ShopKind::none;
};

// The shops, in select mode the inn and the house of life, then the guilds.
std::vector<ShopEntry> shopentries(int editmode);
// The row label of an entry: "shop  " or "guild " with its number in the
// range, "inn", "life".
std::string shoplabel(const ShopEntry& e);

// editmode 0 selects: 0 with shopid set on a choice, 1 when left (shopid
// unchanged). Any other editmode edits: always 1, shopid unchanged.
int pickshop(int& shopid, int editmode);

}  // namespace qv
