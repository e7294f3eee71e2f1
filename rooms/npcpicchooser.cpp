#include "rooms/npcpicchooser.h"

namespace qv {

int picknpcpic(int& set, int editmode) {
    (void)set;
    (void)editmode;
    return 1;
}

}  // namespace qv
