/*
 * Lets the user choose a response's kind, change its parameter and look at what it names. The kind
 * chooser runs its own input loop, while the editor and the preview branch on the kind and hand
 * over to the chooser or viewer for it. Choosers work on a local copy, and the caller's bytes are
 * written only after a chooser returns 0, so a cancelled edit leaves them as they were. The
 * packing of the bytes is left to the functions of responserules.
 */
#include "rooms/responses.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/optionchooser.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "rooms/exitlist.h"
#include "rooms/exits.h"
#include "rooms/roomrecords.h"
#include "rooms/roomview.h"
#include "rooms/textresponses.h"
#include "tables/encchooser.h"
#include "tables/encpreview.h"
#include "tables/eventparams.h"
#include "tables/shopchooser.h"
#include "tables/shoppreview.h"
#include "text/pickers.h"

namespace qv {

namespace {

// Mode 0 offers 10 kinds and the other modes 11, so the whole list fits and p.top has no need to
// move.
constexpr int typerows = 11;

// The order here is the order on screen, and pickresponsetype indexes the same vector with the
// chosen row, so the two cannot drift apart.
std::vector<int> offeredkinds(int mode) {
    std::vector<int> kinds{responsespeech};
    if (mode != 0) kinds.push_back(responsetreasure);
    for (int k : {responseshop, responseexit, responsewarpback, responsesound, responsefight, responseevent,
                  responsevehicle, responselocalexit, responsespecial})
        kinds.push_back(k);
    return kinds;
}

// The column is 176 pixels high (64 to 239), exactly 11 rows of 16. Text starts at 68, 4 pixels
// below the top of its row. A change to typerows or rowstep needs new column, rowarea and down
// boxes too.
ListLayout typelayout() {
    ListLayout l;
    l.rows = typerows;
    l.rowy = 68;
    l.rowstep = 16;
    l.handx = 88;
    l.column = {96, 64, 191, 239};
    l.columncolour = g.listcolour;
    l.up = {96, 56, 191, 63};
    l.down = {96, 240, 191, 247};
    l.upglyphx = l.downglyphx = 140;
    l.rowarea = {96, 64, 191, 239};
    return l;
}

void drawtypechooser(const ListLayout& l, const ListPosition& p, const std::vector<int>& kinds) {
    const int c = g.canvasgrid;
    const int n = static_cast<int>(kinds.size());
    clearcanvas();
    fillbox(c, 80, 16, 207, 255, g.panelcolour);
    fillbox(c, 96, 32, 175, 47, g.buttoncolour);
    drawtext(c, "  Cancel  ", 96, 36, g.buttontextcolour);
    drawlistcolumn(c, l, p, n);
    // The second test stops at the last kind: in mode 0 row 10 stays blank instead of reading past
    // the vector.
    for (int r = 0; r < typerows && p.top + r < n; ++r)
        drawtext(c, responsetypename(kinds[p.top + r]), 104, listrowy(l, r), g.listtextcolour);
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}

// The room an exit or local-exit response leads to, at the exit's cell.
void previewexit(int kind, int a, int b, int helplines, int roomid, std::vector<std::string>& rooms,
                 const std::string& entlist) {
    // Without a valid room being edited no exit is previewed, not even one of kind exit, which
    // does not need Exit0. A roomid of -1 ends here.
    if (roomid < 0 || roomid >= static_cast<int>(rooms.size())) {
        showok("Invalid roomID", "Cannot preview", 88, 88, helplines);
        return;
    }
    const int n = kind == responseexit ? responseexitid(a, b) : localexitid(roomexit0(rooms, roomid), b);
    // A local exit can run past the table, since b is added to Exit0: Exit0 0x1F0 with b = 0x20
    // asks for exit 0x210. The test has to come before readexit uses n.
    if (n < 0 || n > g.exitmax) {
        showok("   Invalid    ", "   exitID     ", 92, 92, helplines);
        return;
    }
    std::string exit;
    readexit(n, exit);
    // The exit record gives the room in byte 0 and the cell's X and Y in bytes 1 and 2. The room
    // number comes from data, so it is checked before it indexes rooms.
    const int room = static_cast<unsigned char>(exit[0]);
    if (room >= static_cast<int>(rooms.size())) {
        showok("Invalid roomID", " in exit data ", 92, 88, helplines);
        return;
    }
    RoomFields f;
    decoderoom(rooms[room], f);
    // Unsaved entity edits of the room being edited show in its own preview.
    if (room == roomid && !entlist.empty()) f.npcdata = entlist;
    int x = static_cast<unsigned char>(exit[1]), y = static_cast<unsigned char>(exit[2]);
    int scheme = g.schemeclassic;
    viewroom(room, f.map, f.npcdata, f.gset, f.sset, f.npcset, 0, viewposition, x, y, scheme);
}

}  // namespace

// Each turn copies the canvas to the display and draws the hand on top there, so moving the hand
// needs no redraw of the list; the list is redrawn only on the first turn and after scrolling.
int pickresponsetype(int& kind, int mode) {
    const std::vector<int> kinds = offeredkinds(mode);
    const int n = static_cast<int>(kinds.size());
    const ListLayout l = typelayout();
    ListPosition p;
    bool redraw = true;
    for (;;) {
        if (redraw) drawtypechooser(l, p, kinds);
        redraw = false;
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();
        // Quitting counts as cancelling: kind is not touched.
        if (g.quitflag) return 1;
        if (g.clickgrid != 0 && clickin(96, 32, 175, 47)) return 1;
        int chosen = -1;
        const ListInput in = listinput(l, p, n);
        if (in.event == ListEvent::row) {
            chosen = in.entry(p);
        } else if (in.event == ListEvent::scrolled) {
            redraw = true;
        } else if (in.event == ListEvent::none && g.clickgrid == 0) {
            switch (keycode()) {
            case VK_ESCAPE: return 1;
            case 'Z':
            case VK_RETURN: chosen = p.entry(); break;
            default: break;
            }
        }
        // A row without an entry (the last row of mode 0) chooses nothing.
        if (chosen >= 0 && chosen < n) {
            kind = kinds[chosen];
            return 0;
        }
    }
}

// Apart from speech, event and exit, a kind changes b alone. The low nibble of a must stay,
// because it also tells the kind. Sound and vehicle change just two bits of b.
int editresponseid(int kind, int& a, int& b, int roomid, const std::vector<std::string>& rooms, int helplines) {
    switch (kind) {
    case responsespeech:
    case responseevent: return edittextresponse(kind, a, b);
    case responsetreasure: {
        int item = b & 0xFF;
        if (pickability(item, 0) != 0) return 1;
        b = item;
        return 0;
    }
    case responseshop: {
        int shop = b & 0xFF;
        if (pickshop(shop, 0) != 0) return 1;
        b = shop;
        return 0;
    }
    case responsefight: {
        int enc = b & 0xFF;
        if (pickenc(enc, 0) != 0) return 1;
        b = enc;
        return 0;
    }
    case responsesound:
    case responsevehicle: {
        // The sound kind and the ride type sit in bits 7-6; bits 5-0 (the
        // sound id, the metatile under the vehicle) are the callers' to edit.
        int v = responsehighbits(b);
        if (pickoption(v, kind == responsesound ? 7 : 8) != 0) return 1;
        b = withhighbits(b, v);
        return 0;
    }
    case responseexit: {
        int id = responseexitid(a, b);
        if (exitlist(id, exitsany, roomid, rooms) != 0) return 1;
        // Both bytes change here: bit 8 of the exit id moves the low nibble of a between 5 and 6.
        setresponseexit(id, a, b);
        return 0;
    }
    case responselocalexit: {
        // Exit0 is read from the caller's rooms array, so the array must already hold the Exit0
        // the user is working with.
        const int exit0 = roomexit0(rooms, roomid);
        int id = localexitid(exit0, b);
        if (exitlist(id, exitslocal, roomid, rooms) != 0) return 1;
        const int k = localexitk(exit0, id);
        // The list can return an exit that b cannot reach from this room's Exit0. It is refused
        // with a notice and counts as cancelled, so b keeps its old value.
        if (k < 0) {
            showok("  Cannot use  ", "  this exit   ", 88, 92, helplines);
            return 1;
        }
        b = k;
        return 0;
    }
    case responsespecial: {
        int code = b & 0xFF;
        if (pickspecial(code) != 0) return 1;
        b = code;
        return 0;
    }
    // Warp back and get item end up here, as they have no parameter to choose.
    default:
        platform::consoleLine("no edit for this response pcx");
        return 1;
    }
}

// texts serves only the speech and event kinds, and entlist only those and the two exit kinds.
// Treasure, sound, vehicle, special, warp back and get item get the notice.
void previewresponse(int kind, int a, int b, int helplines, int roomid, std::vector<std::string>& rooms,
                     const std::string& entlist, TextTable& texts) {
    switch (kind) {
    case responsespeech:
    case responseevent: previewtextresponse(kind, a, b, roomid, rooms, entlist, texts); return;
    case responseshop: previewshopid(b & 0xFF); return;
    case responsefight: previewenc(b & 0xFF); return;
    case responseexit:
    case responselocalexit: previewexit(kind, a, b, helplines, roomid, rooms, entlist); return;
    default: showok("No preview for", "  this type   ", 88, 92, 2); return;
    }
}

}  // namespace qv
