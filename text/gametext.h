// Game text in the game's own glyphs: one byte by its kind, one text tile,
// the glyph cache of the 256 text tiles, whole texts, and the names of
// characters and abilities with the small readers around them.
#pragma once

#include <string>
#include <vector>

namespace qv {

// Draws one game-text byte with its top-left at (x, y); textkind 1 is speech,
// any other value menu text. The result is the number of 8-pixel cells used (0..2).
int drawgamechar(int grid, int code, int x, int y, int usecache, int textkind);
// Draws text tile 0..255 at (x, y) in gamecolours, from the glyph cache when
// usecache is set. 1 when something was drawn, 0 when not.
int copymode(int grid, int tile, int x, int y, int usecache);
// Fills the glyph cache from the working copy unless it is valid already.
void predrawfont();
// Draws every byte of text in a row from x (from the cache, menu kind, control
// codes shown as their labels). The result is the total of cells.
int drawgametext(int grid, const std::string& text, int x, int y);

// The 8 name bytes of a character, and the 7 of an ability with its uses
// appended when withuses is set. flag has no effect.
void drawcharactername(int grid, int id, int x, int y, int flag);
void drawabilityname(int grid, int id, int x, int y, int flag, int withuses);

// The character record of id, as many bytes as record holds (at most 9).
void readcharacter(int id, std::vector<int>& record);
// Byte 7 of the ability's name entry as a signed byte.
void abilityuses(int id, int& uses);
// The two game-text bytes that show a uses count.
std::string usestext(int uses);

}  // namespace qv
