// The typing editor's configuration screen: line width, wrap, the first
// line's inset (typed in or found from the text that leads into this one),
// the two frame switches and the switch that opens new control codes in the
// event editor.
#pragma once

#include "text/texttables.h"

namespace qv {

// The settings the screen changes; they live for one call of the typing editor.
struct TypingSettings {
    int width = 20;       // 1..20 game columns
    int wrap = 0;
    int inset = 0;        // game column of the first line's start
    int dteframes = 0;    // corner marks around dual-tile characters
    int controlframes = 0;  // corner marks around control codes of two or more cells
    int editnew = 0;      // every inserted control code opens the event editor
};

// id and kind are the edited text's id and text kind (0 menu, 1 speech,
// 2 fight); texts is its table, handed to the text chooser of " Leading text ".
// The result is 1 when any setting was changed (even back to what it was),
// 0 when nothing was. It draws over the canvas.
int typingconfig(TypingSettings& s, int id, int kind, TextTable& texts);

}  // namespace qv
