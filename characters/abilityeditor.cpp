/*
 * Shows one ability on a screen of eleven rows with info boxes and lets a row be edited through
 * its own dialog or entry field. On a rebuild the ability is read into a Shown, the canvas is
 * drawn from it, and the next edit starts from those same values. editrow hands a copy to the
 * dialog, writes the result once success is reported, and says whether to rebuild. Accepted edits
 * are thus written one at a time, and leaving the screen takes none of them back.
 */
#include "characters/abilityeditor.h"

#include <array>
#include <string>
#include <vector>

#include "characters/abilflags.h"
#include "characters/abilgraphics.h"
#include "characters/abilities.h"
#include "characters/abilsound.h"
#include "characters/fieldchooser.h"
#include "characters/fieldroutines.h"
#include "characters/meaningfield.h"
#include "characters/nameentry.h"
#include "characters/xymeanings.h"
#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "text/gametext.h"

namespace qv {

namespace {

// Row numbers tie together the labels, rowy, the click test in editabils and the cases of editrow;
// a new row must be added in all of them.
constexpr int lastrow = 10;
int rowy(int row) { return 56 + 16 * row; }

// The origins of the X and Y info boxes' contents.
constexpr int meaningx = 168, xmeaningy = 136, ymeaningy = 168;

// What a rebuild reads of one ability.
struct Shown {
    std::vector<int> record = std::vector<int>(abilrecordsize, 0);
    int uses = 0;
    int price = 0;
    int found = 0, address = 0, position = 0;   // the field routine
    int xcode = 0, ycode = 0;
};

Shown readshown(int id) {
    Shown s;
    readabil(id, s.record);
    abilityuses(id, s.uses);
    lookupprice(id, s.price);
    // fieldroutine must run before xymeanings, which takes its found and address along with the
    // record.
    fieldroutine(id, s.found, s.address, s.position);
    xymeanings(s.record, s.found, s.address, s.xcode, s.ycode);
    return s;
}

const char* const labels[lastrow + 1] = {"Name", "Uses", "Flags", "Type", "", "Price", "X", "Y", "GFX", "SFX", "Field"};

// A value box of the default size with hex digits in it.
void drawfield(int row, const std::string& text) {
    int y = rowy(row);
    fillbox(g.canvasgrid, 72, y - 2, 103, y + 9, g.fieldcolour);
    drawtext(g.canvasgrid, text, 80, y, g.fieldtextcolour);
}

void drawinfobox(int x1, int y1, int x2, int y2, int lx1, int ly, int colour) {
    drawline(g.canvasgrid, lx1, ly, 159, ly, g.dividercolour);
    fillbox(g.canvasgrid, x1, y1, x2, y2, colour);
}

void drawabilscreen(int id, const Shown& s) {
    int c = g.canvasgrid;
    int shade0 = g.gamecolours.empty() ? 0 : g.gamecolours[0];
    const std::vector<int>& r = s.record;
    clearcanvas();
    fillbox(c, 8, 32, 279, 239, g.panelcolour);
    drawtext(c, hexdigits(id, 2), 24, 40, g.paneltextcolour);
    // The arrows follow the same limits as stepid, 0 and g.abilmax inclusive.
    drawstepbox(c, 44, 40, id > 0, g.leftglyph);
    drawstepbox(c, 60, 40, id < g.abilmax, g.rightglyph);
    fillbox(c, 160, 40, 263, 55, g.buttoncolour);
    drawtext(c, "Exit", 196, 44, g.buttontextcolour);

    for (int row = 0; row <= lastrow; ++row) drawtext(c, labels[row], 24, rowy(row), g.paneltextcolour);
    drawtext(c, "Alt. ", 24, 116, g.paneltextcolour);
    drawtext(c, " uses", 24, 124, g.paneltextcolour);

    fillbox(c, 72, 46, 143, 65, shade0);
    drawabilityname(c, id, 80, 56, 0, 0);
    fillbox(c, 72, rowy(1) - 2, 103, rowy(1) + 9, shade0);
    drawgametext(c, usestext(s.uses), 80, rowy(1));
    fillbox(c, 72, 84, 143, 99, g.buttoncolour);
    drawtext(c, "Edit", 92, 88, g.buttontextcolour);
    drawfield(3, hexdigits(r[2], 2));
    fillbox(c, 72, 118, 103, 129, shade0);
    // Record byte 3 is raw, so it goes through signeduses first: 0xFE is shown as the text for -2.
    drawgametext(c, usestext(signeduses(r[3])), 80, 120);
    // The price stays 0 for an unpriced id, so the choice between number and "n/a" depends on the
    // id and not on the price.
    bool priced = haspricebytes(id);
    fillbox(c, 72, 134, 135, 145, priced ? g.fieldcolour : g.nafieldcolour);
    drawtext(c, priced ? std::to_string(s.price) : "n/a", 80, 136, g.fieldtextcolour);
    drawfield(6, hexdigits(r[4], 2));
    drawfield(7, hexdigits(r[5], 2));
    drawfield(8, hexdigits(r[6], 2));
    // Bit 7 is left out because it belongs to the flags row, so 0x92 shows as 12.
    drawfield(9, hexdigits(r[7] & 0x7F, 2));
    fillbox(c, 72, 214, 119, 225, s.found ? g.fieldcolour : g.nafieldcolour);
    drawtext(c, s.found ? hexdigits(s.address, 4) : "n/a", 80, 216, g.fieldtextcolour);

    // The info boxes on the right, each tied to its row by a line.
    drawinfobox(160, 62, 263, 97, 144, 91, g.infocolour);
    std::array<std::string, 4> summary = abilsummary(r);
    for (int i = 0; i < 4; ++i) drawtext(c, summary[size_t(i)], 168, 64 + 8 * i, g.infotextcolour);
    drawinfobox(160, 102, 263, 121, 104, 107, g.infocolour);
    std::string type1, type2;
    abiltypename(r[2], type1, type2);
    drawtext(c, type1, 168, 104, g.infotextcolour);
    drawtext(c, type2, 168, 112, g.infotextcolour);
    drawinfobox(160, 134, 263, 161, 104, 155, g.infocolour);
    drawmeaning(s.xcode, r[4], r[4], meaningx, xmeaningy);
    drawinfobox(160, 166, 263, 193, 104, 171, g.infocolour);
    // Y's meaning takes X's byte r[4] as well as its own, and editrow passes it to editmeaning in
    // the same way.
    drawmeaning(s.ycode, r[5], r[4], meaningx, ymeaningy);
    drawinfobox(160, 214, 263, 225, 120, 219, s.found ? g.infocolour : g.nafieldcolour);
    if (s.found) drawtext(c, usableinfield(r) ? fieldcmdname(s.address) : "(unusable)", 168, 216, g.infotextcolour);

    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

// A uses count typed in its box: "-" stores FE, a number its low 8 bits.
bool askuses(int offset, int y1) {
    int v = 0;
    if (askvalue(v, 2, 2, 2, 72, 103, y1, y1 + 11, 8, 2) != 0) return false;
    writerombyte(offset, v & 0xFF);
    return true;
}

// Opens the row's entry; true when the screen must be rebuilt.
bool editrow(int id, int row, const Shown& s) {
    // Dialogs that draw over the canvas return true even when cancelled, because the screen must
    // be drawn again; a uses or price entry that is cancelled returns false.
    const int rec = int(abilrecordpos(id)), name = int(abilnamepos(id));
    const std::vector<int>& r = s.record;
    switch (row) {
    case 0: {
        std::string entered;
        // The cut to 7 characters protects the uses byte, which follows at name + 7.
        if (entername(entered, abilnamelength, 0) == 0) putromstring(name, entered.substr(0, abilnamelength));
        return true;
    }
    case 1: return askuses(name + 7, 70);
    case 2: {
        // b7 starts as the whole byte and the dialog changes its bit 7 at most, so writing it back
        // whole keeps the bits of the SFX row.
        int b0 = r[0], b1 = r[1], b7 = r[7];
        if (editabilflags(b0, b1, b7, id) == 0) {
            writerombyte(rec, b0);
            writerombyte(rec + 1, b1);
            writerombyte(rec + 7, b7);
        }
        return true;
    }
    case 3: {
        int type = r[2];
        if (pickabiltype(type) == 0) writerombyte(rec + 2, type);
        return true;
    }
    case 4: return askuses(rec + 3, 118);
    case 5: {
        int price = 0;
        // The id is tested first, so no entry opens for an ability without a price; 4500 typed
        // here is written as the bytes 0x00, 0x45, 0x00.
        if (!haspricebytes(id) || askvalue(price, 1, 6, 2, 72, 135, 134, 145, 8, 2) != 0) return false;
        std::array<int, 3> b = pricebcd(price);
        writerombytes(int(itempricepos(id)), {b[0], b[1], b[2]});
        return true;
    }
    case 6:
    case 7: {
        int k = row == 6 ? 4 : 5, v = r[size_t(k)];
        if (editmeaning(row == 6 ? s.xcode : s.ycode, v, r[4], id, meaningx, row == 6 ? xmeaningy : ymeaningy,
                        rowy(row)))
            writerombyte(rec + k, v);
        return true;
    }
    case 8: {
        int b6 = r[6];
        if (editabilgfx(b6, id) == 0) writerombyte(rec + 6, b6);
        return true;
    }
    case 9: {
        // The group-target bit stays as it was; bits 6-0 come from the sound editor.
        int b7 = r[7];
        // A stored 0x85 with 0x12 from the editor becomes 0x80 | 0x12 = 0x92.
        if (editabilsfx(b7, id) == 0) writerombyte(rec + 7, (r[7] & 0x80) | (b7 & 0x7F));
        return true;
    }
    case 10: {
        if (!s.found) return false;
        int address = s.address;
        if (pickfieldcmd(address) == 0) setfieldroutine(id, address);
        return true;
    }
    default: return false;
    }
}

// One id back or on; false (nothing happens) past either end.
bool stepid(int& id, int step) {
    if (id + step < 0 || id + step > g.abilmax) return false;
    id += step;
    return true;
}

}  // namespace

// id is the caller's variable, so it holds the ability last shown when the screen is left.
void editabils(int& id) {
    int row = 0;
    bool rebuild = true;
    Shown shown;
    for (;;) {
        if (rebuild) {
            showworking();
            // All values are read anew, since an edit of one byte can alter what other rows show:
            // the flags change the summary, and the record feeds the X and Y meanings.
            shown = readshown(id);
            drawabilscreen(id, shown);
            rebuild = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 64, rowy(row));
        presentscreen();
        waitinput();

        if (g.quitflag) return;
        int choose = -1;
        if (g.clickgrid) {
            int y = g.clicky;
            if (clickin(160, 40, 263, 55)) return;
            if (clickin(44, 40, 51, 47)) {
                rebuild = stepid(id, -1);
            } else if (clickin(60, 40, 67, 47)) {
                rebuild = stepid(id, 1);
            } else if (clickin(72, 0, 143, g.logicalheight - 1)) {
                // Rows are 16 pixels high and start 4 above rowy: y = 110 gives q = 3 with rest
                // 10.
                int q = (y - 52) / 16, rest = (y - 52) - 16 * q;
                // The name box reaches up to y 46, above row 0's band. Since division rounds
                // towards zero, y = 48 gives q = 0 with rest -4, which the second test accepts as
                // row 0.
                if (rest >= 0 && rest <= 15 && q >= 0 && q <= lastrow) choose = q;
                else if (q == 0 && rest >= -6 && rest <= -1) choose = 0;
            } else if (clickin(160, 62, 263, 97)) {
                // A click on an info box opens the row it is tied to; the hand stays where it was.
                choose = 2;
            } else if (clickin(160, 102, 263, 121)) {
                choose = 3;
            } else if (clickin(160, 134, 263, 161)) {
                choose = 6;
            } else if (clickin(160, 166, 263, 193)) {
                choose = 7;
            } else if (clickin(160, 214, 263, 225)) {
                choose = 10;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return;
            case VK_LEFT: rebuild = stepid(id, -1); break;
            case VK_RIGHT: rebuild = stepid(id, 1); break;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < lastrow) ++row;
                break;
            case 'Z':
            case VK_RETURN: choose = row; break;
            default: break;
            }
        }
        if (choose >= 0 && editrow(id, choose, shown)) rebuild = true;
        // The window may have been closed inside an entry, so the flag is tested again before a
        // rebuild.
        if (g.quitflag) return;
    }
}

}  // namespace qv
