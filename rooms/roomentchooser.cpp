#include "rooms/roomentchooser.h"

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
#include "graphics/smallpics.h"
#include "rooms/addrview.h"
#include "rooms/blockchoice.h"
#include "rooms/datausers.h"
#include "rooms/entities.h"
#include "rooms/entlisteditor.h"
#include "rooms/roomrecords.h"
#include "text/texttables.h"

namespace qv {

namespace {

constexpr int stripcount = 8;   // pictures drawn in a list's strip

// Seven lists a page, 24 pixels apart: the pointer word in the list box, the
// first user and the strip of pictures beside it.
ListLayout entlistpage() {
    ListLayout l;
    l.rows = 7;
    l.rowy = 80;
    l.rowstep = 24;
    l.handx = 24;
    l.column = {32, 64, 79, 239};
    l.columncolour = g.listcolour;
    placescrollbars(l);
    // Row 0 takes the four pixels above its band too (y 64-91); the others
    // are 24 high down to row 6 at y 212-235.
    l.rowarea = {32, 68, 79, 235};
    return l;
}

// The picture set of the strips: the room's own when its record reaches it.
int stripset(const std::string& rec) {
    return rec.size() > size_t(roomnpcsetat) ? static_cast<unsigned char>(rec[size_t(roomnpcsetat)]) : 0;
}

std::string readlist(long offset) {
    std::string list;
    RomReader file;
    readnpcdata(file, int(offset), list);
    return list;
}

// The first eight entities of the list at offset, each on its sprite box.
void drawstrip(int c, long offset, int npcset, int y0) {
    std::vector<std::vector<int>> npcs;
    parsenpcs(readlist(offset), npcset, npcs);
    for (size_t k = 0; k < npcs.size() && k < size_t(stripcount); ++k) {
        int x = 128 + 16 * int(k);
        fillbox(c, x, y0, x + 15, y0 + 15, g.spritebgcolour);
        drawspic(c, npcs[k][2], npcs[k][3], x, y0, 0);
    }
}

}  // namespace

void drawentlistchoice(const EntListChoice& s, const ListPosition& p) {
    drawblockchoice(entlistpage(), p, s.words, "Room", [&](size_t i, int y) {
        int c = g.canvasgrid;
        const std::vector<int>& u = s.users[i];
        drawtext(c, u.empty() ? "--" : hexdigits(u[0], 2), 96, y, g.paneltextcolour);
        if (u.size() >= 2) drawglyph(c, g.dotsglyph, 112, y, g.paneltextcolour);
        drawstrip(c, roomentoffset(s.words[i]), s.npcset, y - 8);
    });
}

namespace {

// What a chooser holds for its previews while it is open: the rooms, the
// speech texts read once, and the preview flags that one preview hands on to
// the next.
struct Previews {
    std::vector<std::string> rooms;
    TextTable texts;
    PreviewFlags flags = PreviewFlags(size_t(previewflagcount), '\0');
    explicit Previews(const std::vector<std::string>& r) : rooms(r) { readtexts(texts, speechtexts); }
};

// The entity list at offset in the list editor's view mode, over the room
// roomid: the list shown is a copy read afresh and dropped; the preview flags
// it leaves are kept for the next preview.
void previewlist(long offset, int roomid, Previews& v) {
    std::string copy = readlist(offset);
    int entity = -1, room = roomid;
    editentlist(copy, entlistview, entity, int(copy.size()), 0, 0, room, v.flags, -1, v.rooms, v.texts, &v.flags);
}

}  // namespace

int pickroomentlist(int& entptr, int roomid, const std::vector<std::string>& rooms) {
    EntListChoice s;
    if (!openblockchoice(roomid, rooms, entlistblocks, s.words, s.users)) return 1;
    s.npcset = size_t(roomid) < rooms.size() ? stripset(rooms[size_t(roomid)]) : 0;
    Previews v(rooms);
    const int count = int(s.words.size());

    const ListLayout l = entlistpage();
    ListPosition p;
    bool redraw = true;
    for (;;) {
        if (redraw) drawentlistchoice(s, p);
        redraw = false;
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;

        const int top = p.top;
        BlockChoiceInput in;
        if (g.clickgrid && clickin(32, 64, 79, 67))
            in.choose = p.top;   // the top of row 0's band
        else
            in = blockchoiceinput(l, p, count);
        if (in.cancel) return 1;
        const int choose = in.choose, preview = in.preview;
        const bool advanced = in.advanced;
        // Each page reads its seven lists from the working copy: it is drawn
        // again only when the view changed.
        if (p.top != top) redraw = true;

        if (choose >= 0 && choose < count) {
            entptr = s.words[size_t(choose)];
            return 0;
        }
        if (preview >= 0 && preview < count) {
            previewlist(roomentoffset(s.words[size_t(preview)]), roomid, v);
            redraw = true;
        }
        if (advanced) {
            int offset = int(roomentoffset(entptr));
            if (pickentlistaddr(offset, roomid, rooms) == 0) {
                entptr = (offset & 0x3FFF) | 0x4000;
                return 0;
            }
            redraw = true;
        }
        if (g.quitflag) return 1;
    }
}

// The entity-list space: region A, the bytes between the regions and region B.
int pickentlistaddr(int& offset, int roomid, const std::vector<std::string>& rooms) {
    Previews v(rooms);
    return pickaddrinspace(offset, g.npc1start, g.npc2end, [&](long at) { previewlist(at, roomid, v); });
}

}  // namespace qv
