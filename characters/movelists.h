// Move lists: the abilities each character starts with. The lists lie in the
// designated space movesstart..movesend; character record byte 0 holds the
// length minus 1 in bits 5-3 and bytes 7 (low) and 8 (high) point at the list
// as a banked pointer in the bank of movesstart.
#pragma once

#include <string>
#include <vector>

namespace qv {

// Entry id holds the ability ids of character id's list, one byte each.
using MoveLists = std::vector<std::string>;

// The length field holds 1..8 ids; a list can be neither empty nor longer.
constexpr int maxmoves = 8;

// What writing all lists gives. Nothing is written unless the result is
// movesok.
enum : int {
    movesok = 0,        // packed and written
    movesexceeded = 1,  // the packed lists do not fit the designated space
    movesbadlist = 2,   // an entry is empty or holds more than 8 ids
    movesnorecords = 3, // the character records lie outside the image
};

// How many characters there are: charmax + 1, computed without overflow, 0
// for a negative charmax.
int charactercount();

// The list length a record's byte 0 gives (1..8), and byte 0 with its bits
// 5-3 replaced for a length of 1..8 (race and meat drop kept).
int listlength(int byte0);
int withlistlength(int byte0, int length);
// The two bytes that point at a file offset inside the bank of movesstart.
int listpointerlow(int offset);
int listpointerhigh(int offset);

// The designated space in bytes: movesend - movesstart + 1.
int movespace();
// The last offset a packed list may use: movesend, or the last byte of the
// bank of movesstart when the designated space runs past it (the records'
// banked pointers reach no further). moveroom() is the room from movesstart
// to there in bytes (0 when there is none): what the simple editor measures
// the lists against.
long movelimit();
int moveroom();
// The bytes that packing entries 0..charmax takes: the sum of their lengths.
int packedsize(const MoveLists& lists);

// On a copy of the image's bytes (index = file offset; bytes past its end
// read as 0). Reading sizes lists to 0..charmax and gives the total of all
// lengths; packing lays entries 0..charmax out one after another from
// movesstart and rewrites every record's pointer and length bits. The pack is
// checked whole before the first byte changes: on any result but movesok the
// image is left as it was.
void readmovelists(const std::string& image, MoveLists& lists, int& total);
int packmovelists(std::string& image, const MoveLists& lists);

// The same on the working copy. writemovelists writes the records and the
// packed region (setting the edited flag) only when the pack is movesok;
// otherwise it writes nothing, prints a "warning: " console line and hands
// back the reason.
void readmovelists(MoveLists& lists, int& total);
int writemovelists(const MoveLists& lists);

}  // namespace qv
