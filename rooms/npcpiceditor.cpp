#include "rooms/npcpiceditor.h"

namespace qv {

int editnpcpics(int set, int editmode, int& slot, int& frame) {
    (void)set;
    (void)editmode;
    (void)slot;
    (void)frame;
    return 1;
}

}  // namespace qv
