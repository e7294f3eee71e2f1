/*
 * Edits one instruction of a map and shows the map around it. clickact and keyact turn input into
 * an Act, act changes the state and raises flags, and the loop in subremap answers the flags in a
 * fixed order: rebuild or render, then the canvas, then the cursor on the display. An edit changes
 * only instr; rebuildworking puts it into workmap and decodes the map again, so the split list,
 * the grids and instr agree before the next input.
 */
#include "map/fieldeditor.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "map/mapops.h"
#include "map/names.h"
#include "platform/platform.h"
#include "rooms/roomcanvas.h"
#include "rooms/sseteditor.h"

namespace qv {

namespace {

// The screen's layout: the map view and its centre cell.
constexpr int viewx1 = 64, viewy1 = 44, viewx2 = 223, viewy2 = 187;
// The centre cell starts 72 pixels from the view's left edge and 64 from its top, so columns are
// cut by half a cell at both sides while rows fit whole.
constexpr int centrex = 136, centrey = 108;

enum { fieldsmode = 0, mapmode = 1, firstmode = 2, lastmode = 3 };
// These values index the shows table in drawstatic, so both must keep the same order.
enum { showfinal = 0, showcurrent = 1, showprevious = 2 };

struct FieldEditor {
    MapEditorState& s;
    std::string& workmap;
    // The editor's own copy of the instruction; render replaces it with entry ecid of the split
    // list.
    std::string instr;
    int ecid;
    int viewx = 0, viewy = 0;
    int row = 1, col = 0;   // the hand among the fields: the Type field
    int mode = fieldsmode;
    int showmode = showcurrent;
    int offx = 0, offy = 0;   // the clicked cell, relative to the view centre
    // A rebuild includes a render and a render asks for a redraw, so an action raises only the
    // strongest flag it needs. The first pass starts with a render.
    bool rebuildwanted = false, renderwanted = true, redrawwanted = true;

    FieldEditor(MapEditorState& state, std::string& map, const std::string& comp, int index)
        : s(state), workmap(map), instr(comp), ecid(index) {
        mapposof(instr, viewx, viewy);
    }
    MapComponent fields() const { return unpackcomponent(instr); }
};

// ---- the passes

void restrip(FieldEditor& f) {
    drawmapstrip(f.s);
}

void render(FieldEditor& f) {
    // The last instruction to decode: -1 stands for the final map, ecid for the current one and
    // ecid - 1 for the one before. For instruction 0 that last value would be -1 and show the
    // final map, so -2 is passed instead.
    const int limit = f.showmode == showfinal ? -1 : f.showmode == showcurrent ? f.ecid : f.ecid == 0 ? -2 : f.ecid - 1;
    f.s.split.clear();
    decodemap(f.workmap, f.s.tilegrid, f.s.ownergrid, f.s.split, limit);
    drawmapcells(f.s, f.showmode == showcurrent ? f.ecid : -2);
    if (f.ecid >= 0 && f.ecid < int(f.s.split.size())) {
        // Taken back from the decoded map, so the fields show what the map string holds after an
        // edit.
        f.instr = f.s.split[size_t(f.ecid)];
    } else {
        // With instr empty, the size checks in the tile, alt, location, size and sub actions
        // refuse to edit.
        f.instr.clear();
        platform::consoleLine("warning: subremap substrings array does not contain ecid");
    }
    f.redrawwanted = true;
}

void rebuildworking(FieldEditor& f) {
    // Uses the split list of the last render, with only entry ecid replaced.
    f.workmap = joinreplacing(f.s.split, f.ecid, f.instr);
    render(f);
}

// A field's box, in the field colour when the field applies, with its value.
void drawfield(int c, const char* label, int lx, int x1, int x2, int y, bool applies, const std::string& value) {
    drawtext(c, label, lx, y + 2, g.paneltextcolour);
    fillbox(c, x1, y, x2, y + 11, applies ? g.fieldcolour : g.nafieldcolour);
    drawtext(c, value, x1 + 8, y + 2, g.fieldtextcolour);
}

void drawstatic(const FieldEditor& f) {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 24, 4, 263, 267, g.panelcolour);
    fillbox(c, 56, 12, 135, 27, g.buttoncolour);
    drawtext(c, "   Save   ", 56, 16, g.buttontextcolour);
    fillbox(c, 152, 12, 231, 27, g.buttoncolour);
    drawtext(c, "  Cancel  ", 152, 16, g.buttontextcolour);

    drawmapwindow(f.s, f.viewy, f.viewx, viewx1, viewy1);

    static const char* const shows[3] = {"final", "current", "previous"};
    drawfield(c, "Show", 32, 80, 159, 202, true, shows[f.showmode]);
    drawtext(c, "X", 184, 204, g.paneltextcolour);
    drawtext(c, hexdigits(f.viewx, 2), 192, 204, g.paneltextcolour);
    drawtext(c, "Y", 224, 204, g.paneltextcolour);
    drawtext(c, hexdigits(f.viewy, 2), 232, 204, g.paneltextcolour);

    const MapComponent m = f.fields();
    // The end instruction has only a type. Size applies to block and serial, sub and alt to block
    // alone; other boxes show a placeholder in the colour for fields that do not apply.
    const bool end = m.type == mapendtype;
    const bool sized = m.type == mapblock || m.type == mapserial;
    const bool block = m.type == mapblock;
    drawfield(c, "Type", 32, 80, 143, 218, true, mapcmdtypename(m.type));
    drawfield(c, "Tile", 160, 200, 231, 218, !end, end ? "--" : hexdigits(m.main, 2));
    drawfield(c, "Loc.", 32, 80, 135, 234, !end, end ? "n/a" : hexdigits(m.x, 2) + " " + hexdigits(m.y, 2));
    drawfield(c, "Size", 160, 200, 255, 234, sized, sized ? hexdigits(m.w, 2) + " " + hexdigits(m.h, 2) : "n/a");
    drawfield(c, "Sub.", 32, 80, 151, 250, block, block ? mapsubtypename(m.mode) : "n/a");
    drawfield(c, "Alt.", 160, 200, 231, 250, block, block ? hexdigits(m.alt, 2) : "--");
}

void drawpass(const FieldEditor& f) {
    canvastodisplay();
    const int d = g.displaygrid;
    const int cc = g.mapcursorcolour;
    std::string line1, line2;
    switch (f.mode) {
    case fieldsmode:
        // The four field rows are 16 pixels apart and the two columns 120.
        drawhand(d, 72 + 120 * f.col, 204 + 16 * f.row);
        line1 = " arrows:move  Z:select  LMB:select";
        line2 = " enter:save  esc:cancel  tab:switch";
        break;
    case mapmode:
        platform::drawBox(d, centrex, centrey, centrex + 15, centrey + 15, palettecolour(cc));
        line1 = " arrows:scroll  Z:loc  LMB:select";
        line2 = " enter:save  esc:cancel  tab:switch";
        break;
    case firstmode:
        // The first tile is marked by the top and left edges of the centre cell, the last tile by
        // the right and bottom edges, so together they suggest the corners of the area.
        drawline(d, centrex, centrey, centrex, centrey + 15, cc);
        drawline(d, centrex, centrey, centrex + 15, centrey, cc);
        line1 = " select first tile      esc:cancel";
        line2 = " arrows:scroll  Z:select  LMB:select";
        break;
    default: {
        drawline(d, centrex + 15, centrey, centrex + 15, centrey + 15, cc);
        drawline(d, centrex, centrey + 15, centrex + 15, centrey + 15, cc);
        // The instruction's first tile, when it lies in the view.
        const MapComponent m = f.fields();
        // Map cells are 16 pixels: with the view one column right of the instruction, fx is 136 -
        // 16 = 120.
        const int fx = centrex - 16 * (f.viewx - m.x), fy = centrey - 16 * (f.viewy - m.y);
        if (fx >= viewx1 && fx <= viewx2 && fy >= viewy1 && fy <= viewy2) {
            drawline(d, fx, fy, fx, fy + 15, cc);
            drawline(d, fx, fy, fx + 15, fy, cc);
        }
        line1 = " select last tile       esc:cancel";
        line2 = " arrows:scroll  Z:select  LMB:select";
        break;
    }
    }
    drawhelpline(d, line1, 1);
    drawhelpline(d, line2, 0);
    presentscreen();
}

// ---- the actions

enum class Act {
    none, redraw, save, cancel, swap, show, type, tile, loc, size, sub, alt,
    viewup, viewdown, viewleft, viewright, first, last, endselect,
};

// The action of the field at hand row, column.
Act fieldact(int row, int col) {
    // Rows and columns match the boxes of drawstatic; the Show row has no second field.
    static const Act acts[4][2] = {
        {Act::show, Act::none}, {Act::type, Act::tile}, {Act::loc, Act::size}, {Act::sub, Act::alt}};
    return acts[row][col];
}

// floor(a / b) for b > 0.
int floordiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

Act clickact(FieldEditor& f) {
    if (clickin(56, 12, 135, 27)) return Act::save;
    if (clickin(152, 12, 231, 27)) return Act::cancel;
    if (clickin(56, 44, 63, 187)) return Act::viewleft;
    if (clickin(224, 44, 231, 187)) return Act::viewright;
    if (clickin(64, 36, 223, 43)) return Act::viewup;
    if (clickin(64, 188, 223, 195)) return Act::viewdown;
    // The box is 224 by 64 pixels, so row stays within 0..3 and column within 0..1, the bounds of
    // the table in fieldact.
    if ((f.mode == fieldsmode || f.mode == mapmode) && clickin(32, 200, 255, 263))
        return fieldact((g.clicky - 200) / 16, (g.clickx - 32) / 128);
    if (clickin(viewx1, viewy1, viewx2, viewy2)) {
        f.offx = floordiv(g.clickx - centrex, 16);
        f.offy = floordiv(g.clicky - centrey, 16);
        // A click on the map outside a selection counts at once as the choice of the first tile,
        // so a single click moves the instruction.
        if (f.mode == fieldsmode || f.mode == mapmode) f.mode = firstmode;
        return f.mode == firstmode ? Act::first : Act::last;
    }
    return Act::none;
}

Act keyact(FieldEditor& f) {
    const int k = keycode();
    const bool selecting = f.mode == firstmode || f.mode == lastmode;
    // While a tile is being selected, Enter confirms it and Esc ends only the selection; otherwise
    // they save or cancel the whole edit.
    if (!selecting) {
        if (k == VK_RETURN) return Act::save;
        if (k == VK_ESCAPE) return Act::cancel;
        if (k == VK_TAB) return Act::swap;
    } else if (k == VK_ESCAPE) {
        return Act::endselect;
    }
    if (f.mode == fieldsmode) {
        Act act = Act::redraw;
        switch (k) {
        case VK_UP: f.row = std::max(f.row - 1, 0); break;
        case VK_DOWN: f.row = std::min(f.row + 1, 3); break;
        case VK_LEFT: f.col = 0; break;
        case VK_RIGHT: f.col = 1; break;
        case 'Z': act = fieldact(f.row, f.row == 0 ? 0 : f.col); break;
        default: act = Act::none; break;
        }
        // The top row has one field, so the hand returns to column 0 when it gets there.
        if (f.row == 0) f.col = 0;
        return act;
    }
    switch (k) {
    case VK_UP: return Act::viewup;
    case VK_DOWN: return Act::viewdown;
    case VK_LEFT: return Act::viewleft;
    case VK_RIGHT: return Act::viewright;
    default: break;
    }
    // Keys choose the cell in the centre, so the offset of an earlier click has to be cleared
    // first.
    f.offx = f.offy = 0;
    if (k == 'Z' && f.mode == mapmode) {
        f.mode = firstmode;
        return Act::first;
    }
    if (k == 'Z' || k == VK_RETURN) return f.mode == firstmode ? Act::first : f.mode == lastmode ? Act::last : Act::none;
    return Act::none;
}

// The structural tileset chooser opened at tile; the strip it drew over is
// drawn again. True with tile set when one was chosen.
bool picktile(FieldEditor& f, int& tile) {
    // Kept to find out afterwards whether the chooser changed the scheme.
    const int scheme = f.s.scheme;
    const bool chosen = editsset(f.s.sset, tile, f.s.roomid, ssetpick, f.s.rooms, f.s.scheme, "", f.s.gset) == 0;
    if (f.s.scheme != scheme) {
        // The chooser's colour scheme carries over: class the metatiles and
        // fill the canvas frame under it, then draw the map again.
        f.s.classes = tileclasses(f.s.scheme, f.s.ssetbytes);
        fillroomcanvas(f.s.canvas, f.s.scheme, f.s.tiles);
        f.renderwanted = true;
    }
    restrip(f);
    return chosen;
}

void choosetile(FieldEditor& f) {
    const MapComponent m = f.fields();
    if (m.type == mapendtype || f.instr.empty()) return;
    // Only the low five bits name the tile to open at: 0x25 opens tile 5.
    int tile = m.main & 31;
    if (!picktile(f, tile)) return;
    // Asked before setcompmain, while the instruction still holds its old main tile.
    const bool ask = asksaltmatch(f.instr, tile);
    setcompmain(f.instr, tile, false);
    if (ask) {
        drawstatic(f);
        if (askyesno(" Set alt tile ", "  to match?   ", 88, 92, 2) == 0) setcompalt(f.instr, tile);
    }
    f.rebuildwanted = true;
}

void choosealt(FieldEditor& f) {
    const MapComponent m = f.fields();
    if (m.type != mapblock || f.instr.size() < 5) return;
    int tile = m.alt & 31;
    if (!picktile(f, tile)) return;
    setcompalt(f.instr, tile);
    f.rebuildwanted = true;
}

void act(FieldEditor& f, Act a) {
    // Unpacked before any change, so m holds the old fields throughout the action.
    const MapComponent m = f.fields();
    switch (a) {
    case Act::none:
    case Act::redraw:
    case Act::save:
    case Act::cancel: break;
    case Act::swap: f.mode = f.mode == fieldsmode ? mapmode : fieldsmode; break;
    case Act::show:
        // The previous map is shown during a selection, and Show must not switch it away.
        if (f.showmode == showprevious) break;
        f.showmode = f.showmode == showfinal ? showcurrent : showfinal;
        f.renderwanted = true;
        break;
    case Act::type: {
        int type = m.type;
        if (pickoption(type, 13) != 0) break;
        setcomptype(f.instr, type);
        f.rebuildwanted = true;
        break;
    }
    case Act::tile: choosetile(f); break;
    case Act::loc:
        // The view goes to the instruction even when the checks below refuse to move it.
        mapposof(f.instr, f.viewx, f.viewy);
        if (m.type == mapendtype || f.instr.size() < 3) break;
        // The map without this instruction is shown while its new place is chosen; a successful
        // choice or Esc brings the current map back.
        f.showmode = showprevious;
        f.mode = firstmode;
        f.renderwanted = true;
        break;
    case Act::size:
        // The last tile; a stored size can reach past the grid or, with W or
        // H 0, before it.
        f.viewx = std::clamp(m.x + m.w - 1, 0, mapcols - 1);
        f.viewy = std::clamp(m.y + m.h - 1, 0, maprows - 1);
        if ((m.type != mapblock && m.type != mapserial) || f.instr.size() < 4) break;
        f.showmode = showprevious;
        f.mode = lastmode;
        f.renderwanted = true;
        break;
    case Act::sub: {
        if (m.type != mapblock || f.instr.size() < 5) break;
        int mode = m.mode;
        if (pickoption(mode, 14) != 0) break;
        setcompmode(f.instr, mode);
        f.rebuildwanted = true;
        break;
    }
    case Act::alt: choosealt(f); break;
    case Act::viewup: f.viewy = std::max(f.viewy - 1, 0); break;
    case Act::viewdown: f.viewy = std::min(f.viewy + 1, maprows - 1); break;
    case Act::viewleft: f.viewx = std::max(f.viewx - 1, 0); break;
    case Act::viewright: f.viewx = std::min(f.viewx + 1, mapcols - 1); break;
    case Act::first:
        // View plus offset can lie off the grid, such as column 0 with offset -3, so the result is
        // checked. After a refusal the selection stays open for another try.
        if (f.mode != firstmode || !setcomplocation(f.instr, f.viewy + f.offy, f.viewx + f.offx)) break;
        f.rebuildwanted = true;
        f.mode = fieldsmode;
        f.showmode = showcurrent;
        break;
    case Act::last:
        if (f.mode != lastmode || !setcompsize(f.instr, f.viewy + f.offy, f.viewx + f.offx)) break;
        f.rebuildwanted = true;
        f.mode = fieldsmode;
        f.showmode = showcurrent;
        break;
    case Act::endselect:
        f.mode = fieldsmode;
        f.showmode = showcurrent;
        f.renderwanted = true;
        break;
    }
    // Reached after a refused action too, since choosers and questions may have drawn over the
    // canvas.
    f.redrawwanted = true;
}

}  // namespace

// Returns 0 on save and 1 on cancel or quit. Edits go into workmap as they are made, so after a 1
// it can already differ from what was passed in.
int subremap(MapEditorState& s, std::string& workmap, const std::string& instr, int ecid) {
    FieldEditor f(s, workmap, instr, ecid);
    for (;;) {
        if (f.rebuildwanted) rebuildworking(f);
        else if (f.renderwanted) render(f);
        if (f.redrawwanted) drawstatic(f);
        // Cleared before input is awaited, so the flags seen on the next pass come from that input
        // alone.
        f.rebuildwanted = f.renderwanted = f.redrawwanted = false;
        drawpass(f);
        waitinput(1);
        if (g.quitflag) return 1;
        const Act a = g.clickgrid ? clickact(f) : keyact(f);
        if (a == Act::save) return 0;
        if (a == Act::cancel) return 1;
        if (a != Act::none) act(f, a);
    }
}

}  // namespace qv
