/*
 * Deletes instructions that own no cell of the finished map, judged from a single decode; the
 * split list and grids keep their old numbering afterwards, so their indexes fit the shortened map
 * only after another decode.
 */
#include "map/maptidy.h"

#include "frame/dialogs.h"
#include "map/mapops.h"

namespace qv {

int tidysteps(std::string& map, std::vector<std::string>& split, MapGrid& tiles, MapGrid& owner) {
    split.clear();
    decodemap(map, tiles, owner, split, -1);
    const int end = int(split.size()) - 1;
    if (end <= 0) return 0;
    // Which instructions own a cell of the finished map: one sweep of the grid.
    std::vector<char> shows(split.size(), 0);
    for (const auto& row : owner)
        for (int o : row)
            if (o >= 0 && o < end) shows[size_t(o)] = 1;
    int deleted = 0;
    for (int i = 0; i < end; ++i) {
        if (shows[size_t(i)]) continue;
        if (deletemapstep(map, split, i)) ++deleted;
        // Each deletion joins the whole list again: with steps 0 and 2 hidden, an uncleared step 0
        // would come back when step 2 goes.
        split[size_t(i)].clear();
    }
    return deleted;
}

int tidymap(MapEditorState& s) {
    showworking();
    const int deleted = tidysteps(s.map, s.split, s.tilegrid, s.ownergrid);
    if (deleted > 0) {
        s.edited = 1;
        showok("  Redundant   ", "steps deleted ", 92, 92, 3);
    }
    return deleted;
}

}  // namespace qv
