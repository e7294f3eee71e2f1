/*
 * Runs two nested screens over the effect table: a list of definitions and, for a selected one, an
 * editor of its bytes. Each screen loops over the same steps: draw the canvas, copy it to the
 * display, add the hand, wait, then act on a click or key. The list hands the editor a copy of one
 * definition together with the table's size, and stores the copy back when the editor returns 0. A
 * table over its space may exist while editing, but the list does not return 0 with it.
 */
#include "graphics/screenfxlist.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listedit.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"

namespace qv {

namespace {
constexpr int defrows = 6;
constexpr int screenfxkind = 3;   // the option chooser's effect types

// The cast keeps bytes from 0x80 up positive where char is signed: 0x90 would otherwise come out
// as -112.
int byteof(const std::string& s, size_t i) { return static_cast<unsigned char>(s[i]); }

void drawfxlist(const std::vector<std::string>& defs, int top, int used, int total) {
    int c = g.canvasgrid;
    drawpackedlisthead(used, total);
    drawpackedlistids(top, 15);
    for (int k = 0; k < packedlistrows; ++k) {
        int id = top + k, y = 56 + 16 * k;
        if (id > 15 || size_t(id) >= defs.size()) continue;
        const std::string& d = defs[size_t(id)];
        drawtext(c, std::to_string(d.size()), 88, y, g.paneltextcolour);
        // Counts the bytes before the closing 0x00. For 01 02 03 00 the row shows size 4, then
        // "fade" and "quake", and the dots glyph stands for the third effect.
        size_t effects = d.find('\0');
        if (effects == std::string::npos) effects = d.size();
        if (effects > 0) drawtext(c, screenfxname(byteof(d, 0)), 112, y, g.paneltextcolour);
        if (effects > 1) drawtext(c, screenfxname(byteof(d, 1)), 184, y, g.paneltextcolour);
        if (effects > 2) drawglyph(c, g.dotsglyph, 256, y, g.paneltextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel", 0);
}

// Where the definition's closing 0x00 lies (its length when it has none).
size_t closing(const std::string& def) {
    size_t z = def.find('\0');
    return z == std::string::npos ? def.size() : z;
}

void drawfxdef(const std::string& def, int top, int tot, int total) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 56, 32, 231, 231, g.panelcolour);
    drawtext(c, "current:", 72, 48, g.paneltextcolour);
    drawtext(c, rightjustified(int(def.size()), 3), 144, 48, g.paneltextcolour);
    drawtext(c, "total:", 72, 64, g.paneltextcolour);
    drawtext(c, rightjustified(tot, 3), 144, 64, tot > total ? g.warningcolour : g.paneltextcolour);
    drawglyph(c, '/', 168, 64, g.paneltextcolour);
    drawtext(c, std::to_string(total), 176, 64, g.paneltextcolour);
    fillbox(c, 72, 80, 135, 95, g.buttoncolour);
    fillbox(c, 152, 80, 215, 95, g.buttoncolour);
    drawtext(c, "  Save  ", 72, 84, g.buttontextcolour);
    drawtext(c, " Cancel ", 152, 84, g.buttontextcolour);
    fillbox(c, 72, 112, 103, 215, g.listcolour);
    if (top > 0) {
        drawscrollbar(c, 72, 104, 103, 111, g.upglyph, 84);
    }
    // With 8 bytes and 6 rows the down bar shows for top 0 and 1 and is gone at top 2, where the
    // last byte is in view. The scrolling in editscreendef uses the same test, so bar and movement
    // agree.
    if (top + defrows < int(def.size())) {
        drawscrollbar(c, 72, 216, 103, 223, g.downglyph, 84);
    }
    for (int k = 0; k < defrows; ++k) {
        size_t i = size_t(top + k);
        if (i >= def.size()) break;
        int y = 120 + 16 * k, b = byteof(def, i);
        drawtext(c, hexdigits(b, 2), 80, y, g.listtextcolour);
        if (b == 0) drawtext(c, "END", 112, y, g.paneltextcolour);
        else drawtext(c, screenfxname(b), 152, y, g.paneltextcolour);
    }
    drawhelpline(c, " arrows:move  LMB:select", 2);
    drawhelpline(c, " enter:save  esc:cancel", 1);
    drawhelpline(c, " Z:edit  X:insert  C:delete", 0);
}

// An effect type from the option chooser: 1..8, or -1 when cancelled.
int pickeffect(int current) {
    // The chooser counts entries from 0 and effect types start at 1: type 3 goes in as entry 2 and
    // comes back as 3. A current type outside 1..8 starts at the first entry.
    int entry = current >= 1 && current <= 8 ? current - 1 : 0;
    if (pickoption(entry, screenfxkind) != 0) return -1;
    return entry + 1;
}

enum class DefAction { None, Edit, Insert, Delete };
}  // namespace

// Edits a private copy, and def is assigned on save alone, so each way out with 1 leaves it as it
// was. The cursor is top + row and may stand below the last byte; the tests before each action
// make such a position do nothing.
int editscreendef(ScreenEffectList& def, int origlen, int used, int total) {
    std::string copy = def;
    int top = 0, row = 0;
    for (;;) {
        // The table's size with this definition's old length exchanged for the present one: used
        // 100, origlen 4 and a copy of 6 bytes give 102.
        int tot = used - origlen + int(copy.size());
        drawfxdef(copy, top, tot, total);
        canvastodisplay();
        drawhand(g.displaygrid, 64, 120 + 16 * row);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        DefAction act = DefAction::None;
        bool save = false;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (y >= 80 && y < 96 && x >= 72 && x < 136) save = true;
            else if (y >= 80 && y < 96 && x >= 152 && x <= 215) return 1;
            else if (x >= 72 && x <= 103 && y >= 104 && y < 112) {
                if (top > 0) --top;
            } else if (x >= 72 && x <= 103 && y >= 216 && y < 224) {
                if (top + defrows < int(copy.size())) ++top;
            } else if (x >= 56 && x <= 231 && y >= 116 && y <= 215 && (y - 116) / 16 < defrows) {
                // Rows are 16 high and begin 4 above their text, so y 116..131 is row 0. The
                // division test drops y 212..215, which would give row 6.
                row = (y - 116) / 16;
                size_t i = size_t(top + row);
                // A click on an effect asks what to do with it; on the closing 0x00 an insert is
                // the one action possible, so it starts without the popup.
                if (i < closing(copy)) {
                    int choice = editpopup(104, 120 + 16 * row, 3);
                    act = choice == 2 ? DefAction::Edit : choice == 3 ? DefAction::Insert
                                                        : choice == 4 ? DefAction::Delete
                                                                      : DefAction::None;
                } else {
                    act = DefAction::Insert;
                }
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 1;
            case VK_RETURN: save = true; break;
            case VK_UP:
                if (row > 0) --row;
                else if (top > 0) --top;
                break;
            case VK_DOWN:
                if (row < defrows - 1) ++row;
                else if (top + defrows < int(copy.size())) ++top;
                break;
            case 'Z': act = DefAction::Edit; break;
            case 'X': act = DefAction::Insert; break;
            case 'C': act = DefAction::Delete; break;
            default: break;
            }
        }
        if (save) {
            // Going over the space is allowed here after a question, so that one definition can
            // grow before another is shortened. An answer other than 0 goes back to editing.
            if (tot > total && askyesno(" Total space  ", "exceeded - OK?", 92, 88, 3) != 0) continue;
            def = copy;
            return 0;
        }
        size_t i = size_t(top + row);
        // The closing 0x00 can be neither edited nor deleted; an insert goes
        // before it at the latest.
        switch (act) {
        case DefAction::Edit:
            if (i < closing(copy)) {
                int type = pickeffect(byteof(copy, i));
                if (type > 0) copy[i] = char(type);
            }
            break;
        case DefAction::Insert:
            // The first test keeps the index inside the string, so rows past the end, and an empty
            // definition, take no insert. At i == closing(copy) the new effect lands before the
            // 0x00 and the definition stays closed.
            if (i < copy.size() && i <= closing(copy)) {
                int type = pickeffect(1);
                if (type > 0) insertbyte(copy, type, int(i));
            }
            break;
        case DefAction::Delete:
            if (i < closing(copy)) deletebyte(copy, int(i));
            break;
        case DefAction::None: break;
        }
    }
}

// Accepted definitions go straight into defs and a later cancel does not take them back, so the
// caller may pack defs only after a 0.
int editscreenfxlist(std::vector<std::string>& defs) {
    // The rows index up to element 15, so a shorter vector is filled up with empty strings first.
    if (defs.size() < 16) defs.resize(16);
    int top = 1, row = 0;
    bool changed = false;
    const int total = screenfxtotal();
    for (;;) {
        int used = screenfxused(defs);
        drawfxlist(defs, top, used, total);
        canvastodisplay();
        drawhand(g.displaygrid, 16, 56 + 16 * row);
        presentscreen();
        waitinput();
        int selrow = row;   // a click selects its row without moving the cursor
        PackedListInput action = packedlistinput(row, selrow);
        if (action == PackedListInput::Up && top > 1) --top;
        // Scrolling stops once definition 15 is on the last row; top starts at 1 and never goes
        // below it, as element 0 is no definition.
        if (action == PackedListInput::Down && top + packedlistrows <= 15) ++top;
        if (action == PackedListInput::Cancel) {
            // Without changes, or when quitting, there is nothing to ask. The flag is read again
            // after the question because quitting may happen during it.
            if (g.quitflag || !changed) return 1;
            if (askyesno("Abandon screen", "  FX edits?   ", 88, 92, 2) == 0 || g.quitflag) return 1;
            continue;
        }
        if (action == PackedListInput::Save) {
            // The editor may have let the table grow too large, so the size is checked again here,
            // this time with no way to override it.
            if (used > total) {
                showok("  Designated  ", "space exceeded", 88, 88, 2);
                continue;
            }
            return 0;
        }
        if (action == PackedListInput::Select) {
            size_t id = size_t(top + selrow);
            if (id > 15) continue;
            ScreenEffectList def = defs[id];
            // The origlen passed is this definition's share of used, which is what makes the
            // editor's total come out right. The flag changed is set by a save even if the bytes
            // are the same.
            if (editscreendef(def, int(defs[id].size()), used, total) == 0) {
                defs[id] = def;
                changed = true;
            }
            if (g.quitflag) return 1;
        }
    }
}

}  // namespace qv
