// The items of a paged code-setting screen as data: each item's label, kind
// and sites, recognised by detectitem and written by applyitem. Both work on
// any CodeBytes, so they are tested on byte arrays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "misc/codesites.h"

namespace qv {

enum class CodeKind {
    toggle,
    decimal,       // decimal byte
    hexbyte,
    digit,
    flagpair,      // flag " = " value
    flagcrystal,   // flag "=n+" value
    flagabove,     // flag " > 0~3"
    speech,
    fighttext,
    ability,
    room,
    guild,
    tile,
};

// Whether the kind has a second field (value 2).
bool twofields(CodeKind kind);

// What detection gives: v and w are 0 when not recognised. A toggle's v is
// its state (0 the unchanged form, 1 the fixed one, 2 and up further
// recognised forms).
struct Detected {
    bool recognised = false;
    int v = 0, w = 0;
};

// A byte a toggle tests before it writes: the byte at pos must be one of the
// values listed for the state it turns to.
struct ToggleCheck {
    int pos = 0;
    std::vector<int> tooff, toon;
};

// One site of a toggle: the form of each state (patterns of one length from
// key + distance), the bytes tested before a write, and what is written:
// bytes writepos .. writepos + writelen - 1 of the new state's form, or, with
// rotate, the site's own bytes turned round (to on: bytes 1.. then byte 0; to
// off: the last byte then the others), tested by the current form instead.
struct ToggleSite {
    long key = 0;
    int distance = 0;
    std::vector<Pattern> forms;
    std::vector<ToggleCheck> checks;
    int writepos = 0, writelen = 0;
    bool rotate = false;
};

struct CodeSettingItem {
    std::string label1, label2;   // label2 empty for a one-line label
    CodeKind kind = CodeKind::toggle;
    std::vector<CodeSite> sites;     // the operand kinds: every copy of v and w
    std::vector<ToggleSite> toggles;
    int stateof = -1;   // the toggle site whose state is shown; -1: all must agree
    // A routine of its own instead of the sites (the longer fixes).
    std::function<Detected(const CodeBytes&)> detect;
    std::function<void(CodeBytes&, int)> apply;
};

using CodeItems = std::vector<CodeSettingItem>;

// Reads the item's sites and compares; writes nothing. An item number
// outside the table is not recognised.
Detected detectitem(const CodeItems& items, int item, const CodeBytes& b);
// Writes value into field 1 or 2 of the item, or turns a toggle to state
// value (0 or 1): every opcode it relies on is read again first, at every
// site, and when any differs nothing at all is written.
void applyitem(const CodeItems& items, int item, int value, int field, CodeBytes& b);

// The parts the item tables are built of.
ToggleSite togglesite(long key, int distance, std::vector<Pattern> forms, std::vector<ToggleCheck> checks,
                      int writepos, int writelen);
// A toggle whose state is one byte (the byte at pos is written, tested to
// hold the other state's value first).
ToggleSite statebyte(long key, int distance, std::string_view off, std::string_view on, int pos);

}  // namespace qv
