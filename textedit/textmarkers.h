// The text marker editor: the bytes of a range, with a marker beside every byte at which a text begins; a marker is moved by rewriting its pointer in place.
#pragma once

#include "textedit/markertables.h"

namespace qv {

int edittextmarkers(int start, int end, int item);

// What one page of the marker editor shows.
struct MarkerPage {
    int start = 0, end = -1;   // the range that may be shown, edited and chosen
    int item = 0;              // the text kind characters are drawn with
    long size = 0;             // the image's length: rows past its last byte show nothing
    int top = 0;               // the offset in the first row
    int row = 0;               // the cursor row
    bool onmarkers = false;    // the focus: the marker column, else the bytes
    bool moving = false;
    const MarkerTables* tables = nullptr;
};
// Whether offset may be shown as a character, edited or chosen.
bool markeroffsetshown(const MarkerPage& p, long offset);
// The static picture on the canvas: the hex list page with the character and
// marker columns.
void drawtextmarkers(const MarkerPage& p);
// One pass's picture on the display grid: the canvas, the help band for the
// state and the hand; then presented.
void showmarkerpass(const MarkerPage& p);

}  // namespace qv
