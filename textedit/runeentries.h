// Which codes the small tables of the text engine hold and where each entry
// lies: the dual-tile pairs (kinds "1" and "2"), the base-character lists of
// the dakuon and handakuon characters (kinds "d" and "h") and the heart-tile
// table (kind "f"). A table holds the codes of its kind from its base key
// on; a code of that kind below the base has no entry (its place would lie
// in front of the table), so it is not listed, as dtepair and superbase do
// not read it either.
#pragma once

#include <vector>

namespace qv {

// The table screen's modes.
enum { dualtilemode = 0, superscriptmode = 1 };

// The codes the mode lists, ascending: mode 0 every code of kind "1" at or
// above dte1base and of kind "2" at or above dte2base; mode 1 every code of
// kind "d" at or above dakuonbase and of kind "h" at or above
// handakuonbase. Any other mode lists nothing.
std::vector<int> runecodes(int mode);

// Every code of kind "f" at or above heartbase, ascending.
std::vector<int> heartcodes();

// The two byte offsets of a listed code's entry: mode 0 the pair's first and
// second tile (dte1pos or dte2pos + 2 x (code - base), and the next byte);
// mode 1 the menu list's byte (dbclmpos or hbclmpos + code - base) and the
// speech list's (dbclspos or hbclspos + code - base).
struct RuneEntry {
    int first = -1;
    int second = -1;
};
// false, with both offsets -1, for a code the mode does not list.
bool runeentry(int mode, int code, RuneEntry& at);

// The offset of heart code's tile byte, heartvtpos + code - heartbase; -1
// for a code heartcodes does not list.
int heartentry(int code);

}  // namespace qv
