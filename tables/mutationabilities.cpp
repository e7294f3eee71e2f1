/*
 * Edits the mutation ability list on a copy, shown through a window of nine rows that scrolls over
 * the entries. Each pass draws, waits, and lets readaction turn the input into an action and an
 * entry; the loop then carries the action out. Moves of the hand and scrolling are handled inside
 * readaction, while changes to the list and the write on Save happen in the loop.
 */
#include "tables/mutationabilities.h"

#include <array>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tables/fieldrow.h"
#include "tables/mutations.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace qv {

namespace {

constexpr int pagerows = 9;
// The highest top that still fills the window: 32 entries less 9 rows gives 23. Keeping top within
// 0..lasttop keeps top + row a valid entry.
constexpr int lasttop = mutationentries - pagerows;

int rowy(int row) { return 96 + 16 * row; }

// The result of abilityuses is ignored; uses starts at 0 in case the call leaves it unset.
int ownuses(int ability) {
    int uses = 0;
    abilityuses(ability, uses);
    return uses;
}

// The list being edited with the abilities' own uses beside it.
struct AbilityListEdit {
    // The hand's entry is top + row, and col is 0 for the ability and 1 for the uses. own runs
    // parallel to list.ability and has to be refreshed whenever an ability changes, since the
    // marks and X rely on it.
    MutationAbilityList list;
    std::array<int, mutationentries> own{};
    bool changed = false;
    int top = 0, row = 0, col = 0;
};

void drawabilitylist(const AbilityListEdit& s) {
    int c = g.canvasgrid;
    int shade0 = g.gamecolours[0];
    clearcanvas();
    fillbox(c, 40, 16, 247, 255, g.panelcolour);
    drawfieldbutton(c, "   Save   ", 56, 32);
    drawfieldbutton(c, "  Cancel  ", 152, 32);
    drawfieldlabel(c, "Most to least likely", 56, 56);
    drawfieldlabel(c, "Ability", 128, 72);
    drawfieldlabel(c, "Learn", 196, 72);
    drawfieldlabel(c, "with", 200, 80);
    // A scroll bar appears only where there is something left to scroll to.
    if (s.top > 0) drawscrollbar(c, 56, 80, 119, 87, g.upglyph, 84);
    if (s.top < lasttop) drawscrollbar(c, 56, 236, 119, 243, g.downglyph, 84);
    fillbox(c, 56, 88, 87, 235, g.indexcolour);
    fillbox(c, 88, 88, 119, 235, g.listcolour);
    fillbox(c, 120, 88, 191, 235, shade0);
    for (int j = 0; j < pagerows; ++j) {
        size_t i = size_t(s.top + j);
        int y = rowy(j);
        drawtext(c, rightjustified(int(i), 2), 64, y, g.indextextcolour);
        drawtext(c, hexdigits(s.list.ability[i], 2), 96, y, g.listtextcolour);
        drawabilityname(c, s.list.ability[i], 128, y, 0, 0);
        fillbox(c, 200, y - 2, 231, y + 9, shade0);
        drawgametext(c, usestext(s.list.uses[i]), 208, y);
        // Marks uses that differ from the ability's own; this is only a hint and doesn't stop a
        // save.
        if (s.list.uses[i] != s.own[i]) drawbadmark(c, 224, y);
    }
}

// Drawn on the display in each pass, because the text depends on the column and a sideways move
// doesn't redraw the canvas. X itself works from either column.
void drawabilityhelp(const AbilityListEdit& s) {
    drawhelpline(g.displaygrid, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(g.displaygrid, s.col == 1 ? " enter:save  esc:cancel  X:auto" : " enter:save  esc:cancel", 0);
}

// Whether all 64 bytes of the list lie in the working copy: a list that runs
// past its end (or an image that cannot be read) is not written in part.
bool listfitsimage() { return rominside(long(g.mutateabil), mutationlistbytes); }

enum class Act { none, redraw, choose, uses, autouses, save, cancel };

// What the last input asks for; e is the entry it applies to.
Act readaction(AbilityListEdit& s, int& e) {
    // Keys apply to the hand's entry; a click on a row replaces it below without moving the hand.
    e = s.top + s.row;
    if (g.quitflag) return Act::cancel;
    if (g.clickgrid != 0) {
        int x = g.clickx, y = g.clicky;
        if (clickin(56, 32, 135, 47)) return Act::save;
        if (clickin(152, 32, 231, 47)) return Act::cancel;
        if (clickin(56, 80, 119, 87)) {
            if (s.top > 0) --s.top;
            return Act::redraw;
        }
        if (clickin(56, 236, 119, 243)) {
            if (s.top < lasttop) ++s.top;
            return Act::redraw;
        }
        // The column boxes reach 4 pixels below the last row's band: nothing there.
        int row = -1;
        Act a = Act::none;
        if (x >= 88 && x <= 191 && y >= 88 && y <= 235) {
            row = bandrow(y, 88, 16, pagerows);
            a = Act::choose;
        } else if (x >= 200 && x <= 231 && y >= 92 && y <= 235) {
            row = bandrow(y, 92, 16, pagerows);
            a = Act::uses;
        }
        if (row < 0) return Act::none;
        // Rows count from the top of the window: row 2 with top 5 is entry 7.
        e = s.top + row;
        return a;
    }
    switch (keycode()) {
    case VK_UP:
        // The hand moves inside the window first, and the list scrolls only once it stands on the
        // edge row. A plain move returns none because the hand isn't part of the canvas.
        if (s.row > 0) {
            --s.row;
            return Act::none;
        }
        if (s.top > 0) --s.top;
        return Act::redraw;
    case VK_DOWN:
        if (s.row < pagerows - 1) {
            ++s.row;
            return Act::none;
        }
        if (s.top < lasttop) ++s.top;
        return Act::redraw;
    case VK_LEFT: s.col = 0; return Act::none;
    case VK_RIGHT: s.col = 1; return Act::none;
    case 'Z': return s.col == 0 ? Act::choose : Act::uses;
    case 'X': return Act::autouses;
    case VK_RETURN: return Act::save;
    case VK_ESCAPE: return Act::cancel;
    default: return Act::none;
    }
}

}  // namespace

// Runs until the list is saved or left. Only s is edited, so leaving by Cancel needs no undoing.
int editmutationabilities() {
    predrawfont();
    AbilityListEdit s;
    s.list = readabilitylist();
    for (size_t i = 0; i < size_t(mutationentries); ++i) s.own[i] = ownuses(s.list.ability[i]);

    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawabilitylist(s);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, s.col == 0 ? 112 : 192, rowy(s.row));
        drawabilityhelp(s);
        presentscreen();
        waitinput();

        int e = 0;
        Act a = readaction(s, e);
        size_t i = size_t(e);
        switch (a) {
        // Skips the redraw at the end of the loop; the other actions that don't return reach it,
        // as their dialogs or changes call for a new picture.
        case Act::none: continue;
        case Act::redraw: break;
        case Act::choose: {
            int id = s.list.ability[i];
            // The picker starts from the present ability, and any result but 0 leaves the entry
            // alone. A new ability takes its own uses at once, replacing a number typed before, so
            // own has to be looked up first.
            if (pickability(id, 0) == 0) {
                s.list.ability[i] = id;
                s.own[i] = ownuses(id);
                s.list.uses[i] = s.own[i];
                s.changed = true;
            }
            break;
        }
        case Act::uses: {
            // Turns the entry back into its row on screen, so the prompt sits on the field being
            // edited. The number goes into value first, so a prompt that is left changes nothing.
            int y = rowy(e - s.top), value = 0;
            if (askvalue(value, 2, 2, 2, 200, 231, y - 2, y + 9, 8, 2) == 0) {
                s.list.uses[i] = value;
                s.changed = true;
            }
            break;
        }
        case Act::autouses:
            s.list.uses[i] = s.own[i];
            s.changed = true;
            break;
        case Act::save:
            // Tested before writing so the list goes in whole or not at all. If it doesn't fit,
            // the message is shown and the editor goes on with the edits kept.
            if (listfitsimage()) {
                putromstring(int(g.mutateabil), encodeabilitylist(s.list));
                return 0;
            }
            showok("This list lies", "past the image", 88, 88, 2);
            break;
        case Act::cancel:
            // The question is asked only when there are edits and the window isn't closing.
            if (!s.changed || g.quitflag) return 1;
            if (askyesno("Abandon edits ", "   to list?   ", 92, 88, 2) == 0) return 1;
            break;
        }
        redraw = true;
    }
}

}  // namespace qv
