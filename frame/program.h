// The program's entry and whole lifecycle.
#pragma once

namespace qv {

// Starts up, runs the title and main menu until the user quits, and shuts
// down in order. Returns the process's exit code: 0, or 1 when the window or
// its grids could not be created.
int startprogram();

// The parts of start-up and shut-down, for the tests.
int openwindow();      // window and grids; 0 when they were created
void closewindow();    // grids in reverse order, then the window
void shutdown();       // after the main menu returned
void registermessages();   // the five window messages
void setwindowsize();      // logical and window sizes from screensize
// For runs that do not go through startprogram (tests, benchmarks): messages,
// font, hand, sizes, and the window with its grids shown. 0 when created.
int startscreens();

}  // namespace qv
