// The meat tables: what a character becomes by eating another's meat.
//
//   meattable   (eatermax + 1) rows by (flavourmax + 1) columns, one byte a
//               cell: the outcome list of eater flavour r and meat flavour c,
//               or 0xFF (nothing happens)
//   meatlists   outcome list l is 16 character ids at meatlists + 16 l, entry
//               k naming what the eater becomes at meat level k
//   spidmlpos   one byte a character, bits 3-0 its meat level
//   lpidpos     one byte a character, its LargePictureId
//   lflavpos    4 bytes (only when the format file gives the key): the
//               flavour of the first large picture of size classes 0..3;
//               picture i of class k carries that flavour + i
//
// Flavours 0..eatermax are eater flavours (labelled A, B, ..), the rest up to
// flavourmax meat flavours only (labelled 1, 2, ..).
#pragma once

#include <array>
#include <string>

namespace qv {

constexpr int meatnothing = 0xFF;     // a cell where nothing happens
constexpr int outcomeentries = 16;    // entries of an outcome list, one per meat level
constexpr int flavourclasses = 4;     // size classes that have a flavour offset
constexpr int unreadableflavour = 0x80;   // an eater flavour from here on reads nothing

// The table as a byte string of meattablesize() bytes, row after row.
using MeatTable = std::string;
// The 16 bytes of one outcome list.
using OutcomeList = std::string;
// The four offset bytes at lflavpos.
using PicFlavourOffsets = std::array<int, flavourclasses>;

// One-character labels: "?" for a flavour outside 0..flavourmax (tested
// first), "A" + f for an eater flavour, "0" + (f - eatermax) for a meat one.
char flavourchar(int f);
// "-" for 0xFF, "?" outside 0..outcomemax, else "a" + l.
char outcomechar(int l);

// (eatermax + 1) x (flavourmax + 1).
int meattablesize();
// Byte r x (flavourmax + 1) + c of the table; no range test on r and c.
int meatcellindex(int r, int c);
// The file offset of that byte.
int meatcelloffset(int r, int c);
// The file offset of entry e of outcome list l.
int outcomeoffset(int l, int e = 0);
// The last offset of the 16 KB bank holding the outcome lists.
int meatbankend();

// Readers of the working copy.
MeatTable readmeattable();
OutcomeList readoutcomelist(int l);
PicFlavourOffsets readpicflavours();   // zeros without lflavpos
int meatlevel(int id);                 // bits 3-0 of the byte at spidmlpos + id
int characterlpic(int id);             // the byte at lpidpos + id

// The flavour of large picture p: the offset byte at lflavpos + (p >> 4) plus
// p & 15, read for any class (class 4 and above read past the offsets); -1
// without lflavpos.
int lpicflavour(int p);
// The flavour of a character through its large picture.
int characterflavour(int id);

// Pictures in each size class 0..4 (a class of 0 tiles a picture holds none).
std::array<int, 5> lpiccounts();
// The picture of class cls that carries flavour f under the class's offset
// and picture count, or -1: index f - offset must be 0..15 and below count.
int flavourpicin(int f, int cls, int offset, int count);
// lpicid becomes the picture carrying flavour (a later class overriding an
// earlier one; class 4 is never searched), or -1. 1 without lflavpos, else 0.
int flavourpic(int flavour, int& lpicid);

// What eater character E becomes by eating the meat of character M, from the
// working copy.
struct MeatOutcome {
    int eaterflavour = -1, meatflavour = -1;
    int level = 0;            // the higher of the two meat levels
    int outcome = meatnothing;   // the cell's byte: a list id or 0xFF; -1 when the cell is not read
    bool unreadable = false;  // the cell or the list lies past the bank, or the eater flavour is 0x80 or more
    int character = -1;       // the resulting character when readable and something happens
};
MeatOutcome meatoutcome(int eater, int meat);

}  // namespace qv
