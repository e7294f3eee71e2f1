// The dialog in which the 17 flag bits of an ability are switched: all bits
// of record bytes 0 and 1 and the group-target bit 7 of byte 7.
#pragma once

namespace qv {

// Works on copies. 0 saved (the three bytes set; byte7 differs at most in
// bit 7), 1 cancelled (the three bytes unchanged). id names the ability shown.
int editabilflags(int& byte0, int& byte1, int& byte7, int id);

}  // namespace qv
