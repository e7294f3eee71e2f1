#include "rooms/entlisteditor.h"

namespace qv {

int editentlist(std::string& entlist, int mode, int& entity, int origsize, int total, int space, int& roomid,
                PreviewFlags& flags, int start, std::vector<std::string>& rooms, TextTable& texts) {
    (void)entlist; (void)mode; (void)entity; (void)origsize; (void)total; (void)space;
    (void)roomid; (void)flags; (void)start; (void)rooms; (void)texts;
    return 1;
}

}  // namespace qv
