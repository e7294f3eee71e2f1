// The Sound menu: the music and the sound-effect data editors.
#pragma once

namespace qv {

void soundmenu();

}  // namespace qv
