#include "textedit/elementfields.h"

namespace qv {

// placeholder: the byte editor's developer replaces this file.
ElementFields elementfields(int type) { return {}; }
int elementoperand(const std::string& text, int start, int n) {
    size_t at = size_t(start) + size_t(n);
    return start >= 0 && at < text.size() ? (unsigned char)text[at] : 0;
}
FieldLabel fieldlabel(int kind) { return {}; }
int fieldboxwidth(int kind) { return 0; }
std::string fieldshown(int kind, int a, int b) { return ""; }
void drawelementfield(int grid, int kind, int a, int b, int y, int textkind) {}
void drawfieldparam(int grid, int param, int b, int x, int y) {}

}  // namespace qv
