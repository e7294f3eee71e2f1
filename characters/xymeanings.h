// What the X and Y bytes (4 and 5) of an ability record mean: 44 meaning
// codes, each with a label, a way of showing the byte and an entry form, and
// the rule that picks the codes of X and Y from the record's type, its field
// routine and its flags.
#pragma once

#include <string>
#include <vector>

namespace qv {

constexpr int meaningcount = 44;   // ValueMeaning: 0..43

// Sets xcode and ycode from the record (8 bytes) and its field routine
// (found, address as fieldroutine gives them); reads the routine keys fcpotion..
void xymeanings(const std::vector<int>& record, int found, int address, int& xcode, int& ycode);

// How a meaning shows its byte.
enum class MeaningShow {
    labelonly,   // the label alone, 8 pixels lower
    line,        // the label and a value line under it
    dots,        // the label and a dot per set bit, in the element colours
    character,   // the label and a name box with the character's name and "+"
    ability,     // the label and a name box with the ability's name
};
// How a meaning is entered.
enum class MeaningEntry {
    rowhex,       // two hex digits in the row's own value box
    dec3,         // decimal, 3 digits
    dec4,         // decimal, 4 digits
    hex2,         // two hex digits
    dec3second,   // decimal, 3 digits, in the second entry place
    elements,     // the bit dialog of elements
    statuses,     // the bit dialog of statuses
    clearstatuses,   // the same, given and giving back the complement
    crtypes,      // the bit dialog of creature types
    character,    // the character chooser
    ability,      // the ability chooser
    attribute,    // the option chooser of attributes
    raises,       // the option chooser of raised stats
};

// "" outside 0..43.
std::string meaninglabel(int code);
MeaningShow meaningshow(int code);
MeaningEntry meaningentry(int code);
// The value line of byte v under the code, x being the record's byte 4
// (line meanings only; "" for the others).
std::string meaningline(int code, int v, int x);
// The byte a typed number stores under a code (typed entries only): derived
// entries are converted, then every decimal result is clamped to 0..255.
int meaningstored(int code, int typed, int x);

// Palette index of the dot of element bit b (0..7).
int elementdotcolour(int bit);

}  // namespace qv
