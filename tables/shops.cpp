/*
 * Sorts ids into kinds and locates shop and guild records, two tables of fixed-size entries placed
 * by the format values in g. The read functions test the range before using an offset, because the
 * offset functions compute one for any id.
 */
#include "tables/shops.h"

#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

ShopKind shopkind(int id) {
    if (id >= g.shopfirst && id <= g.shoplast) return ShopKind::shop;
    if (id >= g.guildfirst && id <= g.guildlast) return ShopKind::guild;
    if (id == shopinnid) return ShopKind::inn;
    if (id == shoplifeid) return ShopKind::life;
    return ShopKind::none;
}

// The third shop, id shopfirst + 2, starts 20 bytes after shopdata.
long shopoffset(int id) { return long(g.shopdata) + long(shopslots) * (id - g.shopfirst); }

long guildoffset(int id) { return long(g.guilddata) + long(guildslots) * (id - g.guildfirst); }

int readshop(int id, std::string& rec) {
    rec.assign(shopslots, '\0');
    if (id >= g.shopfirst && id <= g.shoplast) readromstring(int(shopoffset(id)), rec);
    return 0;
}

int readguild(int id, std::string& rec) {
    rec.assign(guildslots, '\0');
    if (id >= g.guildfirst && id <= g.guildlast) readromstring(int(guildoffset(id)), rec);
    return 0;
}

}  // namespace qv
