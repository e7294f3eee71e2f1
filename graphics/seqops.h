// The editing operations on one graphics sequence, held as its bytes string
// and its parallel types string (graphics/sequences.h). Each operation works
// on byte i (the byte of the editor row that started it) and changes both
// strings together, so that the types keep describing the bytes; what it asks
// the user goes through the callbacks the editor screen gives.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

enum : int {
    seqnoop = 0,
    seqinsertact,      // on END or an act header: a new act before it
    seqdeleteact,      // on an act header, after a question
    seqeditloops,      // on an act header: loops 1..15
    seqeditscenes,     // on an act header: scenes 1..16, excess ones deleted after a question
    seqinsertscene,    // on a scene byte: a new tile scene before the scene
    seqdeletescene,    // on a scene byte; a tile scene after a question
    seqeditkind,       // on a scene header: Scr., Rel., Rnd. or Abs.
    seqediteffect,     // on a screen scene: its effect type
    seqeditduration,   // on a tile scene header: 1..63 frames
    seqeditpairs,      // on a pair count: 0..255, excess pairs deleted after a question
    seqinsertpair,     // on a pair byte: a new pair before it
    seqdeletepair,     // on a pair byte, without a question
    seqeditpos,        // on a position number: the attack-position chooser
    seqeditcell,       // on a tile cell: the tile cell chooser
};

// The operation an editor row starts, by the type of its byte: from field 1
// or 2 (seqnoop where the row has no such field), and from the popup's
// choice (editpopup's 2 Edit, 3 Insert, 4 Delete).
int seqfieldop(int type, int field);
int seqpopupop(int type, int choice);
// Whether an operation changes the structure, after which the parents and
// numbers are rebuilt; the others change one byte in place.
bool seqstructural(int op);

// The parent and number of every byte of a types string. An act header or
// END: the act's number (from 1), parent 0. A scene byte: its scene number
// within the act (a tile scene's header and its count share one), parent the
// act header. A pair byte: its pair number within the scene (a position and
// its tile cell share one), parent the scene header.
void seqparents(const std::string& types, std::vector<int>& parent, std::vector<int>& number);

// What an operation asks, given by the screen. Each answers as the routine it
// stands for: 0 Yes, entered or chosen; anything else refuses, and so does a
// callback that is not set.
struct SeqAsk {
    // A Yes/No question of two lines at x1 and x2; fill is the field (1 or 2)
    // whose box the question shows filled in the entry colour, 0 none.
    std::function<int(const std::string& line1, const std::string& line2, int x1, int x2, int fill)> yesno;
    // Decimal entry of up to digits digits in the box of field (1 or 2);
    // value comes in holding the field's current value.
    std::function<int(int& value, int field, int digits)> number;
    // The option chooser of a kind (3 screen-effect types, 4 scene kinds);
    // value comes in holding the current entry.
    std::function<int(int& value, int kind)> option;
    // The attack-position editor in choosing mode, from the current position
    // number with the scene's placement mode (0 Rel., 1 Rnd., 2 Abs.).
    std::function<int(int& position, int mode)> position;
    // The tile cell chooser, from the current cell.
    std::function<int(int& cell)> tilecell;
};

// Runs op on byte i. A byte outside the strings, an operation that does not
// belong to the byte's type, a refused question and a cancelled or
// out-of-range value change nothing; so do the structure checks, with a
// console warning. 0 when the strings changed, 1 when they did not.
int seqoperate(int op, std::string& bytes, std::string& types, int i, const SeqAsk& ask);

}  // namespace qv
