/*
 * Lets the user choose a small number by its name. pickoption has drawchooser paint the names once
 * on the canvas, then loops over input, drawing only the hand anew on the display. optionhighest
 * limits both the names listed and the values accepted, so it must agree with the name tables in
 * optionname. Names come from those tables, from bytes of the working copy or from the lookups in
 * the shared optionnames object, which have to be assigned before a list is drawn to show more
 * than numbers.
 */
#include "frame/optionchooser.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

// One object, made on the first call and returned by reference, so lookups assigned through it are
// the ones optionname uses.
OptionNames& optionnames() {
    static OptionNames names;
    return names;
}

std::string statletter(int code) {
    switch (code) {
    case 7: return "S";
    case 8: return "D";
    case 9: return "A";
    case 10: return "M";
    default: return "?";
    }
}

std::string daidname(int attribute) { return statletter(rombyte(g.daidpos + attribute)); }

int optionhighest(int kind) {
    // Indexed by kind, with entry 0 never read. Each value is one less than the number of names:
    // kind 2 has 4 for its five stats. Nothing may exceed 7, as the chooser has eight rows.
    static const int highest[16] = {7, 2, 4, 7, 3, 4, 3, 2, 3, 3, 3, 3, 7, 2, 3, 3};
    return kind >= 1 && kind <= 15 ? highest[kind] : 7;
}

namespace {
std::string named(const std::function<std::string(int)>& lookup, int v) {
    // Calling an empty std::function throws, so it is tested first.
    return lookup ? lookup(v) : std::to_string(v);
}

std::string fixed(const char* const* names, int count, int v) {
    return v >= 0 && v < count ? names[v] : "";
}
}  // namespace

std::string optionname(int kind, int v) {
    static const char* const stats[5] = {"None", "S", "A", "M", "SA"};
    static const char* const positions[4] = {"Scr.", "Rel.", "Rnd.", "Abs."};
    static const char* const directions[4] = {"east", "west", "south", "north"};
    static const char* const statletters[4] = {"S", "D", "A", "M"};
    const OptionNames& n = optionnames();
    switch (kind) {
    case 1: return daidname(v);
    case 2: return fixed(stats, 5, v);
    // Values start at 0 but the effect types at 1, so value 0 looks up type 1, and shows "1" when
    // the lookup is not wired.
    case 3: return named(n.screenfxname, v + 1);
    case 4: return fixed(positions, 4, v);
    case 5: return named(n.schemename, v);
    case 6: return named(n.racename, v);
    case 7: return named(n.soundkindname, v);
    // Tested here because named takes only lookups with one argument.
    case 8: return n.vehiclename ? n.vehiclename(v, 0) : std::to_string(v);
    case 9: return fixed(directions, 4, v);
    case 10: return named(n.flowname, v);
    case 11: return named(n.occlusionname, v);
    case 12: return named(n.structtypename, v);
    case 13: return named(n.mapcmdtypename, v);
    case 14: return named(n.mapsubtypename, v);
    case 15: return fixed(statletters, 4, v);
    default: return "?";
    }
}

namespace {
void drawchooser(int kind) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 88, 36, 200, 235, g.panelcolour);
    fillbox(c, 104, 52, 183, 67, g.buttoncolour);
    drawtext(c, "  Cancel  ", 104, 56, g.buttontextcolour);
    fillbox(c, 104, 84, 183, 219, g.listcolour);
    int highest = optionhighest(kind);
    for (int r = 0; r <= highest && r < 8; ++r) drawtext(c, optionname(kind, r), 112, 92 + 16 * r, g.listtextcolour);
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}
}  // namespace

int pickoption(int& value, int kind) {
    const int highest = optionhighest(kind);
    drawchooser(kind);
    int row = 0;
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 96, 92 + 16 * row);
        presentscreen();
        waitinput();
        // A close counts as cancel; quitflag stays set, so the caller can see it too.
        if (g.quitflag) return 1;
        int chosen = -1;
        if (g.clickgrid) {
            if (clickin(104, 52, 183, 67)) return 1;
            // Eight rows of 16, starting 4 above their text: y 88..103 is row 0 and y 215 gives
            // 127 / 16 = 7.
            if (clickin(104, 88, 183, 215)) chosen = (g.clicky - 88) / 16;
        } else {
            switch (keycode()) {
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                // The hand may go down to row 7 for every kind, even past the last name. With kind
                // 7, whose highest is 2, Z on row 5 is ignored and the loop goes on.
                if (row < 7) ++row;
                break;
            case 'Z':
            case VK_RETURN: chosen = row; break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        // A row past the kind's last value chooses nothing.
        if (chosen >= 0 && chosen <= highest) {
            // The only place value is written, so each cancel leaves it as it was.
            value = chosen;
            return 0;
        }
    }
}

}  // namespace qv
