// The scrolling list most table and room screens are built on: an index
// column with a scroll bar above and below it, a page of rows from the entry
// top, and a hand row kept apart from top. The scroll bars react to clicks
// even while they are hidden (nothing happens at the ends), a click on a row
// acts on that row without moving the hand, and rows past the last entry can
// hold the hand but act on nothing.
//
// A screen keeps a ListPosition, draws its own panel, buttons and row texts,
// and hands its keys and clicks to listinput() after testing its own buttons:
//
//     draw the static picture (drawlistcolumn and the rows) when asked
//     loop: canvas to display, drawlisthand, help lines, present, wait
//     act: the screen's own buttons and keys, then listinput()
#pragma once

namespace qv {

struct ListBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // inclusive
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct ListLayout {
    int rows = 12;         // rows on a page
    int rowy = 56;         // y of row 0's text; row r at rowy + rowstep x r
    int rowstep = 16;
    int handx = 8;         // the hand at (handx, rowy + rowstep x hand)
    ListBox column;        // the index column box
    int columncolour = 0;  // listcolour or indexcolour
    ListBox up, down;      // the scroll bars: shown while they can scroll
    int upglyphx = 0, downglyphx = 0;
    ListBox rowarea;       // clicks here act on row (y - rowarea.y1) / rowstep
};

struct ListPosition {
    int top = 0;    // the entry on row 0
    int hand = 0;   // the row of the hand, 0..rows - 1
    int entry() const { return top + hand; }
};

// What listinput made of the last input.
enum class ListEvent {
    none,       // not the list's: the screen handles it
    moved,      // the hand moved: renew the display only
    scrolled,   // top changed (or a scroll bar was clicked): redraw the page
    row,        // a click on a row: act on entry top + row, the hand stays
};

struct ListInput {
    ListEvent event = ListEvent::none;
    int row = 0;   // the row clicked (ListEvent::row)
    int entry(const ListPosition& p) const { return p.top + row; }
};

// Puts the scroll bars 8 high right above and below the index column, reaching
// from the column's left edge to x2, with their glyphs in the middle; the first
// form makes them as wide as the column. Set the column first.
void placescrollbars(ListLayout& l, int x2);
void placescrollbars(ListLayout& l);

// True when the page can scroll that way; count is the number of entries
// (0..count - 1 exist).
bool canscrollup(const ListPosition& p);
bool canscrolldown(const ListPosition& p, const ListLayout& l, int count);
// Scroll one entry when it can; the hand keeps its row. True when top moved.
bool scrollup(ListPosition& p);
bool scrolldown(ListPosition& p, const ListLayout& l, int count);

// The index column box and the scroll bars that can scroll, on the canvas.
void drawlistcolumn(int grid, const ListLayout& l, const ListPosition& p, int count);
// The hand beside its row.
void drawlisthand(int grid, const ListLayout& l, const ListPosition& p);
// y of the text of row r.
inline int listrowy(const ListLayout& l, int r) { return l.rowy + l.rowstep * r; }

// Takes the last input when it is the list's: a click on a scroll bar or a
// row, Up (on row 0 scroll up) and Down (on the last row scroll down).
ListInput listinput(const ListLayout& l, ListPosition& p, int count);

// Brings entry e into view: kept where it is when on the page; else, when it
// lies within the last page, the page ends on the last entry (top never
// below 0); else e becomes top. The hand goes to e's row.
void bringintoview(ListPosition& p, const ListLayout& l, int e, int count);

}  // namespace qv
