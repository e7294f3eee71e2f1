#include "map/tiledetails.h"

namespace qv {

// placeholder: the configuration developer replaces this file.
int largetiledetails(LargeWindowState& s, int tile, int choose) { return 0; }

}  // namespace qv
