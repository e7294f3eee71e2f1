// The one place through which the speech and event responses reach the text
// editors: three hooks that the program wires in when the text editors are
// there, and the two routines the response screens call. An empty hook does
// nothing: the preview still checks the text id, the edit changes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "text/texttables.h"

namespace qv {

struct TextEditors {
    // texts, kind, editmode, current (by reference) -> 0 saved or chosen, 1 cancelled.
    std::function<int(TextTable&, int, int, int&)> tabletexts;
    // text, kind, texts, fromevent.
    std::function<void(const std::string&, int, TextTable&, int)> previewtext;
    // text (by reference), kind, editflag, texts, roomid, rooms, entlist, fromview.
    std::function<void(std::string&, int, int, TextTable&, int, std::vector<std::string>&, const std::string&, int)>
        editevent;
};
TextEditors& texteditors();

// The preview of a speech or event response: the text id is checked against
// texts first (out of range: a console warning and an empty text), then the
// speech text is shown with previewtext, the event with editevent in view
// mode on a copy of the text.
void previewtextresponse(int kind, int a, int b, int roomid, std::vector<std::string>& rooms,
                         const std::string& entlist, TextTable& texts);
// The parameter edit of a speech or event response: the speech texts are read
// and tabletexts chooses one at the current id; an event refuses a text above
// 0xFF. 0 chosen and stored in a, b; 1 otherwise (also while tabletexts is
// not wired).
int edittextresponse(int kind, int& a, int& b);

}  // namespace qv
