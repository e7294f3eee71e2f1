#include "textedit/typingeditor.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listedit.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "rooms/roomrecords.h"
#include "text/catalogue.h"
#include "text/codec.h"
#include "text/gametext.h"
#include "textedit/eventeditor.h"
#include "textedit/pickchar.h"
#include "textedit/typingconfig.h"
#include "textedit/typinglayout.h"

namespace qv {

namespace {

// What lives for one call of the editor besides the layout state.
struct Editor {
    TypingLayout lay;    // the working text, the cursor, the view and the layout settings
    int editnew = 0;
    int lastcode = 0;    // the byte most recently typed or picked
    int controltype = 0; // the type most recently chosen in the catalogue
    TextTable* texts = nullptr;
};

void drawstatic() {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 16, 271, 239, g.panelcolour);
    fillbox(c, 32, 32, 111, 47, g.buttoncolour);
    drawtext(c, "   Back   ", 32, 36, g.buttontextcolour);
    fillbox(c, 128, 32, 207, 47, g.buttoncolour);
    drawtext(c, "  Config  ", 128, 36, g.buttontextcolour);
    fillbox(c, 0, 256, 287, 287, g.helplinecolour);
    drawtext(c, " type text with keyboard", 0, 256, g.helplinetextcolour);
    drawtext(c, " arrows:move  LMB:select  tab:config", 0, 264, g.helplinetextcolour);
    drawtext(c, " esc:back  enter:newline  backspace", 0, 272, g.helplinetextcolour);
    drawtext(c, " insert:add byte  ctrl:add control", 0, 280, g.helplinetextcolour);
}

void draw(Editor& e) {
    drawstatic();
    drawtypingfield(g.canvasgrid, e.lay, *e.texts);
}

int lastbyte(const Editor& e) { return int(e.lay.text.size()) - 1; }

void insertat(Editor& e, const std::string& s) {
    e.lay.text.insert(size_t(e.lay.stringplace), s);
    e.lay.stringplace += int(s.size());
}

// The row of the cursor's cell in the last layout pass.
int cursorrow(Editor& e) {
    int col = 0, row = 0;
    stringplacecell(e.lay, col, row);
    return row;
}

int cursorcol(Editor& e) {
    int col = 0, row = 0;
    stringplacecell(e.lay, col, row);
    return col;
}

void moveto(Editor& e, int row, int col) { e.lay.stringplace = cellbyte(e.lay, row, col); }

// Typing, Enter, Insert, Ctrl and Backspace move the cursor without moving
// the view: it can end on the row below the field, past the rows the last
// pass reached (where its cell would read as row 0, column 0) or on the line
// above the field. The view then follows it one line at a time, as the
// cursor keys move it. True when the view moved and the field must be laid
// out again.
bool followcursor(Editor& e) {
    TypingLayout& l = e.lay;
    const int sp = l.stringplace;
    if (sp < 0 || size_t(sp) >= l.bytelines.size()) return false;
    const int row = l.bytelines[size_t(sp)];
    bool below = row >= typingrows;
    if (row == 0 && l.bytecols[size_t(sp)] == 0) {
        // A byte the pass did not reach lies after a byte it placed further on.
        int j = sp - 1;
        while (j >= 0 && l.bytelines[size_t(j)] == 0 && l.bytecols[size_t(j)] == 0) --j;
        below = j >= 0 && l.bytelines[size_t(j)] >= 0;
    }
    if (below && !l.endvisible) {
        ++l.anchorline;
        return true;
    }
    if (row < 0 && l.anchorline > 0) {
        --l.anchorline;
        return true;
    }
    return false;
}

void scrollup(Editor& e) {
    if (e.lay.anchorline <= 0) return;
    if (cursorrow(e) >= 8) moveto(e, 7, cursorcol(e));
    --e.lay.anchorline;
}

void scrolldown(Editor& e) {
    if (e.lay.endvisible) return;
    if (cursorrow(e) <= 0) moveto(e, 1, cursorcol(e));
    ++e.lay.anchorline;
}

void config(Editor& e) {
    TypingSettings s;
    s.width = e.lay.width;
    s.wrap = e.lay.wrap;
    s.inset = e.lay.inset;
    s.dteframes = e.lay.dteframes;
    s.controlframes = e.lay.controlframes;
    s.editnew = e.editnew;
    if (typingconfig(s, e.lay.id, e.lay.kind, *e.texts) == 0) return;
    e.lay.width = s.width;
    e.lay.wrap = s.wrap;
    e.lay.inset = s.inset;
    e.lay.dteframes = s.dteframes;
    e.lay.controlframes = s.controlframes;
    e.editnew = s.editnew;
    // The next pass lays the text out again from its first line.
    e.lay.anchorline = 0;
    e.lay.stringplace = 0;
}

void addcontrol(Editor& e) {
    if (pickcontrol(e.controltype, e.lay.drawkind) != 0) return;
    insertat(e, controldefault(e.controltype));
    if (!e.editnew) return;
    // The event editor opens on the whole text; the cursor stays where it
    // is and the next draw brings it back inside a text that became shorter.
    std::vector<std::string> rooms;
    loadrooms(rooms);
    editevent(e.lay.text, e.lay.drawkind, 1, *e.texts, -1, rooms, std::string(), 0);
    // A text with no closing END can lose every byte there; it is then edited
    // as the bare closing byte, as on entry, so the cursor has a byte to stand on.
    if (e.lay.text.empty()) e.lay.text = std::string(1, '\0');
}

// The way out: the dual-tile compression is offered when it saves bytes.
// While the window closes nothing is asked, and the answer counts as No.
void back(Editor& e, std::string& text) {
    std::string packed = e.lay.text;
    applydte(packed);
    if (packed.size() < e.lay.text.size() && !g.quitflag && askyesno("  Apply DTE?  ", "", 88, 88, 4) == 0)
        e.lay.text = packed;
    text = e.lay.text;
}

// One key; true when it leaves the editor.
bool key(Editor& e) {
    TypingLayout& l = e.lay;
    switch (keycode()) {
    case VK_ESCAPE: return true;
    case VK_TAB: config(e); return false;
    case VK_RETURN: insertat(e, std::string(1, '\x0D')); return false;
    case VK_BACK:
        if (l.stringplace > 0) {
            deletebyte(l.text, l.stringplace - 1);
            --l.stringplace;
        }
        return false;
    case VK_DELETE:
        if (l.stringplace < lastbyte(e)) deletebyte(l.text, l.stringplace);
        return false;
    case VK_INSERT:
        if (pickchar(e.lastcode, e.lay.drawkind) == 0) insertat(e, std::string(1, char(e.lastcode)));
        return false;
    case VK_CONTROL: addcontrol(e); return false;
    case VK_UP: {
        const int row = cursorrow(e);
        moveto(e, row - 1, cursorcol(e));
        if (row - 1 < 0 && l.anchorline > 0) --l.anchorline;
        return false;
    }
    case VK_DOWN: {
        const int row = cursorrow(e);
        moveto(e, row + 1, cursorcol(e));
        if (row + 1 > 8 && !l.endvisible) ++l.anchorline;
        return false;
    }
    case VK_LEFT:
        if (l.stringplace > 0) {
            --l.stringplace;
            if (cursorrow(e) < 0 && l.anchorline > 0) --l.anchorline;
        }
        return false;
    case VK_RIGHT:
        if (l.stringplace < lastbyte(e)) {
            ++l.stringplace;
            if (cursorrow(e) >= 9 && !l.endvisible) ++l.anchorline;
        }
        return false;
    case VK_HOME: moveto(e, cursorrow(e), 0); return false;
    case VK_END: moveto(e, cursorrow(e), 26); return false;
    default: break;
    }
    const int ch = typedchar();
    if (ch < 0) return false;
    if (!g.typenames) platform::consoleLine("warning: enacting type cmd but #typenames is off");
    // A key the key table does not map inserts nothing: the end code 0x00
    // in the middle of a text would cut it short for the game.
    int code = 0;
    if (typedgamecode(ch, code) == 0) {
        e.lastcode = code;
        insertat(e, std::string(1, char(code)));
    }
    return false;
}

// One click; true when it leaves the editor.
bool click(Editor& e) {
    if (clickin(32, 32, 111, 47)) return true;
    if (clickin(128, 32, 207, 47)) {
        config(e);
    } else if (clickin(32, 64, 255, 71)) {
        scrollup(e);
    } else if (clickin(32, 218, 255, 225)) {
        scrolldown(e);
    } else if (clickin(32, 72, 255, 217)) {
        // The bottom two pixel rows of the field lie below the last row's
        // cells: they choose on row 8, never on the hidden row under it.
        const int row = std::min((g.clicky - 72) / 16, 8);
        moveto(e, row, (g.clickx - 36) / 8);
    }
    return false;
}

}  // namespace

int edittexttype(std::string& text, int id, int kind, TextTable& texts) {
    Editor e;
    e.texts = &texts;
    // A text with no bytes at all is edited as the bare closing byte.
    starttypinglayout(e.lay, text, id, kind);
    predrawfont();
    for (;;) {
        draw(e);
        if (followcursor(e)) continue;
        canvastodisplay();
        drawtypingcursor(g.displaygrid, e.lay);
        presentscreen();
        waitinput();
        bool leave = g.quitflag || (g.clickgrid ? click(e) : key(e));
        if (e.lay.stringplace > lastbyte(e)) e.lay.stringplace = lastbyte(e);
        if (leave) {
            back(e, text);
            return 0;
        }
    }
}

}  // namespace qv
