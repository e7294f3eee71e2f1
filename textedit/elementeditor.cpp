#include "textedit/elementeditor.h"

namespace qv {

// placeholder: the element editor's developer replaces this file.
void editelement(std::string& text, int kind, int editflag, TextTable& texts, int roomid,
                 std::vector<std::string>& rooms, const std::string& entlist,
                 const std::vector<EventElement>& elements, int index, int boxtop) {}

}  // namespace qv
