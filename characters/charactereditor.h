// The characters editor: one character's record, name, pictures, creature
// types and move list, each accepted change written at once.
#pragma once

namespace qv {

// Runs until the user leaves; id is the character shown last.
void editchars(int& id);

}  // namespace qv
