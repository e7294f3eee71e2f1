/*
 * Runs the configuration screen as a modal loop that edits the map editor's state in place. The
 * static picture is drawn on the canvas only after something may have changed it; each pass copies
 * the canvas to the display, adds the hand, presents and waits for input. A click on a row and Z
 * or Enter on the hand's row both end in the same row handler. Row numbers 0 to 5 tie the labels,
 * box edges, value texts and handler together, so a row can be added or moved only in all of them
 * at once.
 */
#include "map/mapconfig.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/gsetchooser.h"
#include "rooms/mapinstr.h"
#include "rooms/names.h"
#include "rooms/roomlist.h"
#include "rooms/ssetlist.h"

namespace qv {

namespace {

constexpr int rows = 6;
constexpr int optionschemes = 5;   // the option chooser's colouring schemes

// Row 0 has no label here because its two-line caption is drawn separately in drawconfig, whose
// label loop starts at row 1.
const char* const labels[rows] = {"", "RoomID", "GSetID", "SSetID", "Cols. ", "Mode"};
// The right edge of each row's value box.
const int boxright[rows] = {159, 167, 167, 167, 215, 199};

int rowy(int row) { return 108 + 16 * row; }

void drawvaluebox(const MapEditorState& s, int row) {
    const int c = g.canvasgrid;
    fillbox(c, 136, 106 + 16 * row, boxright[row], 117 + 16 * row, g.fieldcolour);
    drawtext(c, mapconfigvalue(s, row), 144, rowy(row), g.fieldtextcolour);
}

void drawconfig(const MapEditorState& s) {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 56, 60, 231, 211, g.panelcolour);
    fillbox(c, 104, 76, 183, 91, g.buttoncolour);
    drawtext(c, "   Exit   ", 104, 80, g.buttontextcolour);
    drawtext(c, "Auto", 72, 104, g.paneltextcolour);
    drawtext(c, "  tidy", 72, 112, g.paneltextcolour);
    for (int row = 1; row < rows; ++row) drawtext(c, labels[row], 72, rowy(row), g.paneltextcolour);
    for (int row = 0; row < rows; ++row) {
        // The link line runs from RoomID through GSetID to SSetID; the GSetID
        // box covers its middle, so it shows in the gaps between the boxes.
        if (row == 2) drawline(c, 148, 134, 148, 153, g.dividercolour);
        // The box must follow the line. The line spans y 134 to 153, between the RoomID box ending
        // at 133 and the SSetID box starting at 154, and the GSetID box covers 138 to 149 of it.
        drawvaluebox(s, row);
    }
    fillbox(c, 0, 272, 287, 287, g.helplinecolour);
    drawtext(c, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour);
    drawtext(c, " esc:exit  backspace:clear all", 0, 280, g.helplinetextcolour);
}

// The room's tilesets: bytes 2 and 3 of its record (0 and 0 when it is
// shorter than 4 bytes, as the editor takes them at entry).
void chooseroom(MapEditorState& s, int id) {
    s.roomid = id;
    s.customsets = 0;
    s.roomrecord = size_t(id) < s.rooms.size() ? s.rooms[size_t(id)] : std::string();
    const bool sets = s.roomrecord.size() >= 4;
    s.gset = sets ? static_cast<unsigned char>(s.roomrecord[2]) : 0;
    s.sset = sets ? static_cast<unsigned char>(s.roomrecord[3]) : 0;
}

// Clear all: asks, and on Yes leaves the map as END alone. True when cleared.
bool clearall(MapEditorState& s) {
    if (askyesno("  Delete all  ", "instructions? ", 88, 92, 2) != 0) return false;
    s.map = std::string(1, char(mapendbyte));
    s.edited = 1;
    return true;
}

void runrow(MapEditorState& s, int row) {
    switch (row) {
    case 0: s.autotidy = s.autotidy ? 0 : 1; break;
    case 1: {
        // The chooser gets a local copy, so a cancelled choice or an id outside 0 to g.roommax
        // leaves the state as it was.
        int id = s.roomid;
        if (roomlist(id, 0) == 0 && id >= 0 && id <= g.roommax) chooseroom(s, id);
        break;
    }
    case 2: {
        int set = s.gset;
        if (pickgset(set, 0) == 0) {
            s.gset = set;
            s.customsets = 1;
        }
        break;
    }
    case 3: {
        int set = s.sset;
        if (ssetlist(set, 0, s.roomid, s.rooms, s.scheme, s.gset) == 0) {
            s.sset = set;
            s.customsets = 1;
        }
        break;
    }
    case 4: {
        int scheme = s.scheme;
        if (pickoption(scheme, optionschemes) == 0) s.scheme = scheme;
        break;
    }
    default: s.mini = s.mini ? 0 : 1; break;
    }
}

}  // namespace

std::string mapconfigvalue(const MapEditorState& s, int row) {
    switch (row) {
    case 0: return s.autotidy ? "Y" : "N";
    case 1: return s.customsets ? "??" : hexdigits(s.roomid, 2);
    case 2: return hexdigits(s.gset, 2);
    case 3: return hexdigits(s.sset, 2);
    case 4: return schemename(s.scheme);
    case 5: return s.mini ? "mini" : "scroll";
    default: return std::string();
    }
}

int editmapconfig(MapEditorState& s) {
    int row = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) drawconfig(s);
        redraw = false;
        canvastodisplay();
        drawhand(g.displaygrid, 128, rowy(row));
        presentscreen();
        waitinput(1);
        if (g.quitflag) return mapconfigleft;
        if (g.clickgrid) {
            if (clickin(104, 76, 183, 91)) return mapconfigleft;
            // Rows are 16 pixels high from y 104: a click at 140 gives 36 / 16 = row 2. Above 104
            // the result is forced to -1, since integer division would turn -15 to -1 into row 0.
            const int q = g.clicky >= 104 ? (g.clicky - 104) / 16 : -1;
            if (g.clickx >= 136 && g.clickx <= 231 && q >= 0 && q < rows) {
                runrow(s, q);
                redraw = true;
            }
            continue;
        }
        switch (keycode()) {
        case VK_ESCAPE: return mapconfigleft;
        case VK_TAB: return mapconfigzoom;
        case VK_UP: row = std::max(row - 1, 0); break;
        case VK_DOWN: row = std::min(row + 1, rows - 1); break;
        case 'Z':
        case VK_RETURN:
            runrow(s, row);
            redraw = true;
            break;
        case VK_BACK:
            // After a Yes the screen closes at once; after a No it is drawn again and stays open.
            if (clearall(s)) return mapconfigleft;
            redraw = true;
            break;
        default: break;
        }
    }
}

}  // namespace qv
