// The dual-tile table (mode 0) and the base-character lists of the marked characters (mode 1).
#pragma once

namespace qv {

int editrunetables(int mode);

}  // namespace qv
