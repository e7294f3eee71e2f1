/*
 * Runs the list screen for one range of a text table, either to edit its texts or to choose one.
 * tablekind fixes the range, space and way of drawing once at the start; then each turn of the
 * loop in tabletexts redraws if needed, waits for input, has readaction turn it into an Action and
 * carries that out. The list position counts from the kind's first id, so an id is first + top +
 * row throughout. Accepted edits go straight into the caller's table, while the space limit is
 * enforced only on saving.
 */
#include "textedit/tabletexts.h"

#include <algorithm>
#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "text/codec.h"
#include "text/gametext.h"
#include "textedit/edittext.h"
#include "textedit/textdesc.h"
#include "textedit/textpreview.h"
#include "textedit/texttotals.h"

namespace qv {

namespace {

// What the screen takes from the kind of table it shows.
struct TableKind {
    int kind = 0;
    bool edit = false;
    int first = 0, last = -1;   // last no further than the array's end
    int space = 0;
    int digits = 2;             // of the id column
    int drawkind = 0;           // handed to the glyph drawing and the preview
    bool descs = false;         // descriptions instead of the texts
};

// A value as the console lines give a count: "0x" and hex digits without
// leading zeros, a minus sign before it when negative.
std::string consolehex(int v) { return v < 0 ? "-0x" + hexdigits(-v, 1) : "0x" + hexdigits(v, 1); }

// Collects the settings of one kind and cuts its range to the texts really present. An empty table
// gives last -1, which leaves no entries to list.
TableKind tablekind(const TextTable& texts, int kind, int editmode) {
    TableKind t;
    TextKeys k = textkeys(kind);
    t.kind = kind;
    t.edit = editmode != 0;
    t.first = k.first;
    t.last = k.last;
    t.space = textspace(kind);
    t.digits = kind == speechtexts ? 3 : 2;
    t.drawkind = kind == speechtexts ? 1 : 0;
    // Menu texts are shown by description in any case, fight texts only when the setting in g asks
    // for it, speech texts as drawn text.
    t.descs = kind == menutexts || (kind == fighttexts && g.ftextdescs != 0);
    const int upper = int(texts.size()) - 1;
    if (t.last > upper) {
        platform::consoleLine("warning: tabletexts called with incomplete table; maxtext ubound " +
                              consolehex(t.last) + consolehex(upper));
        t.last = upper;
    }
    return t;
}

// List entries count from the kind's first id; the page may start below it.
ListLayout tablelayout() {
    ListLayout l;
    l.rows = 11;
    l.rowy = 72;
    l.rowstep = 16;
    l.handx = 8;
    l.column = {16, 64, 55, 247};
    l.columncolour = g.listcolour;
    placescrollbars(l);
    l.rowarea = {16, 68, 55, 243};
    return l;
}

// An empty range such as first 0x10 and last -1 would give -16, so the count stops at 0.
int entrycount(const TableKind& t) { return std::max(t.last - t.first + 1, 0); }

// Puts id on the page as the table editor opens and jumps: its row of eight
// on top, the hand on it.
void openat(ListPosition& p, const TableKind& t, int id) {
    // Id 0x2D with first 0 gives top 0x28 and hand 5. With first 3, id 5 gives top -3, and the
    // rows in front of the first id stay blank.
    p.top = (id & 0xFF8) - t.first;
    p.hand = id & 7;
}

void drawbutton(int grid, const char* text, int x) {
    fillbox(grid, x, 32, x + 79, 47, g.buttoncolour);
    drawtext(grid, text, x, 36, g.buttontextcolour);
}

// One text on one row: every byte from the first, operands as ovals, cut
// once 18 columns are filled. Control codes are drawn, not obeyed.
void drawtextrow(int grid, const std::string& text, int y, int drawkind) {
    // operands counts the bytes still owed to the last code; they become ovals and are not looked
    // up as codes themselves, whatever their value.
    int column = 0, operands = 0;
    for (unsigned char b : text) {
        // Tested before each byte, so a wide character that begins in column 17 is still drawn
        // whole.
        if (column > 17) break;
        if (operands > 0) {
            drawglyph(grid, g.ovalglyph, 120 + 8 * column, y, g.fieldtextcolour);
            ++column;
            --operands;
        } else {
            column += drawgamechar(grid, b, 120 + 8 * column, y, 1, drawkind);
            operands = ctrlargs(b, drawkind);
        }
    }
}

void drawtable(const TableKind& t, const ListLayout& l, const ListPosition& p, const TextTable& texts, int used) {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    if (t.edit) {
        drawtext(c, "used:", 16, 16, g.paneltextcolour);
        drawtext(c, rightjustified(used, 5), 64, 16, used > t.space ? g.warningcolour : g.paneltextcolour);
        drawglyph(c, 0x2F, 104, 16, g.paneltextcolour);
        drawtext(c, rightjustified(t.space, 5), 112, 16, g.paneltextcolour);
        drawbutton(c, "   Save   ", 16);
        drawbutton(c, "  Cancel  ", 104);
    } else {
        drawbutton(c, "  Cancel  ", 16);
    }
    drawbutton(c, "   Jump   ", 192);
    drawtext(c, "Size", 72, 56, g.paneltextcolour);
    drawlistcolumn(c, l, p, entrycount(t));
    if (!t.descs) fillbox(c, 112, 64, 271, 247, gameshade(0));
    for (int r = 0; r < l.rows; ++r) {
        const int id = t.first + p.top + r;
        // Skips rather than stops, because a page that starts below the first id has its blank
        // rows on top and listed ones after them.
        if (id < t.first || id > t.last || id >= int(texts.size())) continue;
        const std::string& text = texts[size_t(id)];
        const int y = listrowy(l, r);
        std::string shown = hexdigits(id, t.digits);
        // Pads two-digit ids on the left so that they end in the same column as three-digit ones.
        if (shown.size() < 3) shown.insert(0, 3 - shown.size(), ' ');
        drawtext(c, shown, 24, y, g.listtextcolour);
        drawtext(c, rightjustified(int(text.size()), 4), 72, y, g.paneltextcolour);
        if (t.descs)
            drawtext(c, textdesc(id, t.kind), 120, y, g.paneltextcolour);
        else
            drawtextrow(c, text, y, t.drawkind);
    }
    if (t.edit) {
        drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
        drawhelpline(c, " enter:save  esc:cancel  X:preview", 0);
    } else {
        drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
        drawhelpline(c, " esc:cancel  X:preview  tab:jump", 0);
    }
}

enum class Action { none, save, cancel, jump, act, preview };

// The screen's own buttons and keys; the list's moves go to listinput.
Action readaction(const TableKind& t, const ListLayout& l, ListPosition& p, int& row, bool& redraw) {
    // Keys act on the hand's row; a row event from the list replaces this with its own row.
    row = p.hand;
    if (g.quitflag) return Action::cancel;
    if (g.clickgrid != 0) {
        // The same two boxes mean Save and Cancel in edit mode, but Cancel and nothing in select
        // mode, matching the buttons drawtable paints.
        if (clickin(16, 32, 95, 47)) return t.edit ? Action::save : Action::cancel;
        if (clickin(104, 32, 183, 47)) return t.edit ? Action::cancel : Action::none;
        if (clickin(192, 32, 271, 47)) return Action::jump;
    }
    ListInput in = listinput(l, p, entrycount(t));
    if (in.event == ListEvent::scrolled) redraw = true;
    if (in.event == ListEvent::row) {
        row = in.row;
        return Action::act;
    }
    // An event means the list has already used the input, and a click has no key to look at.
    if (in.event != ListEvent::none || g.clickgrid != 0) return Action::none;
    switch (keycode()) {
    case VK_ESCAPE: return Action::cancel;
    // Enter saves in edit mode only; in select mode a text is chosen with Z or by a row event.
    case VK_RETURN: return t.edit ? Action::save : Action::none;
    case 'Z': return Action::act;
    case 'X': return Action::preview;
    case 'J':
    case VK_TAB: return Action::jump;
    default: return Action::none;
    }
}

}  // namespace

int tabletexts(TextTable& texts, int kind, int editmode, int& current) {
    predrawfont();
    const TableKind t = tablekind(texts, kind, editmode);
    const ListLayout l = tablelayout();
    ListPosition p;
    // A current id outside the range is ignored and the list opens at its default position.
    if (current >= t.first && current <= t.last) openat(p, t, current);
    bool changed = false, redraw = true;
    for (;;) {
        if (redraw) {
            drawtable(t, l, p, texts, usedtotal(texts, t.first, t.last));
            redraw = false;
        }
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();

        int row = 0;
        const Action action = readaction(t, l, p, row, redraw);
        // Worked out after readaction, since list input may have moved top. The row can lie
        // outside the range, so listed must hold before texts is indexed.
        const int id = t.first + p.top + row;
        const bool listed = id >= t.first && id <= t.last && id < int(texts.size());
        switch (action) {
        case Action::none: break;
        case Action::save:
            // The single place where the total is held against the space: a table that is too
            // large stays open until it is shortened or cancelled.
            if (usedtotal(texts, t.first, t.last) <= t.space) return 0;
            showok("  Designated  ", "space exceeded", 88, 88, 2);
            break;
        case Action::cancel:
            // Asks only if an edit was accepted, and not when quitting. The edits remain in texts
            // on 1 as well, so a caller who wants the old texts back must hold a copy.
            if (!changed || g.quitflag) return 1;
            if (askyesno("Abandon edits ", "  to texts?   ", 92, 92, 2) == 0) return 1;
            break;
        case Action::jump: {
            int v = 0;
            // An id outside the kind's range is dropped without a message and the page stays where
            // it was.
            if (askvalue(v, 0, 3, 2, 192, 231, 14, 25, 8, 2) == 0 && v >= t.first && v <= t.last) {
                openat(p, t, v);
                redraw = true;
            }
            break;
        }
        case Action::preview:
            if (!listed) break;
            previewtext(std::string(texts[size_t(id)]), t.drawkind, texts, 0);
            redraw = true;
            break;
        case Action::act:
            if (!listed) break;
            if (!t.edit) {
                current = id;
                return 0;
            }
            {
                // The editor works on a copy, so a cancelled edit leaves the table's text as it
                // was. The id is checked against the size once more before writing back, because
                // edittext is handed the table too.
                std::string text = texts[size_t(id)];
                const int used = usedtotal(texts, t.first, t.last);
                if (edittext(text, id, kind, texts, int(text.size()), used, t.space) == 0 &&
                    id < int(texts.size())) {
                    texts[size_t(id)] = text;
                    changed = true;
                }
            }
            redraw = true;
            break;
        }
    }
}

}  // namespace qv
