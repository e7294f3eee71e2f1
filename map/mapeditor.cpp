/*
 * Edits one room map in a modal loop on a working copy, which reaches the caller only when the
 * editor is left by saving. Each pass runs up to three stages before presenting: rebuild (tiles
 * and strips), render (decode the map into split list and grids) and redraw (static picture), and
 * each stage's flag sets off the next. Input is first turned into an action by the click or key
 * reader, then carried out in one place, which asks for the stages it needs. The split list and
 * grids are derived from the map bytes, so a change to those bytes must be followed by a render.
 */
#include "map/mapeditor.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listedit.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "map/fieldeditor.h"
#include "map/largewindow.h"
#include "map/mapconfig.h"
#include "map/mapops.h"
#include "map/maptidy.h"
#include "platform/platform.h"
#include "rooms/roomcanvas.h"
#include "rooms/roomrecords.h"
#include "rooms/ssettileeditor.h"

namespace qv {

namespace {

constexpr int listrows = 7;
constexpr int stripwidth = canvascell * metatilecount;   // 512

// Where the map view lies and where its cursor cell shows.
constexpr int viewx = 108, viewy = 60, vieww = 160, viewh = 144;
// The cursor cell is centred in the view: 72 + 16 + 72 = 160 pixels across and 64 + 16 + 64 = 144
// down. Four and a half cells therefore show on its left and right, and four above and below.
constexpr int cursorpx = 180, cursorpy = 124;

// Rounds towards minus infinity, for positive b. Plain division would turn -10 / 16 into 0 and
// take a click just left of the cursor cell for the cell itself; here it gives -1, and -17 gives
// -2.
int floordiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// ------------------------------------------------------------ the picture

void drawlist(const MapEditorState& s) {
    int c = g.canvasgrid;
    const int end = s.endindex();
    if (s.listtop > 0) drawscrollbar(c, 12, 52, 83, 59, g.upglyph, 44);
    // The down bar shows while the END entry lies below the seven visible rows; Act::listdown uses
    // the same test.
    if (s.listtop + listrows <= end) drawscrollbar(c, 12, 236, 83, 243, g.downglyph, 44);
    fillbox(c, 12, 60, 51, 235, g.indexcolour);
    fillbox(c, 52, 60, 83, 235, g.listcolour);
    for (int r = 0; r < listrows; ++r) {
        int i = s.listtop + r;
        if (i < 0 || i > end) continue;
        int y = 68 + 24 * r;
        drawtext(c, rightjustified(i, 3), 20, y, g.indextextcolour);
        const std::string& instr = s.split[size_t(i)];
        int b0 = instr.empty() ? mapendbyte : static_cast<unsigned char>(instr[0]);
        // END is shown as its byte in hex, every earlier entry as the metatile given by the low
        // five bits of its first byte.
        if (i == end)
            drawtext(c, hexdigits(b0, 2), 60, y, g.listtextcolour);
        else
            copymetatile(c, g.stripgrid, b0 & 0x1F, 60, y);
    }
}

void drawmapview(const MapEditorState& s) {
    int c = g.canvasgrid;
    fillbox(c, viewx, viewy, viewx + vieww - 1, viewy + viewh - 1, g.spritebgcolour);
    if (s.mini) {
        for (int y = 0; y < maprows; ++y)
            for (int x = 0; x < mapcols; ++x) {
                // Masked to 0..31 before it indexes the class tables. A class with no entry in the
                // scheme palettes keeps colour 0.
                int t = s.tilegrid[size_t(y)][size_t(x)] & 31;
                int row = s.classes.row[t], cls = s.classes.cls[t];
                int colour = 0;
                if (row >= 0 && size_t(row) < g.schemepalettes.size() &&
                    size_t(cls) < g.schemepalettes[size_t(row)].size())
                    colour = g.schemepalettes[size_t(row)][size_t(cls)];
                fillbox(c, 124 + 2 * x, 68 + 2 * y, 125 + 2 * x, 69 + 2 * y, colour);
            }
        return;
    }
    drawmapwindow(s, s.cursory, s.cursorx, viewx, viewy);
    // The metatile number as the instruction gave it (a main above 31 shows
    // as it is, although it draws as its low five bits).
    const int tile = s.tilegrid[size_t(s.cursory)][size_t(s.cursorx)];
    // The owner shown after C is an index into the split list, the one that Act::trace goes to.
    const int owner = s.ownergrid[size_t(s.cursory)][size_t(s.cursorx)];
    drawtext(c, "X", 196, 28, g.paneltextcolour);
    drawtext(c, hexdigits(s.cursorx, 2), 212, 28, g.paneltextcolour);
    drawtext(c, "Y", 236, 28, g.paneltextcolour);
    drawtext(c, hexdigits(s.cursory, 2), 252, 28, g.paneltextcolour);
    drawtext(c, "T", 196, 36, g.paneltextcolour);
    drawtext(c, hexdigits(tile, 2), 212, 36, g.paneltextcolour);
    drawtext(c, "C", 236, 36, g.paneltextcolour);
    drawtext(c, rightjustified(owner, 3), 244, 36, g.paneltextcolour);
}

// The rectangles of the buttons, bars and view are repeated as numbers in clickaction, so moving
// one here means moving it there too.
void drawstatic(const MapEditorState& s) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 4, 4, 283, 259, g.panelcolour);
    drawtext(c, "current:", 12, 12, g.paneltextcolour);
    drawtext(c, rightjustified(int(s.map.size()), 3), 84, 12, g.paneltextcolour);
    const long now = s.totalnow();
    drawtext(c, "total:", 124, 12, g.paneltextcolour);
    // Warns on the same test as Act::save: a total equal to the space still counts as fitting.
    drawtext(c, rightjustified(int(now), 5), 180, 12, now > s.space ? g.warningcolour : g.paneltextcolour);
    drawglyph(c, 0x2F, 220, 12, g.paneltextcolour);
    drawtext(c, rightjustified(int(s.space), 5), 228, 12, g.paneltextcolour);
    fillbox(c, 12, 28, 91, 43, g.buttoncolour);
    drawtext(c, "   Save   ", 12, 32, g.buttontextcolour);
    fillbox(c, 108, 28, 187, 43, g.buttoncolour);
    drawtext(c, "  Cancel  ", 108, 32, g.buttontextcolour);
    drawlist(s);
    drawmapview(s);
    drawtext(c, "Show", 108, 220, g.paneltextcolour);
    fillbox(c, 156, 218, 227, 229, g.fieldcolour);
    if (s.showflag) {
        drawtext(c, "interim", 164, 220, g.fieldtextcolour);
        // Act::showfield hands this same rectangle to askvalue, so the number is typed where it is
        // shown.
        fillbox(c, 236, 218, 275, 229, g.fieldcolour);
        drawtext(c, rightjustified(s.showstep, 3), 244, 220, g.fieldtextcolour);
    } else {
        drawtext(c, "final", 164, 220, g.fieldtextcolour);
        fillbox(c, 236, 218, 275, 229, g.nafieldcolour);
    }
    fillbox(c, 108, 236, 179, 251, g.buttoncolour);
    drawtext(c, " Config  ", 112, 240, g.buttontextcolour);
    fillbox(c, 196, 236, 267, 251, g.buttoncolour);
    drawtext(c, "  Large  ", 196, 236, g.buttontextcolour);
    drawtext(c, " window  ", 200, 244, g.buttontextcolour);
}

// The hand, cursor box and help lines go on the display grid after the canvas is copied, so the
// canvas stays free of them and a focus switch needs no new static picture.
void drawpass(const MapEditorState& s) {
    canvastodisplay();
    int d = g.displaygrid;
    std::string l1, l3;
    if (s.focus == 0) {
        drawhand(d, 44, 68 + 24 * s.handrow);
        l1 = " arrows:move  LMB:select  K:config";
        l3 = " Z:edit  X:insert  C:delete  V:show";
    } else if (!s.mini) {
        platform::drawBox(d, cursorpx, cursorpy, cursorpx + 15, cursorpy + 15, palettecolour(g.mapcursorcolour));
        l1 = " arrows:scroll  LMB:select  K:config";
        l3 = " Z:add  X:details  C:trace";
    } else {
        drawhand(d, 108, 68);
        l1 = " LMB:select  K:config";
        l3 = " S:return to scroll mode";
    }
    drawhelpline(d, l1, 2);
    drawhelpline(d, " enter:save  esc:cancel  tab:switch", 1);
    drawhelpline(d, l3, 0);
    presentscreen();
}

// ------------------------------------------------------------ the actions

enum class Act {
    none, listup, listdown, edit, insert, remove, add, config, focus, showstep, cursorup, cursordown, cursorleft,
    cursorright, details, trace, leavemini, jump, showfield, listend, large, save, cancel, moved
};

// The delete step on index d of the split list.
void deletestep(MapEditorState& s, int d) {
    // Only the map bytes are dealt with here; the caller has to ask for the render that brings the
    // grids up to date.
    if (deletemapstep(s.map, s.split, d)) s.edited = 1;
}

// Runs the field editor on instr at index; a saved edit becomes the map.
void runfieldeditor(MapEditorState& s, std::string working, const std::string& instr, int index) {
    // The field editor works on the by-value copy, so any result but 0 drops its changes. The
    // render is asked for on both results, which derives the split list and grids from s.map
    // again.
    if (subremap(s, working, instr, index) == 0) {
        s.map = working;
        s.edited = 1;
    }
    s.renderwanted = true;
}

// The cursor from instruction i's position bytes (clamped to the grid).
void cursorfrom(MapEditorState& s, int i) {
    mapposof(s.split[size_t(i)], s.cursorx, s.cursory);
}

void placeonlist(MapEditorState& s, int i) {
    // Puts entry i under the hand with the list top on a multiple of four: i = 10 gives top 8 and
    // hand row 2. The mask keeps ten bits, so this holds for i from 0 to 1023.
    s.listtop = i & 0x3FC;
    s.handrow = i & 3;
}

}  // namespace

// Reloads what depends on the tilesets and the scheme. The tiles are read first because
// fillroomcanvas takes s.tiles, and a render is requested at the end so that the map is drawn with
// the new ones.
void rebuildmapeditor(MapEditorState& s) {
    showworking();
    readmaptiles(s);
    drawmapstrip(s);
    drawhighlightstrip(s);
    fillroomcanvas(s.canvas, s.scheme, s.tiles);
    s.rebuildwanted = false;
    s.renderwanted = true;
}

// Tidying comes before decoding so that the list and grids describe the tidied map. The step
// argument limits decoding to the shown step; with showing off, decodemap gets -1 but drawmapcells
// gets -2, and the two are not interchangeable here.
void rendermapeditor(MapEditorState& s) {
    if (s.autotidy) tidymap(s);
    s.split.clear();
    decodemap(s.map, s.tilegrid, s.ownergrid, s.split, s.showflag ? s.showstep : -1);
    drawmapcells(s, s.showflag ? s.showstep : -2);
    // Has to wait until the map is decoded, because the end index comes from the split list. The
    // flag is cleared so that later renders leave the list position alone.
    if (s.openonend) {
        placeonlist(s, std::max(s.endindex(), 0));
        s.openonend = 0;
    }
    s.renderwanted = false;
    s.redrawwanted = true;
}

namespace {

// The action of a click, by the areas of the screen; where several match, the
// later one wins.
Act clickaction(MapEditorState& s, int& rowoff, int& coloff) {
    const int x = g.clickx, y = g.clicky;
    Act act = Act::none;
    if (clickin(12, 28, 91, 43)) act = Act::save;
    if (clickin(108, 28, 187, 43)) act = Act::cancel;
    if (!s.mini && clickin(viewx, viewy, viewx + vieww - 1, viewy + viewh - 1)) {
        act = Act::add;
        // The offset is in cells from the cursor cell: x 200 gives 20 / 16 = 1, x 170 gives -1.
        // Act::add applies the offsets to the cursor position.
        coloff = floordiv(x - cursorpx, 16);
        rowoff = floordiv(y - cursorpy, 16);
    }
    // Four eight-pixel strips just outside the view scroll it by one cell per click.
    if (clickin(100, 60, 107, 203)) act = Act::cursorleft;
    if (clickin(268, 60, 275, 203)) act = Act::cursorright;
    if (clickin(108, 52, 267, 59)) act = Act::cursorup;
    if (clickin(108, 204, 267, 211)) act = Act::cursordown;
    if (clickin(156, 218, 274, 229)) act = Act::showfield;
    if (clickin(108, 236, 179, 251)) act = Act::config;
    if (clickin(196, 236, 267, 251)) act = Act::large;
    if (clickin(12, 52, 83, 59)) act = Act::listup;
    if (clickin(12, 236, 83, 243)) act = Act::listdown;
    if (clickin(12, 64, 83, 64 + 24 * listrows - 1)) {
        // The band starts at y 64 with 24 pixels a row, so y 120 gives 56 / 24 = row 2. The row is
        // kept in s.targetrow for act; the hand does not move.
        const int q = (y - 64) / 24;
        s.targetrow = q;
        act = Act::none;
        // Only entries before END get the popup. A click on END or below it goes straight to
        // insert, where act still checks the index.
        if (s.listtop + q < s.endindex()) {
            switch (editpopup(84, 68 + 24 * q, 3)) {
            case 2: act = Act::edit; break;
            case 3: act = Act::insert; break;
            case 4: act = Act::remove; break;
            default: act = Act::moved; break;   // the popup covered the picture
            }
        } else {
            act = Act::insert;
        }
    }
    return act;
}

// Keys that work in both focuses are tried first; the rest mean different things in the list
// (focus 0) and the map view (focus 1), such as X for insert or details.
Act keyaction(MapEditorState& s) {
    const int k = keycode();
    switch (k) {
    case VK_ESCAPE: return Act::cancel;
    case VK_RETURN: return Act::save;
    case VK_TAB: return Act::focus;
    case 'K': return Act::config;
    case 'L': return Act::large;
    default: break;
    }
    if (s.focus == 0) {
        Act act = Act::none;
        switch (k) {
        case VK_UP:
            // The hand moves inside the seven rows first; at the top or bottom row the list
            // scrolls by one instead.
            if (s.handrow > 0) {
                --s.handrow;
                act = Act::moved;
            } else {
                act = Act::listup;
            }
            break;
        case VK_DOWN:
            if (s.handrow < listrows - 1) {
                ++s.handrow;
                act = Act::moved;
            } else {
                act = Act::listdown;
            }
            break;
        case 'Z': act = Act::edit; break;
        case 'X': act = Act::insert; break;
        case 'C': act = Act::remove; break;
        case 'V': act = Act::showstep; break;
        case 'J': act = Act::jump; break;
        case VK_END: act = Act::listend; break;
        default: break;
        }
        // Makes the list action work on the hand's row, replacing a row left over from an earlier
        // click.
        s.targetrow = s.handrow;
        return act;
    }
    switch (k) {
    case 'S': return Act::leavemini;
    case VK_UP: return Act::cursorup;
    case VK_DOWN: return Act::cursordown;
    case VK_LEFT: return Act::cursorleft;
    case VK_RIGHT: return Act::cursorright;
    case 'Z': return Act::add;
    case 'X': return Act::details;
    case 'C': return Act::trace;
    default: return Act::none;
    }
}

// The large map window on a copy of the map: the configuration comes back
// on both results, the map only when saved; the cursor stays where it was.
int runlarge(MapEditorState& s, std::string& map) {
    const int r = editmaplarge(map, s.origlen, s.total, s.space, s.roomid, s.rooms, s.roomrecord, s.gset, s.sset,
                               s.customsets, s.scheme, s.autotidy, s.cursorx, s.cursory);
    // Cleared here for both callers, as editmaplarge asks after every return.
    g.largeclosedflag = 0;
    return r;
}

void openlarge(MapEditorState& s) {
    std::string copy = s.map;
    if (runlarge(s, copy) == 0) {
        s.map = copy;
        s.edited = 1;
    }
    // Needed after a cancel too, because the room, tilesets, scheme and tidy switch come back
    // changed on both results.
    s.rebuildwanted = true;
}

// Show step, Jump and the Show field take the cursor from an instruction.
void startshowing(MapEditorState& s, int i) {
    // The caller must have checked i, since the split list is indexed without a test, and must ask
    // for the rebuild itself.
    cursorfrom(s, i);
    s.showflag = 1;
    s.showstep = i;
}

// 0 leave saved, 1 leave cancelled, -1 stay.
int act(MapEditorState& s, Act a, int rowoff, int coloff) {
    // Leaving a case by break ends in a redraw, even when the action was refused; returning -1
    // directly skips it. Changes to the map or tilesets must set their own stage flag.
    const int i = s.target();
    const bool scroll = !s.mini;
    switch (a) {
    case Act::none: return -1;
    case Act::moved: break;
    case Act::listup:
        if (s.listtop > 0) --s.listtop;
        break;
    case Act::listdown:
        // Stops once END is on the last row: with end index 10 the top goes no further than 4,
        // which shows entries 4 to 10.
        if (s.listtop + listrows <= s.endindex()) ++s.listtop;
        break;
    case Act::edit:
        if (s.isinstruction(i)) runfieldeditor(s, s.map, s.split[size_t(i)], i);
        break;
    case Act::insert:
        if (s.inlist(i)) {
            std::string instr = newmapblock(0, 0);
            // The joined string is a candidate map; s.map changes only if the field editor saves
            // it.
            runfieldeditor(s, joininserting(s.split, i, instr), instr, i);
        }
        break;
    case Act::remove:
        if (s.isinstruction(i)) {
            deletestep(s, i);
            s.renderwanted = true;
        }
        break;
    case Act::add: {
        const int y = s.cursory + rowoff, x = s.cursorx + coloff;
        // The view can show places beyond the map's edge, so a click may fall outside: with
        // cursorx 0, two cells to the left gives -2 and is refused.
        if (!scroll || y < 0 || y >= maprows || x < 0 || x >= mapcols || s.split.empty()) break;
        std::string instr = newmapblock(y, x);
        // The new instruction goes in before END and so takes END's present index, which is why
        // s.endindex() is passed as its position.
        runfieldeditor(s, insertbeforeend(s.map, s.split, instr), instr, s.endindex());
        break;
    }
    case Act::config:
        if (editmapconfig(s) == mapconfigzoom) platform::consoleLine("zoom edit not ready");
        // Asked for however the screen was left, as its changes are already in s and may include a
        // cleared map.
        s.rebuildwanted = true;
        break;
    case Act::focus:
        // Only the cursor changes: the picture stays as it is.
        if (!(s.focus == 0 && s.mini)) s.focus = 1 - s.focus;
        return -1;
    case Act::showstep:
        if (!s.isinstruction(i) || s.focus != 0 || !scroll) break;
        // Asking for the step already shown switches back to the final map; another step moves the
        // display to it.
        if (s.showflag && s.showstep == i)
            s.showflag = 0;
        else
            startshowing(s, i);
        s.rebuildwanted = true;
        break;
    case Act::cursorup:
        if (scroll && s.cursory > 0) --s.cursory;
        break;
    case Act::cursordown:
        if (scroll && s.cursory < maprows - 1) ++s.cursory;
        break;
    case Act::cursorleft:
        if (scroll && s.cursorx > 0) --s.cursorx;
        break;
    case Act::cursorright:
        if (scroll && s.cursorx < mapcols - 1) ++s.cursorx;
        break;
    case Act::details: {
        if (s.focus != 1 || !scroll) break;
        // The tile editor gets a copy that is not read back, so s.ssetbytes is not changed by it
        // directly; the rebuild then refreshes the tiles.
        std::string copy = s.ssetbytes;
        editssettile(copy, s.tilegrid[size_t(s.cursory)][size_t(s.cursorx)] & 0x1F, 0, s.roomid, s.rooms);
        s.rebuildwanted = true;
        break;
    }
    case Act::trace: {
        if (s.focus != 1 || !scroll) break;
        const int o = s.ownergrid[size_t(s.cursory)][size_t(s.cursorx)];
        // An owner outside the list does nothing. Otherwise the focus moves to the list with the
        // hand on that entry: 13 gives list top 12 and hand row 1.
        if (o >= 0 && o <= s.endindex()) {
            s.focus = 0;
            placeonlist(s, o);
        }
        break;
    }
    case Act::leavemini:
        s.mini = 0;
        break;
    case Act::jump:
        if (!s.isinstruction(i) || s.focus != 0 || !scroll) break;
        cursorfrom(s, i);
        s.focus = 1;
        break;
    case Act::showfield: {
        if (!scroll) break;
        if (s.showflag) {
            s.showflag = 0;
        } else {
            int n = s.showstep;
            // The number starts from the last shown step. A cancelled entry or one outside the
            // list leaves showing off.
            if (askvalue(n, 1, 3, 3, 236, 275, 218, 229, 8, 2) == 0 && s.inlist(n)) startshowing(s, n);
        }
        s.rebuildwanted = true;
        break;
    }
    case Act::listend:
        placeonlist(s, std::max(s.endindex(), 0));
        break;
    case Act::large:
        openlarge(s);
        break;
    case Act::save:
        if (s.totalnow() > s.space && askyesno(" Total space  ", "exceeded - OK?", 92, 88, 3) != 0) break;
        return 0;
    case Act::cancel:
        // A closing window skips the question, because runeditor sends Cancel on every pass while
        // quitflag is set and a No would keep the loop going.
        if (s.edited && !g.quitflag && askyesno("Abandon edits ", " to this map? ", 92, 88, 3) != 0) break;
        return 1;
    }
    s.redrawwanted = true;
    return -1;
}

int runeditor(MapEditorState& s) {
    s.rebuildwanted = true;
    for (;;) {
        // The order matters: a rebuild sets renderwanted and a render sets redrawwanted, so one
        // request runs through all later stages in the same pass.
        if (s.rebuildwanted) rebuildmapeditor(s);
        if (s.renderwanted) rendermapeditor(s);
        if (s.redrawwanted) {
            drawstatic(s);
            s.redrawwanted = false;
        }
        drawpass(s);
        waitinput(1);
        // Both stay 0 for keys, so Z in the map view adds at the cursor cell itself.
        int rowoff = 0, coloff = 0;
        Act a = Act::none;
        if (g.quitflag)
            a = Act::cancel;
        else if (g.clickgrid)
            a = clickaction(s, rowoff, coloff);
        else
            a = keyaction(s);
        const int r = act(s, a, rowoff, coloff);
        if (r >= 0) return r;
    }
}

}  // namespace

int editmap(std::string& map, long origlen, long total, long space, int roomid) {
    MapEditorState s;
    s.map = closedmap(map);
    // The stored position is clamped because the cursor indexes the grids directly.
    if (g.maplastcmd) {
        lastmapcomp(s.map, s.cursorx, s.cursory);
        clampmappos(s.cursorx, s.cursory);
    }
    if (roomid < 0 || roomid > g.roommax) {
        platform::consoleLine("warning: editmap called with bad roomid");
        return 1;
    }
    s.origlen = origlen;
    s.total = total;
    s.space = space;
    s.roomid = roomid;
    loadrooms(s.rooms);
    if (size_t(roomid) < s.rooms.size()) s.roomrecord = s.rooms[size_t(roomid)];
    if (s.roomrecord.size() >= 4) {
        s.gset = static_cast<unsigned char>(s.roomrecord[2]);
        s.sset = static_cast<unsigned char>(s.roomrecord[3]);
    }
    s.scheme = g.schemeclassic;
    s.autotidy = g.mapautodel;
    s.openonend = g.maplastcmd;
    // Returns before the canvas and highlight grid are made, so there is nothing to free on this
    // path.
    if (g.maplrgwin) {
        // Straight to the large map window: the editor's own screen is not shown.
        std::string copy = s.map;
        const int r = runlarge(s, copy);
        if (r == 0) map = copy;
        return r;
    }
    makeroomcanvas(s.canvas);
    s.highlight = platform::createGrid(stripwidth, canvascell);
    const int r = runeditor(s);
    platform::destroyGrid(s.highlight);
    freeroomcanvas(s.canvas);
    // The caller's map is replaced only on a save; after a cancel it keeps its old bytes.
    if (r == 0) map = s.map;
    return r;
}

}  // namespace qv
