// The game's text encoding: the kind of each byte value (through fontmatrix),
// operand counts and cell widths of control codes, dual-tile pairs, the base
// characters of marked characters, the two column walkers and the dual-tile
// compression of typed text. A game text is a byte string held in a
// std::string; its bytes are read as unsigned values 0..255.
#pragma once

#include <string>
#include <vector>

namespace qv {

// The kind of a byte value (g.kindnone .. g.kindhandakuon), or -1 for a code
// outside 0..255, which is no character at all.
int runekind(int code);

// The number of operand bytes (0, 1 or 2) that follow a byte of this value,
// whatever its kind. textkind has no effect.
int ctrlargs(int code, int textkind);

// The number of 8-pixel cells the byte takes on a line; 0 for no character.
int charwidth(int code, int textkind);

// The two tiles of a dual-tile code, read from the working copy. 0 when code
// is a dual-tile code at or above its set's base key and its pair was read;
// 1 otherwise, with both tiles 0xFF.
int dtepair(int code, int& tile1, int& tile2);

// The unmarked character under a dakuten (kind d) or handakuten (kind h)
// character, from the speech list when textkind is 1 and the menu list
// otherwise. 0 found; 1 not (base 0xFF), also for a code below its list's
// base key.
int superbase(int code, int textkind, int& base);

// The inset at which typing into text at byte pos starts: the cells used on
// the line before pos, 0..19. Texts cited by 0x01 09 nn are taken from
// speechtexts. A pos on an operand or past the text's end gives 0.
int textcolumn(const std::string& text, int pos, int textkind, const std::vector<std::string>& speechtexts);

// The 0-based column at which texts[textid] refers to the text anchor (as a
// speech reference, a citation or a 16-bit reference), or its end column when
// it does not. With wrap set the column folds to 0 on reaching width.
int anchorcolumn(int anchor, int textid, int textkind, const std::vector<std::string>& texts, int width,
                 int wrap);

// Compresses text in place by dual-tile codes (shows the "Working" notice
// while the pair table is read, which overwrites the canvas).
void applydte(std::string& text);

}  // namespace qv
