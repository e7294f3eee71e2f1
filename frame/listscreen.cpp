/*
 * Keeps a page of rows and a hand over a list of count entries. The state is the caller's
 * ListPosition: top moves by scrolling, hand by the arrow keys, and the two add up to the entry
 * pointed at. canscrollup and canscrolldown decide both which bars are drawn and whether a scroll
 * takes effect, so picture and behaviour agree. listinput changes the position and returns an
 * event, but draws nothing.
 */
#include "frame/listscreen.h"

#include <algorithm>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"

namespace qv {

void placescrollbars(ListLayout& l, int x2) {
    l.up = {l.column.x1, l.column.y1 - 8, x2, l.column.y1 - 1};
    l.down = {l.column.x1, l.column.y2 + 1, x2, l.column.y2 + 8};
    // Centres a glyph 8 wide: a column from 16 to 47 gives 64 / 2 - 4 = 28.
    l.upglyphx = l.downglyphx = (l.column.x1 + x2 + 1) / 2 - 4;
}

void placescrollbars(ListLayout& l) { placescrollbars(l, l.column.x2); }

bool canscrollup(const ListPosition& p) { return p.top > 0; }

// With 30 entries and 12 rows top stops at 18; a list no longer than a page cannot scroll down.
bool canscrolldown(const ListPosition& p, const ListLayout& l, int count) { return p.top + l.rows < count; }

bool scrollup(ListPosition& p) {
    if (!canscrollup(p)) return false;
    --p.top;
    return true;
}

bool scrolldown(ListPosition& p, const ListLayout& l, int count) {
    if (!canscrolldown(p, l, count)) return false;
    ++p.top;
    return true;
}

void drawlistcolumn(int grid, const ListLayout& l, const ListPosition& p, int count) {
    fillbox(grid, l.column.x1, l.column.y1, l.column.x2, l.column.y2, l.columncolour);
    if (canscrollup(p)) drawscrollbar(grid, l.up.x1, l.up.y1, l.up.x2, l.up.y2, g.upglyph, l.upglyphx);
    if (canscrolldown(p, l, count))
        drawscrollbar(grid, l.down.x1, l.down.y1, l.down.x2, l.down.y2, g.downglyph, l.downglyphx);
}

void drawlisthand(int grid, const ListLayout& l, const ListPosition& p) {
    drawhand(grid, l.handx, listrowy(l, p.hand));
}

ListInput listinput(const ListLayout& l, ListPosition& p, int count) {
    ListInput in;
    if (g.clickgrid != 0) {
        int x = g.clickx, y = g.clicky;
        if (l.up.holds(x, y)) {
            scrollup(p);
            in.event = ListEvent::scrolled;
        } else if (l.down.holds(x, y)) {
            scrolldown(p, l, count);
            in.event = ListEvent::scrolled;
        } else if (l.rowarea.holds(x, y)) {
            int r = (y - l.rowarea.y1) / l.rowstep;
            // The row area may reach below the last row; a click there leaves the event at none.
            if (r >= 0 && r < l.rows) {
                in.event = ListEvent::row;
                in.row = r;
            }
        }
        return in;
    }
    switch (keycode()) {
    case VK_UP:
        if (p.hand > 0) {
            --p.hand;
            in.event = ListEvent::moved;
        } else if (scrollup(p)) {
            in.event = ListEvent::scrolled;
        } else {
            in.event = ListEvent::moved;   // at the top: nothing to do
        }
        break;
    case VK_DOWN:
        if (p.hand < l.rows - 1) {
            ++p.hand;
            in.event = ListEvent::moved;
        } else if (scrolldown(p, l, count)) {
            in.event = ListEvent::scrolled;
        } else {
            // Reported as moved although nothing changed, because none would hand the key back to
            // the screen as not the list's.
            in.event = ListEvent::moved;
        }
        break;
    default:
        break;
    }
    return in;
}

// e has to be an existing entry, 0..count - 1, as it is not clamped. With 30 entries, 12 rows and
// top 0, entry 20 gives top 18 and hand 2, while entry 15 gives top 15 and hand 0.
void bringintoview(ListPosition& p, const ListLayout& l, int e, int count) {
    if (e - p.top >= 0 && e - p.top < l.rows) {
        // already on the page
    } else if (count - 1 - e < l.rows) {
        p.top = std::max(0, count - l.rows);
    } else {
        p.top = e;
    }
    p.hand = e - p.top;
}

}  // namespace qv
