#include "textedit/edittextbytes.h"

namespace qv {

// placeholder: the byte editor's developer replaces this file.
int edittextbytes(std::string& text, int drawingkind, int baselength, int used, int space, TextTable& texts) {
    return 0;
}

}  // namespace qv
