// The text preview: one game text laid out like the game's text window, with
// its width, wrap and first-line inset to try. Nothing is edited.
#pragma once

#include <string>

#include "text/texttables.h"

namespace qv {

// kind is the drawing kind (1 speech, 0 otherwise); texts serves nested
// texts and the event editor. fromevent non-zero: K goes back to the event
// editor that opened the preview.
void previewtext(const std::string& text, int kind, TextTable& texts, int fromevent);

}  // namespace qv
