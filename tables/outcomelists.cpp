#include "tables/outcomelists.h"

namespace qv {

int editoutcomelists(int& /*list*/, int /*editmode*/) { return 1; }

}  // namespace qv
