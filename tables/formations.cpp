#include "tables/formations.h"

namespace qv {

int pickformation(int& formid, int editmode) { return 1; }
int editformation(int formid) { return 1; }

}  // namespace qv
