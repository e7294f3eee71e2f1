/*
 * Shows a table of code settings page by page and lets the user change them with keys or mouse.
 * The loop in runcodescreen draws the page when something has changed, waits for input, and passes
 * a chosen field to edit. That detects the item afresh, asks for a value in the way its kind
 * needs, and hands the result to applyitem. Field values are not kept between draws, so the page
 * shows what the bytes hold after an edit, even when the write was refused.
 */
#include "misc/codescreen.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/shopchooser.h"
#include "text/pickers.h"
#include "rooms/roomlist.h"
#include "text/texttables.h"
#include "textedit/tabletexts.h"

namespace qv {

namespace {

// The text line of a row: 80 for row 0, 224 for row 6. The click test in runcodescreen relies on
// the same 24 pixel step.
int rowy(int row) { return 80 + 24 * row; }

bool digitkind(CodeKind k) {
    return k == CodeKind::digit || k == CodeKind::flagpair || k == CodeKind::flagcrystal || k == CodeKind::flagabove;
}

// The question marks take as many characters as the value would, so the field keeps its layout.
std::string fieldtext(CodeKind k, const Detected& d, int value) {
    if (k == CodeKind::decimal) return d.recognised ? rightjustified(value, 3) : "  ?";
    if (digitkind(k)) return d.recognised ? hexdigits(value, 1) : "?";
    return d.recognised ? hexdigits(value, 2) : "??";
}

void drawfield(int grid, int x, int width, const std::string& text, bool recognised, int y) {
    fillbox(grid, x, y - 2, x + width - 1, y + 9, recognised ? g.fieldcolour : g.nafieldcolour);
    drawtext(grid, text, x + 8, y, g.fieldtextcolour);
}

void drawrow(const CodeScreen& s, const CodeBytes& b, int item, int row) {
    int c = g.canvasgrid, y = rowy(row), x = s.valuex;
    const CodeSettingItem& it = (*s.items)[size_t(item)];
    if (it.label2.empty()) {
        drawtext(c, it.label1, 32, y, g.paneltextcolour);
    } else {
        drawtext(c, it.label1, 32, y - 4, g.paneltextcolour);
        drawtext(c, it.label2, 32, y + 4, g.paneltextcolour);
    }
    // Detecting at draw time is what makes an edit show up after the redraw.
    Detected d = detectitem(*s.items, item, b);
    if (it.kind == CodeKind::toggle) {
        fillbox(c, x + 8, y, x + 15, y + 7, d.recognised ? g.togglecolour : g.toggleunknowncolour);
        drawglyph(c, d.recognised && d.v > 0 ? g.onglyph : g.offglyph, x + 8, y, g.togglemarkcolour);
        return;
    }
    drawfield(c, x, codefieldwidth(it.kind), fieldtext(it.kind, d, d.v), d.recognised, y);
    const char* between = it.kind == CodeKind::flagpair      ? " = "
                          : it.kind == CodeKind::flagcrystal ? "=n+"
                          : it.kind == CodeKind::flagabove   ? " > 0~3"
                                                             : nullptr;
    if (between) drawtext(c, between, x + 24, y, g.paneltextcolour);
    if (twofields(it.kind)) drawfield(c, secondfieldx, 24, fieldtext(it.kind, d, d.w), d.recognised, y);
}

void refuse(const char* line2) { showok("  Cannot use  ", line2, 88, 92, 2); }

// A text id chosen from a table of texts: true with id set when it may be used.
bool choosetext(int kind, int& id, int first, int last, const char* refusal) {
    TextTable texts;
    readtexts(texts, kind);
    int current = id;
    if (tabletexts(texts, kind, 0, current) != 0 || g.quitflag) return false;
    // Besides the kind's own range, the id must fit the single operand byte. On refusal or cancel
    // id keeps its old value.
    if (current < first || current > last || current > 255) {
        refuse(refusal);
        return false;
    }
    id = current;
    return true;
}

// The kind's editing: true with value set when it is to be applied.
bool editvalue(const CodeScreen& s, CodeKind kind, int fieldx, int y, const Detected& d, int& value) {
    // Entry starts from 0, not from the present value, and value is set only when the prompt ends
    // with 0.
    auto entry = [&](int mode, int maxlen, int width) {
        int v = 0;
        if (askvalue(v, mode, maxlen, 2, fieldx, fieldx + width - 1, y - 2, y + 9, 8, 2) != 0) return false;
        value = v;
        return true;
    };
    switch (kind) {
    // A further recognised form counts as on, so state 2 also turns to 0.
    case CodeKind::toggle: value = d.v > 0 ? 0 : 1; return true;
    // Three digits can exceed a byte. Without the range test 300 would be masked by applyitem and
    // stored as 44.
    case CodeKind::decimal: return entry(1, 3, 40) && value >= 0 && value <= 255;
    case CodeKind::hexbyte: return entry(0, 2, 32);
    case CodeKind::digit:
    case CodeKind::flagpair:
    case CodeKind::flagcrystal:
    case CodeKind::flagabove: return entry(0, 1, 24);
    case CodeKind::speech:
        value = d.v;
        return choosetext(speechtexts, value, g.stextfirst, g.stextlast, " this speech  ");
    case CodeKind::fighttext:
        value = d.v;
        return choosetext(fighttexts, value, g.ftextfirst, g.ftextlast, "  this text   ");
    case CodeKind::ability: {
        int sel = d.v;
        if (pickability(sel, 0) != 0 || g.quitflag) return false;
        value = sel;
        return true;
    }
    case CodeKind::room: {
        int room = d.v;
        if (roomlist(room, 0) != 0 || g.quitflag) return false;
        // The operand is one byte: a higher room would name another one.
        if (room < 0 || room > 255) {
            refuse("  this room   ");
            return false;
        }
        value = room;
        return true;
    }
    case CodeKind::guild: {
        int shop = 0;
        if (pickshop(shop, 0) != 0 || g.quitflag) return false;
        if (shop < g.guildfirst || shop > g.guildlast) {
            refuse("  this shop   ");
            return false;
        }
        // The operand counts from the first guild: a shop three after guildfirst is stored as 3.
        value = shop - g.guildfirst;
        return true;
    }
    case CodeKind::tile: {
        int tile = 0;
        // The chooser is optional and calling an empty std::function throws, so it is tested
        // first.
        if (!s.choosetile || !s.choosetile(tile) || g.quitflag) return false;
        value = tile;
        return true;
    }
    }
    return false;
}

void edit(const CodeScreen& s, CodeBytes& b, int page, int row, int field) {
    // Page 1, row 2 is item 9. The last page may have fewer than seven items, and its empty rows
    // are ignored here.
    int item = 7 * page + row;
    if (item >= int(s.items->size())) return;
    const CodeSettingItem& it = (*s.items)[size_t(item)];
    if (field == 2 && !twofields(it.kind)) return;
    // Unrecognised code stops the edit before any value is asked for.
    Detected d = detectitem(*s.items, item, b);
    if (!d.recognised) {
        showunrecognisedcode();
        return;
    }
    int value = 0;
    int fieldx = field == 2 ? secondfieldx : s.valuex;
    if (editvalue(s, it.kind, fieldx, rowy(row), d, value)) applyitem(*s.items, item, value, field, b);
}

}  // namespace

void showunrecognisedcode() { showok(" Unrecognised ", " code in ROM  ", 88, 92, 2); }

// Each width is 8 pixels a character plus an 8 pixel margin on both sides: three characters give
// 40, one gives 24, two give 32.
int codefieldwidth(CodeKind kind) {
    if (kind == CodeKind::decimal) return 40;
    if (digitkind(kind)) return 24;
    return 32;
}

// Rounds up, so 7 items make one page and 8 make two; an empty table has 0 pages.
int codepages(const CodeScreen& s) { return (int(s.items->size()) + 6) / 7; }

void drawcodepage(const CodeScreen& s, const CodeBytes& b, int page) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 16, 271, 255, g.panelcolour);
    fillbox(c, 32, 32, 111, 47, g.buttoncolour);
    drawtext(c, "   Exit   ", 32, 36, g.buttontextcolour);
    drawtext(c, "Page " + std::to_string(page + 1), 120, 56, g.paneltextcolour);
    // The arrows appear only where there is a page to turn to. Their boxes must stay the same as
    // the click boxes in runcodescreen.
    if (page > 0) drawscrollbar(c, 104, 56, 111, 63, g.leftglyph, 104);
    if (page < codepages(s) - 1) drawscrollbar(c, 176, 56, 183, 63, g.rightglyph, 176);
    for (int r = 0; r < 7; ++r)
        if (7 * page + r < int(s.items->size())) drawrow(s, b, 7 * page + r, r);
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:exit  X:prev page  C:next page", 0);
}

int runcodescreen(const CodeScreen& s, CodeBytes& b) {
    int page = 0, row = 0, field = 1;
    int pages = codepages(s);
    bool redraw = true;
    // Tells whether the row under the hand has a second field; an empty row has none.
    auto hasfield2 = [&] {
        int item = 7 * page + row;
        return s.secondfield && item < int(s.items->size()) && twofields((*s.items)[size_t(item)].kind);
    };
    for (;;) {
        // Moving the hand needs no redraw of the page, as the hand is drawn on the display grid
        // after the canvas has been put there.
        if (redraw) {
            drawcodepage(s, b, page);
            redraw = false;
        }
        // Done on every pass, since a move, a page turn or the Right key may have left field at 2
        // on a row with one field.
        if (!hasfield2()) field = 1;
        canvastodisplay();
        drawhand(g.displaygrid, (field == 2 ? secondfieldx : s.valuex) - 8, rowy(row));
        presentscreen();
        waitinput();
        if (g.quitflag) return 0;
        // A turn past either end is ignored. The row is kept, even if it is empty on the new page.
        auto turn = [&](int by) {
            if (page + by < 0 || page + by >= pages) return;
            page += by;
            redraw = true;
        };
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(32, 32, 111, 47)) return 0;
            if (clickin(104, 56, 111, 63)) turn(-1);
            else if (clickin(176, 56, 183, 63)) turn(1);
            else if (y >= 72 && y <= 255 && x >= s.valuex && x <= 271) {
                // Rows are bands of 24 pixels from y 72. A click at 130 gives row 2 with rest 10,
                // inside that row's box from 126 to 137.
                int r = (y - 72) / 24, rest = (y - 72) % 24;
                int f = s.secondfield && x >= secondfieldx ? 2 : 1;
                int column = f == 2 ? secondfieldx : s.valuex;
                // Rest 6 to 17 is the height of the field box, and 40 is the widest field. The
                // test on r is needed because y 240 to 255 would give row 7.
                if (r <= 6 && rest >= 6 && rest <= 17 && x - column < 40) {
                    // A click edits its own row and leaves the hand where it was.
                    edit(s, b, page, r, f);
                    redraw = true;
                }
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 0;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < 6) ++row;
                break;
            case 'X':
            case VK_PRIOR: turn(-1); break;
            case 'C':
            case VK_NEXT: turn(1); break;
            case VK_LEFT:
                if (s.secondfield) field = 1;
                else turn(-1);
                break;
            case VK_RIGHT:
                if (s.secondfield) field = 2;
                else turn(1);
                break;
            case 'Z':
            case VK_RETURN:
                edit(s, b, page, row, field);
                redraw = true;
                break;
            default: break;
            }
        }
        // A quit raised in a dialog during edit ends the loop here, before another page is drawn.
        if (g.quitflag) return 0;
    }
}

}  // namespace qv
