// The control-code vocabulary of the text editors: the 79 control types
// (0..78) of a text element, that is one byte of a text together with the
// operand bytes ctrlargs gives it; their descriptions; and the one-line
// summary of an element with its operand values.
#pragma once

#include <string>

namespace qv {

constexpr int controltypecount = 79;

// The type of an element: 0 for a byte no row knows (characters included),
// an empty element or one too short for its operands (each with a console
// warning); 2 for the end byte; the forms of 0x01, 0x02 and 0x11 by their
// first operand; 0x20..0x3C as code + 18. textkind has no effect.
int controltype(const std::string& elem, int textkind);
// The description of a type: generic not 0 gives the catalogue's wording
// (with placeholders such as xxx), 0 the event editor's; empty outside 0..78.
std::string controltypedesc(int type, int generic);
// The summary of an element with its operands filled in, such as "shop 0A"
// or "party hp -123"; empty, after console warnings, for an empty or short
// element.
std::string eventsummdesc(const std::string& elem, int textkind);

}  // namespace qv
