/*
 * Shows an attack sequence as rows, one byte a row, and lets the user change it. The bytes and a
 * parallel string of row types travel together in a SeqEditView; the type decides which labels and
 * value fields a row has, where the hand points and which operation a click or key starts. editseq
 * turns input into an action, the action into an operation code, and gives that to seqoperate,
 * which asks its questions through the callbacks of rowasks. After a structural change the row
 * numbers must be rebuilt before the next drawing.
 */
#include "graphics/seqeditor.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listedit.h"
#include "frame/optionchooser.h"
#include "frame/packer.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/atkposeditor.h"
#include "graphics/attacktiles.h"
#include "graphics/screenfx.h"
#include "graphics/seqops.h"
#include "graphics/seqpreview.h"
#include "graphics/sequences.h"

namespace qv {

namespace {

constexpr int editrows = 11;

int rowy(int r) { return 68 + 16 * r; }

// A value field of a row: its box's x and width, and where its text starts in it.
struct SeqField {
    // A width of 0 means that the row has no such field; the click test in editseq relies on it.
    int x = 0, width = 0, offset = 0;
};
struct SeqRowFields {
    SeqField first, second;
};

// The one place that fixes where the fields lie. Drawing, entry boxes, hand and mouse hits all
// take their positions from here, so a field moved here moves for all of them.
SeqRowFields seqrowfields(int type) {
    switch (type) {
    case seqact: return {{144, 32, 8}, {240, 32, 8}};
    case seqscreen: return {{160, 32, 0}, {200, 64, 0}};
    case seqtscenea: return {{160, 32, 0}, {240, 32, 8}};
    case seqtsceneb: return {{192, 40, 8}, {}};
    case seqpos: return {{192, 32, 8}, {}};
    case seqqtile: return {{176, 32, 8}, {}};
    default: return {};
    }
}

// Fields count from 1, and any number other than 2 gives the first.
SeqField fieldof(int type, int field) {
    SeqRowFields f = seqrowfields(type);
    return field == 2 ? f.second : f.first;
}

// The questions, entries and choosers of the operations on the row at y.
SeqAsk rowasks(int type, int y) {
    // The lambdas that need the row capture type and y by value, so they stay valid after this
    // function returns.
    SeqAsk ask;
    ask.yesno = [type, y](const std::string& line1, const std::string& line2, int x1, int x2, int fill) {
        // Fill 1 or 2 names the field the question is about; its box is painted over in the entry
        // colour before asking. With other values the row stays as drawn.
        if (fill == 1 || fill == 2) {
            SeqField f = fieldof(type, fill);
            fillbox(g.canvasgrid, f.x, y - 2, f.x + f.width - 1, y + 9, g.entrycolour);
        }
        return askyesno(line1, line2, x1, x2, 3);
    };
    ask.number = [type, y](int& value, int field, int digits) {
        // The number is typed in the box of the field itself, with the same edges that drawfield
        // uses.
        SeqField f = fieldof(type, field);
        return askvalue(value, 1, digits, 3, f.x, f.x + f.width - 1, y - 2, y + 9, 8, 2);
    };
    ask.option = [](int& value, int kind) { return pickoption(value, kind); };
    ask.position = [](int& position, int mode) { return editatkpos(position, 1, mode); };
    ask.tilecell = [](int& cell) { return pickqtile(cell); };
    return ask;
}

void drawlabel(int grid, const std::string& text, int x, int y) {
    // Glyphs are 8 wide and the box leaves a margin around them: "Act 1" at x 48 has 5 characters
    // and fills 46..89.
    fillbox(grid, x - 2, y - 2, x + 8 * int(text.size()) + 1, y + 9, g.notecolour);
    drawtext(grid, text, x, y, g.notetextcolour);
}

void drawfield(int grid, const SeqField& f, const std::string& text, int y) {
    fillbox(grid, f.x, y - 2, f.x + f.width - 1, y + 9, g.fieldcolour);
    drawtext(grid, text, f.x + f.offset, y, g.fieldtextcolour);
}

void drawrow(int grid, const SeqEditView& v, int i, int y) {
    int type = imagebyte(v.types, i), b = imagebyte(v.bytes, i);
    // A row without an entry in numbers shows 0 instead of reading past the vector.
    int number = i < int(v.numbers.size()) ? v.numbers[size_t(i)] : 0;
    SeqRowFields f = seqrowfields(type);
    switch (type) {
    case seqend:
        drawlabel(grid, "Act" + rightjustified(number, 2), 48, y);
        drawtext(grid, "END", 96, y, g.paneltextcolour);
        break;
    case seqact:
        drawlabel(grid, "Act" + rightjustified(number, 2), 48, y);
        drawtext(grid, "Loops", 96, y, g.paneltextcolour);
        // One byte holds both values, loops in the high half and scenes less one in the low half:
        // 0x23 shows 2 loops and 4 scenes.
        drawfield(grid, f.first, rightjustified(b >> 4, 2), y);
        drawtext(grid, "Scenes", 184, y, g.paneltextcolour);
        drawfield(grid, f.second, rightjustified((b & 15) + 1, 2), y);
        break;
    case seqscreen:
    case seqtscenea:
        drawlabel(grid, "Scene" + rightjustified(number, 2), 56, y);
        drawtext(grid, "Type", 120, y, g.paneltextcolour);
        drawfield(grid, f.first, seqkindname(b), y);
        if (type == seqscreen) {
            drawfield(grid, f.second, screenfxname(b), y);
        } else {
            drawtext(grid, "Dur.", 200, y, g.paneltextcolour);
            // The duration is the low six bits, 0..63; the top two are masked off, so 0xC5 shows
            // 5.
            drawfield(grid, f.second, rightjustified(b & 0x3F, 2), y);
        }
        break;
    case seqtsceneb:
        drawtext(grid, "Subtiles", 120, y, g.paneltextcolour);
        drawfield(grid, f.first, rightjustified(b, 3), y);
        break;
    case seqpos:
        drawlabel(grid, "Subtile" + rightjustified(number, 3), 64, y);
        drawtext(grid, "Pos.", 152, y, g.paneltextcolour);
        drawfield(grid, f.first, hexdigits(b, 2), y);
        break;
    case seqqtile:
        drawtext(grid, "ID", 152, y, g.paneltextcolour);
        drawfield(grid, f.first, hexdigits(b, 2), y);
        drawatktile(grid, b, 232, y);
        break;
    default: break;
    }
}

int currentlength(const SeqEditView& v) { return int(v.bytes.size()); }
// The table's size with the sequence's old length replaced by its present one: used 500, origlen
// 20 and 24 bytes now give 504.
int tablesize(const SeqEditView& v) { return v.used - v.origlen + currentlength(v); }

void drawhelp(int cursortype) {
    int grid = g.displaygrid;
    drawhelpline(grid, " arrows:move  LMB:select", 2);
    drawhelpline(grid, " enter:save  esc:cancel  tab:preview", 1);
    std::string keys = " ";
    // A range test, so it depends on the order of the type constants, with the editable ones lying
    // from seqact to seqqtile.
    if (cursortype >= seqact && cursortype <= seqqtile) keys += "Z:edit  ";
    if (cursortype == seqend || cursortype == seqact || cursortype == seqscreen || cursortype == seqtscenea ||
        cursortype == seqpos)
        keys += "X:insert  ";
    if (cursortype == seqact || cursortype == seqscreen || cursortype == seqtscenea || cursortype == seqpos)
        keys += "C:delete  ";
    drawhelpline(grid, keys, 0);
}

// Where the hand points: at the chosen field's text, or left of END.
int handx(int type, int column) {
    if (type == seqend) return 136;
    SeqField field = fieldof(type, column == 1 ? 2 : 1);
    // These offsets repeat those in seqrowfields and must change with them. For the second field
    // of a seqact row the hand goes to 240 + 8 - 16 = 232.
    int offset = (type == seqscreen || (type == seqtscenea && column == 0)) ? 0 : 8;
    return field.x + offset - 16;
}

}  // namespace

// Derives parents and numbers from the types alone. It has to run whenever types gains or loses
// rows, or the labels in drawrow would show old numbers.
void renumberseq(SeqEditView& view) { seqparents(view.types, view.parents, view.numbers); }

void drawseqeditor(const SeqEditView& v) {
    int grid = g.canvasgrid;
    int length = currentlength(v), tot = tablesize(v);
    clearcanvas();
    fillbox(grid, 8, 8, 279, 255, g.panelcolour);
    drawtext(grid, "current:", 16, 16, g.paneltextcolour);
    drawtext(grid, rightjustified(length, 3), 88, 16, g.paneltextcolour);
    drawtext(grid, "total:", 128, 16, g.paneltextcolour);
    drawtext(grid, rightjustified(tot, 3), 184, 16, tot > v.total ? g.warningcolour : g.paneltextcolour);
    drawglyph(grid, '/', 208, 16, g.paneltextcolour);
    drawtext(grid, std::to_string(v.total), 216, 16, g.paneltextcolour);
    static const char* const buttons[3] = {"   Save   ", "  Cancel  ", " Preview  "};
    static const int textx[3] = {16, 104, 196};
    for (int k = 0; k < 3; ++k) {
        // Buttons are 80 wide at a step of 88: 16..95, 104..183 and 192..271. The click code in
        // editseq divides by the same 88, so the gap after a button counts as part of it.
        fillbox(grid, 16 + 88 * k, 32, 95 + 88 * k, 47, g.buttoncolour);
        drawtext(grid, buttons[k], textx[k], 36, g.buttontextcolour);
    }
    if (v.top > 0) drawscrollbar(grid, 16, 56, 39, 63, g.upglyph, 24);
    if (v.top + editrows < length) drawscrollbar(grid, 16, 240, 39, 247, g.downglyph, 24);
    fillbox(grid, 16, 64, 39, 239, g.listcolour);
    for (int r = 0; r < editrows && v.top + r < length; ++r) {
        int i = v.top + r, y = rowy(r);
        std::string index = std::to_string(i);
        // Aligns one and two digits to end before x 36: index 7 starts at 28 and 42 at 20. Three
        // digits need the room from 16 on.
        drawtext(grid, index, index.size() >= 3 ? 16 : 36 - 8 * int(index.size()), y, g.listtextcolour);
        drawrow(grid, v, i, y);
    }
}

// Works on copies in v and writes bytes and types back together on save, so the two strings stay
// in step and a cancel leaves both arguments alone.
int editseq(std::string& bytes, std::string& types, int origlen, int used, int total) {
    SeqEditView v;
    v.bytes = bytes;
    v.types = types;
    v.origlen = origlen;
    v.used = used;
    v.total = total;
    renumberseq(v);
    drawseqeditor(v);
    for (;;) {
        canvastodisplay();
        int last = currentlength(v) - 1;
        // A cursor below the last byte borrows that byte's type for the help line and the hand's
        // x. An empty sequence gives -1, and no hand is drawn.
        int cursorbyte = v.top + v.row < last ? v.top + v.row : last;
        int cursortype = cursorbyte >= 0 ? imagebyte(v.types, cursorbyte) : -1;
        // These rows have no second field. Left at column 1, the hand would be placed from an
        // empty SeqField at x = -8, and Z would ask for field 2.
        if (cursortype == seqend || cursortype == seqtsceneb || cursortype == seqpos || cursortype == seqqtile)
            v.column = 0;
        drawhelp(cursortype);
        if (cursortype >= 0) drawhand(g.displaygrid, handx(cursortype, v.column), rowy(v.row));
        presentscreen();
        waitinput(1);

        enum { none, save, cancel, preview, up, down, field1, field2, popup, insert, remove } action = none;
        // Starts as the cursor's row; a click replaces it for this pass without moving the cursor.
        int r = v.row;
        if (g.quitflag) {
            action = cancel;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (y >= 32 && y < 48 && x >= 16) {
                // An x of 280 or more gives k = 3 or higher and starts nothing.
                int k = (x - 16) / 88;
                if (k == 0) action = save;
                else if (k == 1) action = cancel;
                else if (k == 2) action = preview;
            } else if (x >= 16 && x <= 39 && y >= 56 && y < 64) {
                action = up;
            } else if (x >= 16 && x <= 39 && y >= 240 && y < 248) {
                action = down;
            } else if (y >= 64 && y < 240) {
                // The rows span y 64..239, so r stays within 0..10, matching editrows.
                r = (y - 64) / 16;
                SeqRowFields f = seqrowfields(imagebyte(v.types, v.top + r));
                auto inside = [x](const SeqField& field) {
                    return field.width > 0 && x >= field.x && x < field.x + field.width;
                };
                if (inside(f.first)) action = field1;
                else if (inside(f.second)) action = field2;
                else if (x >= 16 && x <= 39) action = popup;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: action = cancel; break;
            case VK_RETURN: action = save; break;
            case VK_TAB: action = preview; break;
            case VK_UP:
                // The cursor moves within the window first; at its edge the key scrolls the list
                // instead.
                if (v.row > 0) --v.row;
                else action = up;
                break;
            case VK_DOWN:
                if (v.row < editrows - 1) ++v.row;
                else action = down;
                break;
            case VK_LEFT: v.column = 0; break;
            case VK_RIGHT: v.column = 1; break;
            case 'Z': action = v.column == 1 ? field2 : field1; break;
            case 'X': action = insert; break;
            case 'C': action = remove; break;
            default: break;
            }
        }

        // A row past the last byte starts nothing.
        int i = v.top + r;
        bool onbyte = i >= 0 && i <= last;
        int type = onbyte ? imagebyte(v.types, i) : -1;
        int op = seqnoop;
        switch (action) {
        // Moving the cursor changes nothing on the canvas, so the pass ends without a redraw and
        // the loop puts the hand in its new place.
        case none: continue;
        case save:
            // Refusing the question breaks out of the switch with op still seqnoop, so the editor
            // is redrawn over the dialog and goes on.
            if (tablesize(v) > v.total && askyesno(" Total space  ", "exceeded - OK?", 92, 88, 3) != 0) break;
            bytes = v.bytes;
            types = v.types;
            return 0;
        case cancel: return 1;
        // Plays the copies as edited so far, saved or not.
        case preview: previewseq(v.bytes, v.types); break;
        case up:
            if (v.top > 0) --v.top;
            break;
        case down:
            if (v.top + editrows < currentlength(v)) ++v.top;
            break;
        case field1: op = seqfieldop(type, 1); break;
        case field2: op = seqfieldop(type, 2); break;
        // The codes 3 and 4 are the popup's answers for insert and delete, so the X and C keys
        // lead to the same operations as the popup.
        case insert: op = seqpopupop(type, 3); break;
        case remove: op = seqpopupop(type, 4); break;
        case popup:
            if (onbyte) op = seqpopupop(type, editpopup(40, rowy(r), 3));
            break;
        }
        // The conditions run in order: seqoperate is called for a real row and operation, and
        // renumbering follows if it returns 0 and the operation is structural. Other edits leave
        // the numbers valid.
        if (onbyte && op != seqnoop && seqoperate(op, v.bytes, v.types, i, rowasks(type, rowy(r))) == 0 &&
            seqstructural(op))
            renumberseq(v);
        // Reached after each action that did not leave the loop, since a dialog, chooser or
        // preview may have drawn over the canvas.
        drawseqeditor(v);
    }
}

}  // namespace qv
