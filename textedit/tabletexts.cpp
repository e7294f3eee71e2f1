#include "textedit/tabletexts.h"

namespace qv {

// Placeholder until the table editor lands: cancels at once.
int tabletexts(TextTable& texts, int kind, int editmode, int& current) { return 1; }

}  // namespace qv
