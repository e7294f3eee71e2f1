// The waveform editor: the 64 signed entries of the table at tornado on a
// hex list, each beside a scale of 15 squares from -7 to +7. Every change is
// written to the working copy at once; a preview plots the whole table.
#pragma once

namespace qv {

// table 0 is the waveform at tornado; 0 when the user leaves. Any other
// table returns 1 at once.
int editwaveform(int table);

}  // namespace qv
