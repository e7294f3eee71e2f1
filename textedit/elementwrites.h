// The write of each event field kind into an element's operand bytes: the
// value a field editor handed back, put into the bits the field holds with the
// other bits kept. A value the field cannot hold is refused: nothing is
// written and the notice to show is handed back. An operand that lies past
// the end of the text is never written.
#pragma once

#include <string>

namespace qv {

// The notices of a refused value.
enum class FieldRefusal {
    none,       // written (or nothing to write)
    value,      // "  Cannot use  " / "  this value  "
    exit,       // "  Cannot use  " / "  this exit   "
    npcid,      // "  Cannot use  " / " this NPC ID  "
    cite,       // " Cannot cite  " / " this textID  "
    textid,     // "  Cannot use  " / " this textID  "
};

// The two lines of a refusal's notice and their x positions.
struct RefusalNotice {
    const char* line1 = "";
    const char* line2 = "";
    int x1 = 88, x2 = 88;
};
RefusalNotice refusalnotice(FieldRefusal r);

// Writes v, as field kind's editor handed it back, into the operands of the
// element whose control byte is text[start]. exit0 is the current room's
// Exit0, used by the Local ID field (0x8D). A kind with no write changes
// nothing and gives none.
FieldRefusal writefield(std::string& text, int start, int kind, int v, int exit0 = 0);

// Replaces the length bytes of the element at start by bytes (a new type's
// default element); the bytes after it move with it.
void replaceelement(std::string& text, int start, int length, const std::string& bytes);

}  // namespace qv
