// The read-only look at one encounter in the variant its id names.
#pragma once

namespace qv {

// Shows the monsters, counts and escape flag of encid's record and variant
// until the user leaves; writes nothing. Names come from the glyph cache,
// which the caller has filled.
void previewenc(int encid);

}  // namespace qv
