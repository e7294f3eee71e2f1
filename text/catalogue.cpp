/*
 * Offers the control types in six lists, lets the user pick one and builds the bytes a new code
 * starts with. A type is an index into the table in entry(), which supplies both the shown pattern
 * and the default bytes; the lists in controlgroup() and the numbers tested in pickcontrol() use
 * the same index, so all three must change together. pickcontrol() has drawcatalogue() paint the
 * canvas, copies it to the display, adds the hand and waits for input, until a choice or a cancel
 * ends the loop.
 */
#include "text/catalogue.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "text/vocabulary.h"

namespace qv {

namespace {
// Stand-ins in the default elements for the values taken at the call.
enum : int { sfhi = -1, sflo = -2, shop = -3 };

struct Entry {
    const char* pattern;
    std::vector<int> bytes;
};

const Entry& entry(int type) {
    static const Entry unknown{"(\?\?\?)", {}};
    static const Entry entries[] = {
        {"(\?\?\?)", {}},
        {"(plain)", {0x80}},
        {"00", {0x00}},
        {"01 0x xx", {0x01, 0x0F, 0x02}},
        {"01 00 xx", {0x01, sfhi, sflo}},
        {"01 04 xx", {0x01, 0x04, shop}},
        {"01 05 xx", {0x01, 0x05, 0x00}},
        {"01 06 FF", {0x01, 0x06, 0xFF}},
        {"01 07 xx", {0x01, 0x07, 0x00}},
        {"01 08 xx", {0x01, 0x08, 0x00}},
        {"01 09 xx", {0x01, 0x09, sflo}},
        {"01 0A xx", {0x01, 0x0A, 0x00}},
        {"01 nB xx", {0x01, 0x0B, 0x40}},
        {"01 0C xx", {0x01, 0x0C, 0x40}},
        {"01 0D xx", {0x01, 0x0D, 0x00}},
        {"01 nE xx", {0x01, 0x0E, 0x00}},
        {"01 FE xx", {0x01, 0xFE, 0x00}},
        {"01 0F xx", {0x01, 0x0F, 0x00}},
        {"02 0x xx", {0x02, 0x0F, 0x02}},
        {"02 00 xx", {0x02, sfhi, sflo}},
        {"02 04 xx", {0x02, 0x04, shop}},
        {"02 05 xx", {0x02, 0x05, 0x00}},
        {"02 06 FF", {0x02, 0x06, 0xFF}},
        {"02 07 xx", {0x02, 0x07, 0x00}},
        {"02 08 xx", {0x02, 0x08, 0x00}},
        {"02 09 xx", {0x02, 0x09, sflo}},
        {"02 0A xx", {0x02, 0x0A, 0x00}},
        {"02 nB xx", {0x02, 0x0B, 0x40}},
        {"02 0C xx", {0x02, 0x0C, 0x40}},
        {"02 0D xx", {0x02, 0x0D, 0x00}},
        {"02 nE xy", {0x02, 0x0E, 0x00}},
        {"02 FE xy", {0x02, 0xFE, 0x00}},
        {"02 0F xx", {0x02, 0x0F, 0x00}},
        {"04", {0x04}},
        {"0A", {0x0A}},
        {"0C", {0x0C}},
        {"0D", {0x0D}},
        {"11 nx xx", {0x11, 0x00, 0x00}},
        {"11 0n xy", {0x11, 0x00, 0x00}},
        {"11 1n xx", {0x11, 0x1F, 0x00}},
        {"11 23 xx", {0x11, 0x23, 0x00}},
        {"11 30 xy", {0x11, 0x30, 0x00}},
        {"11 31 xy", {0x11, 0x31, 0x01}},
        {"12 0x xx", {0x12, sfhi, sflo}},
        {"13", {0x13}},
        {"14", {0x14}},
        {"15", {0x15}},
        {"16 xx", {0x16, 0x20}},
        {"19 xx", {0x19, 0x00}},
        {"1A", {0x1A}},
        {"20 xx", {0x20, 0xF0}},
        {"21 0n xx", {0x21, 0x00, 0xF0}},
        {"22 0x", {0x22, 0x00}},
        {"23 0x", {0x23, 0x00}},
        {"24", {0x24}},
        {"25 0x", {0x25, 0x00}},
        {"26 0x", {0x26, 0x00}},
        {"27 0x", {0x27, 0x00}},
        {"28 0x", {0x28, 0x00}},
        {"29 0x", {0x29, 0x00}},
        {"2A 0x", {0x2A, 0x00}},
        {"2B 0x", {0x2B, 0x00}},
        {"2C 0x", {0x2C, 0x00}},
        {"2D", {0x2D}},
        {"2E", {0x2E}},
        {"2F", {0x2F}},
        {"30", {0x30}},
        {"31", {0x31}},
        {"32 0x", {0x32, 0x00}},
        {"33", {0x33}},
        {"34", {0x34}},
        {"35 0n xx", {0x35, 0x00, 0xE0}},
        {"36 0x", {0x36, 0x00}},
        {"37", {0x37}},
        {"38 00", {0x38, 0x00}},
        {"39", {0x39}},
        {"3A 00", {0x3A, 0x00}},
        {"3B", {0x3B}},
        {"3C 0x", {0x3C, 0x00}},
    };
    // Catches a row added or dropped without its count. It can't catch a changed order, which
    // would shift the numbers that the groups and pickcontrol() rely on.
    static_assert(sizeof entries / sizeof entries[0] == controltypecount);
    return type >= 0 && type < controltypecount ? entries[type] : unknown;
}

constexpr int rows = 12;
// Text sits 4 pixels below the top of its 16-pixel row: row 0 at 60, row 11 at 236. Twelve rows
// fill the list box, 56 to 247, exactly.
int rowy(int r) { return 60 + 16 * r; }

// The rectangles here are repeated as click areas in pickcontrol(), so moving a button or bar
// means changing both. The hand isn't drawn here, since it goes on the display copy and can move
// without a repaint.
void drawcatalogue(int group, int top) {
    const int c = g.canvasgrid;
    const std::vector<int>& types = controlgroup(group);
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    fillbox(c, 16, 16, 95, 31, g.buttoncolour);
    drawtext(c, "  Cancel  ", 16, 20, g.buttontextcolour);
    drawtext(c, controlgrouplabel(group), 136, 40, g.paneltextcolour);
    fillbox(c, 112, 40, 119, 47, g.buttoncolour);
    drawglyph(c, g.leftglyph, 112, 40, g.buttontextcolour);
    fillbox(c, 240, 40, 247, 47, g.buttoncolour);
    drawglyph(c, g.rightglyph, 240, 40, g.buttontextcolour);
    fillbox(c, 16, 56, 87, 247, g.listcolour);
    fillbox(c, 88, 56, 271, 247, g.infocolour);
    drawline(c, 88, 56, 88, 247, g.panelcolour);
    if (top > 0) {
        drawscrollbar(c, 16, 48, 87, 55, g.upglyph, 48);
    }
    // Shown while types remain below the last row. With the 21 menu text types the bar disappears
    // at top 9, where rows 0 to 11 show entries 9 to 20.
    if (top + rows < int(types.size())) {
        drawscrollbar(c, 16, 248, 87, 255, g.downglyph, 48);
    }
    for (int r = 0; r < rows && top + r < int(types.size()); ++r) {
        int type = types[size_t(top + r)];
        drawtext(c, controlpattern(type), 20, rowy(r), g.listtextcolour);
        drawtext(c, controltypedesc(type, 1), 96, rowy(r), g.infotextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}
}  // namespace

std::string controlgrouplabel(int group) {
    static const char* const labels[controlgroupcount] = {"  Speech   ", " Menu text ", "Fight text ",
                                                          "Speech (01)", "Speech (02)", "Speech (11)"};
    return group >= 0 && group < controlgroupcount ? labels[group] : "";
}

const std::vector<int>& controlgroup(int group) {
    // A type may stand in several groups, as 2 and 36 do. Types 3, 18 and 37 in the first group
    // aren't insertable themselves: they lead to the last three groups.
    static const std::vector<int> groups[controlgroupcount] = {
        {2, 3, 18, 33, 35, 36, 37, 43, 44, 45, 46, 47, 48, 49},
        {2, 34, 36, 50, 51, 52, 53, 54, 56, 57, 58, 59, 60, 61, 62, 69, 70, 71, 72, 73, 78},
        {2, 36, 55, 56, 63, 64, 65, 66, 67, 68, 74, 75, 76, 77},
        {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
        {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
        {38, 39, 40, 41, 42},
    };
    static const std::vector<int> none;
    return group >= 0 && group < controlgroupcount ? groups[group] : none;
}

std::string controlpattern(int type) { return entry(type).pattern; }

std::string controldefault(int type) {
    std::string out;
    for (int b : entry(type).bytes) {
        switch (b) {
        case sfhi: b = (g.stextfirst >> 8) & 0xFF; break;
        case sflo: b = g.stextfirst & 0xFF; break;
        case shop: b = g.shopfirst & 0xFF; break;
        default: break;
        }
        out += char(b);
    }
    return out;
}

int pickcontrol(int& type, int textkind) {
    // row is the hand's place on the screen, 0 to 11, and top the first entry shown; their sum is
    // the entry pointed at.
    int group = textkind == 0 ? 1 : 0, top = 0, row = 0;
    bool redraw = true;
    auto opengroup = [&](int g2) {
        group = g2;
        top = 0;
        row = 0;
        redraw = true;
    };
    for (;;) {
        const std::vector<int>& types = controlgroup(group);
        const int count = int(types.size());
        // The canvas is repainted only when the group or top changes. A move of the hand alone
        // needs just a fresh copy of the canvas, which also wipes the old hand.
        if (redraw) {
            drawcatalogue(group, top);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 4, rowy(row));
        presentscreen();
        waitinput();

        enum { none, up, down, previous, next, choose, leave } action = none;
        // A click chooses its own row without moving the hand; the keys choose the hand's row.
        int target = row;
        // Tested before clicks and keys, so quitting counts as a cancel and leaves type unchanged.
        if (g.quitflag) {
            action = leave;
        } else if (g.clickgrid) {
            if (clickin(16, 16, 95, 31)) {
                action = leave;
            } else if (clickin(16, 48, 87, 55)) {
                action = up;
            } else if (clickin(16, 248, 87, 255)) {
                action = down;
            } else if (clickin(112, 40, 119, 47)) {
                action = previous;
            } else if (clickin(240, 40, 247, 47)) {
                action = next;
            } else if (clickin(16, 56, 271, 247)) {
                // The click area keeps this within 0 to 11: a click at y 100 gives 44 / 16, row 2.
                target = (g.clicky - 56) / 16;
                action = choose;
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                // The hand moves within the screen first; the list scrolls only once the hand is
                // at its edge.
                if (row > 0)
                    --row;
                else
                    action = up;
                break;
            case VK_DOWN:
                if (row < rows - 1)
                    ++row;
                else
                    action = down;
                break;
            case VK_LEFT: action = previous; break;
            case VK_RIGHT: action = next; break;
            case 'Z':
            case VK_RETURN: action = choose; break;
            case VK_ESCAPE: action = leave; break;
            default: break;
            }
        }

        switch (action) {
        case none: break;
        case up:
            if (top > 0) {
                --top;
                redraw = true;
            }
            break;
        case down:
            if (top + rows < count) {
                ++top;
                redraw = true;
            }
            break;
        // Adding the count before subtracting keeps the left side of % from going negative: from
        // group 0 this gives 5 % 6, the last group.
        case previous: opengroup((group + controlgroupcount - 1) % controlgroupcount); break;
        case next: opengroup((group + 1) % controlgroupcount); break;
        case choose: {
            // The hand and clicks can reach rows below a short list, such as the five entries of
            // the last group; choosing there does nothing.
            if (top + target >= count) break;
            int chosen = types[size_t(top + target)];
            // These three open a list of their forms instead of returning. Escape there cancels
            // the whole screen; Left and Right are the way back to another group.
            if (chosen == 3)
                opengroup(3);
            else if (chosen == 18)
                opengroup(4);
            else if (chosen == 37)
                opengroup(5);
            else {
                type = chosen;
                return 0;
            }
            break;
        }
        case leave: return 1;
        }
    }
}

}  // namespace qv
