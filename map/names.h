// The display names of a map instruction's type and of a block instruction's
// draw mode.
#pragma once

#include <string>

namespace qv {

// "single", "block", "serial", "END" for 0..3; empty otherwise.
std::string mapcmdtypename(int type);
// "outline", "line+", "solid", "solid+" for 0..3; empty otherwise.
std::string mapsubtypename(int mode);

}  // namespace qv
