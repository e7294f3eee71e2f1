// The value tables of the image that a character's small indexes point into:
// 32 HP amounts (16-bit words, low byte first), 16 gold amounts (four BCD
// digits in two bytes) and 16 silver amounts (one byte each), with the one
// screen that picks an HP or gold index and edits the amounts of all three.
#pragma once

namespace qv {

// The HP amount of entry index. Indexes above 31 read the bytes after the table.
void lookuphp(int index, int& amount);
// The gold amount of entry index; nibbles above 9 count at face value.
void lookupgold(int index, int& amount);

// Encodings of one table entry as the image stores it.
// amount 0..9999 as thousands/hundreds in b0 and tens/units in b1.
void goldbcd(int amount, int& b0, int& b1);
int goldamount(int b0, int b1);

// table 1 HP, 2 gold, 3 silver. 0 chosen (index holds the entry), 1 cancelled
// (index unchanged); the silver table only edits, so its result is always 1.
int picktablevalue(int& index, int table);

}  // namespace qv
