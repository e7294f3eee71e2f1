#include "textedit/edittext.h"

namespace qv {

// Placeholder until the single-text editor lands: cancels at once.
int edittext(std::string& text, int id, int kind, TextTable& texts, int length, int used, int space) { return 1; }

}  // namespace qv
