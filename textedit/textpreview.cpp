#include "textedit/textpreview.h"

namespace qv {

// Placeholder until the preview lands: shows nothing.
void previewtext(const std::string& text, int kind, TextTable& texts, int fromevent) {}

}  // namespace qv
