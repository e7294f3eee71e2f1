#include "textedit/eventelements.h"

namespace qv {

// placeholder: the event editor's developer replaces this file.
std::vector<EventElement> splitelements(const std::string& text, int kind, int newlines) { return {}; }

}  // namespace qv
