#include "textedit/eventeditor.h"

namespace qv {

// placeholder: the event editor's developer replaces this file.
void editevent(std::string& text, int kind, int editflag, TextTable& texts, int roomid,
               std::vector<std::string>& rooms, const std::string& entlist, int fromview) {}

}  // namespace qv
