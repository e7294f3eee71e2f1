// The full-screen entry of a short name in the game's text encoding, built
// byte by byte from a grid of text codes or by typing through the key table.
#pragma once

#include <string>

namespace qv {

// The entry starts empty. 0 confirmed: name holds exactly maxlen bytes, the
// entry padded with the space byte; 1 cancelled: name unchanged. The third
// argument has no effect.
int entername(std::string& name, int maxlen, int flag);

}  // namespace qv
