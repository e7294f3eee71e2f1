// Code bytes written into a benchmark's working copy from their hex text, as
// the code-site recogniser reads patterns.
#pragma once

#include <string>
#include <vector>

#include "misc/codesites.h"

namespace qvbench {

inline void puthex(std::vector<char>& bytes, long at, const std::string& hex) {
    qv::Pattern p = qv::pattern(hex);
    for (size_t i = 0; i < p.size(); ++i) bytes[size_t(at) + i] = char(p[i]);
}

}  // namespace qvbench
