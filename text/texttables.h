// The three text tables, menu (kind 0), speech (1) and fight (2): for each id
// from first to last a banked pointer at addr + 2(id - first), pointing into
// the bank of the start key, and the texts packed one after another in the
// designated space start..end. A table is held as an array indexed 0..last
// whose entries below first are not texts: they are neither read nor written.
#pragma once

#include <string>
#include <vector>

#include "frame/packer.h"

namespace qv {

enum : int { menutexts = 0, speechtexts = 1, fighttexts = 2 };

using TextTable = std::vector<std::string>;

// The five format keys of a kind (kind 0, 1 or 2; any other gives an empty table).
struct TextKeys {
    int addr = 0, start = 0, end = -1, first = 0, last = -1;
};
TextKeys textkeys(int kind);
// "menu texts", "speech texts" or "fight texts".
std::string texttablename(int kind);

// On a copy of the image's bytes (index = file offset).
// One text from offset: every byte that is not an operand is followed by
// ctrlargs of its value operand bytes, and the text ends with the first 0x00
// that is not an operand (which belongs to it) or at the end of the image.
// 0 read; 1 when offset lies outside the image (text is left as it was).
int readtext(const std::string& image, long offset, int textkind, std::string& text);
// Sizes texts to 0..last (keeping what its entries held) and reads ids first..last.
void readtexttable(const std::string& image, int kind, TextTable& texts);
// Packs texts[first..last] (fewer when the array is shorter) from the start
// key and rewrites their pointers; nothing changes unless it fits.
Packing packtexts(std::string& image, int kind, const TextTable& texts);

// The same on the working copy, opened once for the whole table, under the
// "Working" notice. writetexts gives textswritten, or textsrefused when the
// table does not fit (a console line names the table and the bytes it needs)
// or the working copy cannot be opened; a refused table writes nothing. An
// entry that starts past the space's end (an empty one) gets a console warning.
void readtexts(TextTable& texts, int kind);
enum : int { textswritten = 0, textsrefused = 1 };
int writetexts(const TextTable& texts, int kind);

}  // namespace qv
