/*
 * Gives the table choosers a common column layout, a starting page and one answer to which entry
 * was acted on, whether by key or by click.
 */
#include "tables/chooserlist.h"

#include "frame/values.h"

namespace qv {

ListLayout indexcolumnlayout(ListBox column, int rows, ListBox rowarea) {
    ListLayout l;
    l.rows = rows;
    l.rowy = column.y1 + 8;
    l.rowstep = 16;
    l.handx = column.x1 - 8;
    l.column = column;
    l.columncolour = g.indexcolour;
    placescrollbars(l);   // glyphs 12 in on the choosers' 32-pixel columns
    l.rowarea = rowarea;
    return l;
}

// Entry 29 gives top 24 and hand 5; top is a multiple of 8 even when a page shows more rows.
ListPosition pageat(int e) {
    ListPosition p;
    p.top = e & ~7;
    p.hand = e & 7;
    return p;
}

int chosenentry(const ListLayout& l, ListPosition& p, int count, int act, bool& redraw) {
    if (act < 0) {
        ListInput in = listinput(l, p, count);
        if (in.event == ListEvent::scrolled) redraw = true;
        if (in.event == ListEvent::row) act = in.row;
    }
    if (act < 0) return -1;
    int e = p.top + act;
    return e < count ? e : -1;
}

}  // namespace qv
