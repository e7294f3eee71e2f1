// The sound dialog of the abilities editor: the sound id (bits 5-0) and the
// music switch (bit 6) of byte 7 of an ability record.
#pragma once

namespace qv {

// 0 saved, byte7 = music * 64 + sound id (bit 7 always 0: the caller keeps
// its own bit 7); 1 cancelled or the window closed (byte7 unchanged).
// id only names the ability on the screen.
int editabilsfx(int& byte7, int id);

}  // namespace qv
