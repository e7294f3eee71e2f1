// Shop and guild records and what a shop id names: a shop of up to ten items
// (ability ids, 0xFF for an empty slot), a guild of eight members (character
// ids), the inn (0xF0), the house of life (0xF1) or nothing.
#pragma once

#include <string>

namespace qv {

constexpr int shopslots = 10;
constexpr int guildslots = 8;
constexpr int shopemptyslot = 0xFF;
constexpr int shopinnid = 0xF0;
constexpr int shoplifeid = 0xF1;

enum class ShopKind { none, shop, guild, inn, life };

// What an id names: the shop range is tested first, then the guild range,
// then the inn and the house of life.
ShopKind shopkind(int id);

// File offsets of the records (no range test).
long shopoffset(int id);
long guildoffset(int id);

// rec becomes 10 (8) zero bytes, then, when id lies in the shop (guild)
// range, the record of id. Result 0.
int readshop(int id, std::string& rec);
int readguild(int id, std::string& rec);

}  // namespace qv
