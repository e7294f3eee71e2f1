#include "tables/meatcalc.h"

namespace qv {

int meatcalculator(int /*eater*/, int /*meat*/, int& /*outcome*/, int /*pickmode*/) { return 1; }

}  // namespace qv
