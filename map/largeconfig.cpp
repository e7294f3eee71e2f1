#include "map/largeconfig.h"

namespace qv {

// placeholder: the configuration developer replaces this file.
void largeconfig(LargeWindowState& s) { s.rebuild = true; }

}  // namespace qv
