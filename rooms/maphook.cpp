/*
 * Keeps the map editor callback in one function-local static, created on first use, and calls it
 * when set.
 */
#include "rooms/maphook.h"

namespace qv {

MapEditorHook& mapeditorhook() {
    static MapEditorHook hook;
    return hook;
}

int openmapeditor(std::string& map, long origlen, long total, long space, int roomid) {
    const MapEditorHook& h = mapeditorhook();
    return h ? h(map, origlen, total, space, roomid) : 1;
}

}  // namespace qv
