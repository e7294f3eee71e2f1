#include "textedit/typingeditor.h"

namespace qv {

// Placeholder until the typing editor lands: leaves the text as it is.
int edittexttype(std::string& text, int id, int kind, TextTable& texts) { return 0; }

}  // namespace qv
