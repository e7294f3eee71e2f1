// The chooser of NPC picture sets: five sets a page, each shown as its six
// pictures with their four frames.
#pragma once

namespace qv {

// 0 chosen (set handed back), 1 left (set unchanged). editmode not 0 labels
// the button "Exit", 0 "Cancel".
int picknpcpic(int& set, int editmode);

}  // namespace qv
