// The large map window: a second, larger window that edits one room map at
// full size (24 x 24 metatiles at a time, scrollable) beside a miniature of
// the whole map. While it is open the main window is hidden. The window
// never writes to the working copy: every value it may change is handed back
// through its arguments.
#pragma once

#include <string>
#include <vector>

#include "map/largestate.h"

namespace qv {

// map: a copy of the caller's map (it always ends with END), edited in place;
// origlen, total, space: the map's length when the maps list opened the
// editor, the length of all maps then and the designated space; roomid,
// rooms, roomrec, gset, sset, customsets, scheme, autotidy: the configuration,
// handed back as the configuration screen left it (on both results);
// cursorx, cursory: the map cell to open the view on. 0 saved, 1 cancelled.
// The caller clears largeclosedflag after every return.
int editmaplarge(std::string& map, long origlen, long total, long space, int& roomid,
                 std::vector<std::string>& rooms, std::string& roomrec, int& gset, int& sset,
                 int& customsets, int& scheme, int& autotidy, int cursorx, int cursory);

// The window's callback: close, redraw, key down and the mouse click.
void largewindowevent(int window, int message, int x, int y, int key);
// Shows largedisplaygrid in the window: scaled over the whole window, or
// unscaled at its top-left corner while largeunscaled is on.
void presentlarge();
// The window's Yes/No dialog: 0 Yes, 1 No (also when the window is closed).
int askyesnolarge(const std::string& line1, const std::string& line2, int x1, int x2);

// A chooser or preview of the rooms screens runs in the main window: before
// it, hide the large window and show the main one; after it, the reverse
// (the large window then has the focus again).
void largetomain();
void maintolarge();

// The pieces of the window's pass, for the browsing screens and the
// benchmarks.
// Opens the window and its grids as editmaplarge does (the main window
// hidden, the view placed on s.m.cursorx, s.m.cursory, the room view data
// decoded from s.m.roomrecord); false, with the main window shown again and
// a console line, when the window cannot be made.
bool openlargewindow(LargeWindowState& s);
// Destroys the grids and the window and shows the main window again.
void closelargewindow(LargeWindowState& s);
// The frame of the static picture on largecanvasgrid (every mode).
void drawlargeframe(const LargeWindowState& s);
// One pass's drawing: the pending rebuild, render and redraw, the canvas
// copied to the display image with the screen edge and the marks, presented.
void drawlargepass(LargeWindowState& s);

}  // namespace qv
