/*
 * Lists the map blocks by pointer word and lets the user choose one, preview it inside a room, or
 * go on to the byte view and pick an address. Both ways of choosing share one preview, which reads
 * the map afresh from the working copy and joins it with the tilesets and entities of a single
 * room record. Pointer words become offsets for reading, and a picked offset is turned back into a
 * word for the caller.
 */
#include "rooms/roommapchooser.h"

#include <string>
#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/romhandle.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "rooms/addrview.h"
#include "rooms/blockchoice.h"
#include "rooms/datausers.h"
#include "rooms/mapinstr.h"
#include "rooms/roomrecords.h"
#include "rooms/roomview.h"
#include "rooms/ssetsummary.h"

namespace qv {

namespace {

// Eleven blocks a page: the pointer words in the list box, the users beside.
ListLayout blocklayout() {
    ListLayout l;
    l.rows = 11;
    l.rowy = 68;
    l.rowstep = 16;
    l.handx = 24;
    l.column = {32, 64, 79, 239};
    l.columncolour = g.listcolour;
    placescrollbars(l);
    // The list box from y 64 to y 239 is exactly eleven bands of 16 pixels, so it serves as the
    // row area unchanged.
    l.rowarea = l.column;
    return l;
}

// The map at offset in the room view, drawn with the tilesets, NPCs and
// picture set of rec; the view opens on the map's last instruction when
// maplastcmd is on.
void previewmap(long offset, const std::string& rec, int roomid, int& scheme) {
    std::string map;
    {
        // The inner block ends this reader before decoderoom opens readers of its own.
        RomReader file;
        readmapdata(file, offset, map);
    }
    int x = 0, y = 0;
    if (g.maplastcmd) lastmapcomp(map, x, y);
    RoomFields f;
    // This also loads the record's own map into f.map, which is left unused: the view below gets
    // the map at offset instead.
    decoderoom(rec, f);
    viewroom(roomid, map, f.npcdata, f.gset, f.sset, f.npcset, 1, viewonly, x, y, scheme);
}

void drawblocklist(const ListLayout& l, const ListPosition& p, const std::vector<int>& words,
                   const std::vector<std::vector<int>>& users) {
    drawblockchoice(l, p, words, "Rooms",
                    [&](size_t i, int y) { drawtext(g.canvasgrid, userscolumn(users[i]), 96, y, g.paneltextcolour); });
}

}  // namespace

int pickroommap(int& mapptr, int roomid, const std::vector<std::string>& rooms, int scheme) {
    std::vector<int> words;
    std::vector<std::vector<int>> users;
    if (!openblockchoice(roomid, rooms, mapblocks, words, users)) return 1;
    // With no record for the room this stays empty, and previews then run on the default fields
    // decoderoom leaves.
    const std::string rec = size_t(roomid) < rooms.size() ? rooms[size_t(roomid)] : std::string();
    const int count = int(words.size());

    const ListLayout l = blocklayout();
    ListPosition p;
    bool redraw = true;
    for (;;) {
        if (redraw) drawblocklist(l, p, words, users);
        redraw = true;
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;

        const BlockChoiceInput in = blockchoiceinput(l, p, count);
        if (in.cancel) return 1;
        const int choose = in.choose, preview = in.preview;
        const bool advanced = in.advanced;
        // A key that only moved the hand leaves the page as it is.
        redraw = g.clickgrid || in.scrolled || choose >= 0 || preview >= 0 || advanced;

        if (choose >= 0 && choose < count) {
            mapptr = words[size_t(choose)];
            return 0;
        }
        if (preview >= 0 && preview < count) previewmap(roommapoffset(words[size_t(preview)]), rec, roomid, scheme);
        if (advanced) {
            int offset = int(roommapoffset(mapptr));
            if (pickmapaddr(offset, rec, roomid, scheme) == 0) {
                // The low 14 bits are kept and moved to 0x4000-0x7FFF: offset 0x1A345 gives 0x2345
                // and then the word 0x6345. The bank is not in the word; roommapoffset passes
                // mapstart along to find it again.
                mapptr = (offset & 0x3FFF) | 0x4000;
                return 0;
            }
        }
        if (g.quitflag) return 1;
    }
}

int pickmapaddr(int& offset, const std::string& rec, int roomid, int scheme) {
    return pickaddrinspace(offset, g.mapstart, g.mapend, [&](long at) { previewmap(at, rec, roomid, scheme); });
}

}  // namespace qv
