// The music and sound-effect data editor: a region shown as a hex list with
// the sound markers beside the bytes they point to. Single bytes are edited,
// and a marker picked up and put down on another byte rewrites its pointer;
// every change goes to the working copy at once.
#pragma once

namespace qv {

// mode 0 music, 1 sound effects. Always 0.
int editsounddata(int mode);

}  // namespace qv
