#include "textedit/pickchar.h"

namespace qv {

// Placeholder until the picker lands: cancels at once.
int pickchar(int& code, int textkind) { return 1; }

}  // namespace qv
