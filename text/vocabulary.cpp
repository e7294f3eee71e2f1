/*
 * Names and summarises the control codes of game text for display. An element is a string holding
 * one code byte followed by its operands. controltype turns it into a type number, which is the
 * shared key: it indexes the descriptions table and selects the case in summary. controltypedesc
 * gives the fixed wording of a type, and eventsummdesc gives a line with the element's own operand
 * values filled in. An element too short for its code is caught by shortage in both controltype
 * and eventsummdesc.
 */
#include "text/vocabulary.h"

#include "frame/textformat.h"
#include "platform/platform.h"
#include "text/codec.h"

namespace qv {

namespace {
// The catalogue's wording and, where it differs, the event editor's.
struct Description {
    // generic is set in every entry; event is null where both wordings are the same.
    const char* generic;
    const char* event;
};

// The position of an entry is its type number, so inserting or moving one shifts the meaning of
// the numbers returned by eventform, flagform and controltype and used in summary.
const Description descriptions[controltypecount] = {
    {"? (unknown)", nullptr},
    {"(plain text)", nullptr},
    {"end of text", nullptr},
    {"01-type (see more)", "01-type (unknown)"},
    {"start text xxx", "start new text"},
    {"open shop (ends text)", nullptr},
    {"warp to exit location", nullptr},
    {"warp to last entrance", nullptr},
    {"play sound/music", nullptr},
    {"start fight", nullptr},
    {"cite text 0xx", "cite another text"},
    {"acquire item", nullptr},
    {"move vehicle", nullptr},
    {"get vehicle", nullptr},
    {"warp to local exit", nullptr},
    {"move npc n", "move npc"},
    {"move pc", nullptr},
    {"special action", nullptr},
    {"02-type (see more)", "02-type (unknown)"},
    {"start text xxx", "start new text"},
    {"open shop AND END", nullptr},
    {"warp to exit AND END", nullptr},
    {"warp back AND END", nullptr},
    {"play sound AND END", nullptr},
    {"start fight AND END", nullptr},
    {"cite text 0xx", "cite another text"},
    {"acquire item AND END", nullptr},
    {"move vehicle AND END", nullptr},
    {"get vehicle AND END", nullptr},
    {"local exit AND END", nullptr},
    {"move npc AND END", nullptr},
    {"move pc AND END", nullptr},
    {"special AND END", nullptr},
    {"end citation", nullptr},
    {"single newline", nullptr},
    {"begin citation", nullptr},
    {"newline", nullptr},
    {"11-type (see more)", "11-type (unknown)"},
    {"IF flag n is x~y THEN", "IF (flag test) THEN"},
    {"heal/hurt", nullptr},
    {"IF have item xx THEN", "IF (item test) THEN"},
    {"set flag to new value", nullptr},
    {"increment flag", nullptr},
    {"THEN flow to text xxx", "THEN flow to new text"},
    {"wait for button press", nullptr},
    {"show text area", nullptr},
    {"hide text area", nullptr},
    {"pause", nullptr},
    {"party name (speech)", nullptr},
    {"rescan npcs", nullptr},
    {"vram tile", nullptr},
    {"vram tile (party)", nullptr},
    {"spic (list)", nullptr},
    {"party name (list)", nullptr},
    {"party name (one)", nullptr},
    {"infight party name", nullptr},
    {"generic name", nullptr},
    {"grid gname/status", nullptr},
    {"ability name (list)", nullptr},
    {"floor number/uses", nullptr},
    {"current hp (list)", nullptr},
    {"max hp (list)", nullptr},
    {"max hp/status (list)", nullptr},
    {"active char name", nullptr},
    {"passive char name", nullptr},
    {"active abil name", nullptr},
    {"passive abil name", nullptr},
    {"infight number", nullptr},
    {"enemy count", nullptr},
    {"max hp/status (one)", nullptr},
    {"current hp (one)", nullptr},
    {"crystal n subtile ", "crystal subtile"},
    {"money value", nullptr},
    {"spic (one)", nullptr},
    {"meat monster gname", nullptr},
    {"meat eater name", nullptr},
    {"infight money value", nullptr},
    {"double newline", nullptr},
    {"number (list)", nullptr},
};

// The form of an event code 0x01 by its first operand a and second b; 0x02
// takes the same forms 15 types further on.
int eventform(int a, int b) {
    // Only the low nibble of a selects the form, apart from nibble 14. The results run from 3 to
    // 17, so adding 15 for code 0x02 gives 18 to 32 without overlap.
    switch (a & 15) {
    case 0:
    case 1: return 4;
    case 2:
    case 3: return 3;
    case 4: return 5;
    case 5: return 6;
    // Operand 0xFF is not an exit number here but means going back, as in responsekind.
    case 6: return b == 0xFF ? 7 : 6;
    // The high nibble of a is the npc number, with 15 set aside for the pc.
    case 14: return (a >> 4) == 15 ? 16 : 15;
    case 15: return 17;
    default: return (a & 15) + 1;   // 7..13 give 8..14
    }
}

// High nibbles 0 and 1 are whole families whose low nibble is free, while the other forms need an
// exact byte: 0x23 is the item test but 0x24 is unknown and gives 37.
int flagform(int a) {
    if ((a >> 4) == 0) return 38;
    if ((a >> 4) == 1) return 39;
    if (a == 0x23) return 40;
    if (a == 0x30) return 41;
    if (a == 0x31) return 42;
    return 37;
}

// Why an element cannot be typed: "" when it can, else the warning's tail.
std::string shortage(const std::string& elem, int textkind) {
    // An empty element is tested first because the next line reads its first byte.
    if (elem.empty()) return "no elem string";
    int n = ctrlargs(static_cast<unsigned char>(elem[0]), textkind);
    int have = int(elem.size()) - 1;
    // Only too few operands count as a shortage; extra bytes after them are ignored.
    if (have < n) return "incomplete elem string; pb uelem  " + std::to_string(n) + " " + std::to_string(have);
    return "";
}

// A missing operand reads as 0, so callers can fetch both operands whatever the code takes. This
// also means a short element would look like one with zero operands, hence the shortage test
// beforehand.
int operand(const std::string& elem, size_t i) {
    return i < elem.size() ? static_cast<unsigned char>(elem[i]) : 0;
}

std::string hex1(int v) { return hexdigits(v & 15, 1); }
std::string hex2(int v) { return hexdigits(v & 0xFF, 2); }

std::string signedvalue(int b) {
    // The byte is taken as signed, and the sign is always written: 5 gives "+5", 0 gives "+0" and
    // 0xFB gives "-5".
    int v = b > 127 ? b - 256 : b;
    std::string out(1, v < 0 ? '-' : '+');
    out += std::to_string(v < 0 ? -v : v);
    return out;
}

// The operands are prepared once as hex: A2 and B2 are whole bytes, and the names ending in lo and
// hi are single nibbles. Each case then picks the parts its type uses, so a and b may hold
// anything for types that ignore them.
std::string summary(int type, int a, int b) {
    const std::string A2 = hex2(a), B2 = hex2(b), alo = hex1(a), ahi = hex1(a >> 4), blo = hex1(b),
                      bhi = hex1(b >> 4);
    const std::string andend = " AND END";
    switch (type) {
    case 1: return "(plain text)";
    case 2: return "END";
    // The text number has three digits: a 0x01 with b 0x20 gives "start text 120".
    case 4: return "start text " + alo + B2;
    case 5: return "shop " + B2;
    // Type 6 comes only from low nibbles 5 and 6, so the leading digit is 0 or 1: a 0x06 with b
    // 0x12 gives "warp to exit 112".
    case 6: return "warp to exit " + hex1((a & 15) - 5) + B2;
    case 7: return "warp back";
    case 8: return "play sound " + B2;
    case 9: return "fight " + B2;
    case 10: return "cite text 0" + B2;
    case 11: return "get item " + B2;
    case 12: return "move vehicle";
    case 13: return "get vehicle";
    case 14: return "warp to local exit " + B2;
    case 15: return "move npc " + ahi;
    case 16: return "move pc";
    case 17: return "special " + B2;
    case 19: return "start text " + alo + B2;
    case 20: return "shop " + B2;
    case 21: return "warp to " + hex1((a & 15) - 5) + B2 + andend;
    case 22: return "warp back" + andend;
    case 23: return "play sound " + B2 + andend;
    case 24: return "fight " + B2 + andend;
    case 25: return "cite text 0" + B2 + andend;
    case 26: return "get item " + B2 + andend;
    case 27: return "move vehicle" + andend;
    case 28: return "get vehicle" + andend;
    case 29: return "local exit " + B2 + andend;
    case 30: return "move npc " + ahi + andend;
    case 31: return "move pc" + andend;
    case 32: return "special " + B2 + andend;
    case 33: return "end citation";
    case 34: return "single newline";
    case 35: return "begin citation";
    case 36: return "newline";
    // The flag is in a and the range in b: a 0x03 with b 0x25 gives "IF flag 3 is 2~5 THEN".
    case 38: return "IF flag " + alo + " is " + bhi + "~" + blo + " THEN";
    case 39: return "party hp " + signedvalue(b);
    case 40: return "IF have item " + B2 + " THEN";
    // Here a is used up in selecting the form, so b holds both parts: 0x41 gives "set flag 4 to
    // 1".
    case 41: return "set flag " + bhi + " to " + blo;
    case 42: return "inc flag " + bhi + " by " + blo;
    case 43: return "flow to text " + alo + B2;
    case 48: return "party name " + A2;
    case 50: return "vram tile " + A2;
    case 51: return "vram tile " + B2;
    case 52: return "spic (layout-id " + A2 + ")";
    case 53: return "party name " + A2;
    case 54: return "party name";
    case 55: return "infight party name " + A2;
    case 56: return "generic name " + A2;
    case 57: return "grid gname/status " + A2;
    case 58: return "ability name " + A2;
    case 59: return "floor number/uses " + A2;
    case 60: return "current hp " + A2;
    case 61: return "max hp " + A2;
    case 62: return "max hp/status " + A2;
    case 68: return "enemy count " + A2;
    case 69: return "max hp/status";
    case 70: return "current hp";
    case 71: return "crystal " + alo + " subtile";
    case 72: return "money value " + A2;
    case 73: return "spic";
    case 78: return "number (layout-id " + A2 + ")";
    // Types whose summary is their description: 44..47, 49, 63..67, 74..77.
    case 44: case 45: case 46: case 47: case 49: case 63: case 64: case 65: case 66: case 67:
    case 74: case 75: case 76: case 77:
        // A type added to this group must have a generic text that reads well as a summary,
        // because the event wording is not used here.
        return descriptions[type].generic;
    default: return "? (unknown)";   // 0, 3, 18, 37
    }
}
}  // namespace

int controltype(const std::string& elem, int textkind) {
    // The length has to be checked before the operands are read, or a cut-off element would be
    // classified by zeros that are not in it.
    std::string why = shortage(elem, textkind);
    if (!why.empty()) {
        platform::consoleLine("warning: controltype() called with " + why);
        return 0;
    }
    int code = operand(elem, 0), a = operand(elem, 1), b = operand(elem, 2);
    switch (code) {
    case 0x00: return 2;
    case 0x01: return eventform(a, b);
    // An event code 0x02 with a 0x07 gives 8 + 15 = 23, the form of type 8 that also ends the
    // text.
    case 0x02: return eventform(a, b) + 15;
    case 0x04: return 33;
    case 0x0A: return 34;
    case 0x0C: return 35;
    case 0x0D: return 36;
    case 0x11: return flagform(a);
    // The five codes map in order onto types 43 to 47: 0x12 gives 43 and 0x16 gives 47.
    case 0x12: case 0x13: case 0x14: case 0x15: case 0x16: return code - 0x12 + 43;
    case 0x19: return 48;
    case 0x1A: return 49;
    // 0x20 gives 50 and 0x3C gives 78. Other codes, ordinary characters among them, give 0; type 1
    // is never returned from here.
    default: return code >= 0x20 && code <= 0x3C ? code + 18 : 0;
    }
}

std::string controltypedesc(int type, int generic) {
    // A number outside the table gives an empty string, unlike type 0, which has a description of
    // its own.
    if (type < 0 || type >= controltypecount) return "";
    const Description& d = descriptions[type];
    // The event wording is used only when generic is 0 and the entry has one; otherwise the
    // catalogue's text stands in.
    return generic == 0 && d.event ? d.event : d.generic;
}

std::string eventsummdesc(const std::string& elem, int textkind) {
    // For a short element controltype has already logged its own warning and returned 0. The
    // second test keeps that 0 from being shown as an unknown code, and the result is empty
    // instead.
    int type = controltype(elem, textkind);
    std::string why = shortage(elem, textkind);
    if (!why.empty()) {
        platform::consoleLine("warning: eventsummdesc$() called with " + why);
        return "";
    }
    return summary(type, operand(elem, 1), operand(elem, 2));
}

}  // namespace qv
