#include "rooms/responses.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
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

constexpr int typerows = 11;

std::vector<int> offeredkinds(int mode) {
    std::vector<int> kinds{responsespeech};
    if (mode != 0) kinds.push_back(responsetreasure);
    for (int k : {responseshop, responseexit, responsewarpback, responsesound, responsefight, responseevent,
                  responsevehicle, responselocalexit, responsespecial})
        kinds.push_back(k);
    return kinds;
}

void drawtypechooser(const std::vector<int>& kinds, int top) {
    const int c = g.canvasgrid;
    const int n = static_cast<int>(kinds.size());
    clearcanvas();
    fillbox(c, 80, 16, 207, 255, g.panelcolour);
    fillbox(c, 96, 32, 175, 47, g.buttoncolour);
    drawtext(c, "  Cancel  ", 96, 36, g.buttontextcolour);
    if (top > 0) drawscrollbar(c, 96, 56, 191, 63, g.upglyph, 140);
    if (top + typerows < n) drawscrollbar(c, 96, 240, 191, 247, g.downglyph, 140);
    fillbox(c, 96, 64, 191, 239, g.listcolour);
    for (int r = 0; r < typerows && top + r < n; ++r)
        drawtext(c, responsetypename(kinds[top + r]), 104, 68 + 16 * r, g.listtextcolour);
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}

// The room an exit or local-exit response leads to, at the exit's cell.
void previewexit(int kind, int a, int b, int helplines, int roomid, std::vector<std::string>& rooms,
                 const std::string& entlist) {
    if (roomid < 0 || roomid >= static_cast<int>(rooms.size())) {
        showok("Invalid roomID", "Cannot preview", 88, 88, helplines);
        return;
    }
    const int n = kind == responseexit ? responseexitid(a, b) : localexitid(roomexit0(rooms, roomid), b);
    if (n < 0 || n > g.exitmax) {
        showok("   Invalid    ", "   exitID     ", 92, 92, helplines);
        return;
    }
    std::string exit;
    readexit(n, exit);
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

int pickresponsetype(int& kind, int mode) {
    const std::vector<int> kinds = offeredkinds(mode);
    const int n = static_cast<int>(kinds.size());
    int top = 0, row = 0;
    for (;;) {
        drawtypechooser(kinds, top);
        canvastodisplay();
        drawhand(g.displaygrid, 88, 68 + 16 * row);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        int chosen = -1;
        bool up = false, down = false;
        if (g.clickgrid) {
            if (clickin(96, 32, 175, 47)) return 1;
            if (g.clickx >= 96 && g.clickx <= 191) {
                if (g.clicky >= 56 && g.clicky < 64) up = true;
                else if (g.clicky >= 240 && g.clicky < 248) down = true;
                else if (g.clicky >= 64 && g.clicky <= 239) chosen = (g.clicky - 64) / 16;
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (row > 0) --row;
                else up = true;
                break;
            case VK_DOWN:
                if (row < typerows - 1) ++row;
                else down = true;
                break;
            case VK_ESCAPE: return 1;
            case 'Z':
            case VK_RETURN: chosen = row; break;
            default: break;
            }
        }
        if (up && top > 0) --top;
        if (down && top + typerows < n) ++top;
        // A row without an entry (the last row of mode 0) chooses nothing.
        if (chosen >= 0 && chosen < typerows && top + chosen < n) {
            kind = kinds[top + chosen];
            return 0;
        }
    }
}

int editresponseid(int kind, int& a, int& b, int roomid, std::vector<std::string>& rooms, int helplines) {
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
        setresponseexit(id, a, b);
        return 0;
    }
    case responselocalexit: {
        const int exit0 = roomexit0(rooms, roomid);
        int id = localexitid(exit0, b);
        if (exitlist(id, exitslocal, roomid, rooms) != 0) return 1;
        const int k = localexitk(exit0, id);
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
    default:
        platform::consoleLine("no edit for this response pcx");
        return 1;
    }
}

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
