// Large pictures: five size classes of equally sized pictures in the bank of
// lpicpos, described by the 56-byte table at lspecpos:
//
//   2c, 2c + 1        W and H of class c in tiles
//   10 + 2c, 11 + 2c  banked pointer (low, high) to the class's first picture
//   20-28             side-by-side positions of 1, 2 and 3 pictures
//   29 + c            Top: tile rows from the anchor to the picture's top
//   34 + c            Size: tiles per picture
//   39-55             unused, written as zero
//
// A LargePictureId is class << 4 | index. Picture i of class c lies at the
// class's address + 16 x Size x i, its first W x H tiles in row order.
#pragma once

namespace qv {

// The size-table entry of one class; addr is a file offset (resolved in lpicpos's bank).
void getlpicspec(int cls, int& rows, int& cols, int& addr, int& tilesper, int& top);

// How many pictures of `size` tiles fit from start up to end; 0 for a Size
// of 0 (or less) and for an end before the start.
int lpiccountof(int start, int end, int size);
// The count of class 0..4 from file offsets: up to the next class's start,
// for class 4 up to cnamepos.
int lpiccount(int cls);

// Draws picture lpicid centred on x with its anchor at y, every shade painted
// in gamecolours. A class of width 0 is reported on the console and not drawn.
void drawlpic(int grid, int lpicid, int x, int y);

// The large-picture chooser: mode 1 (graphics menu) offers the size-table editor,
// mode 0 does not. 0 chosen (lpicid set), 1 left.
int picklpic(int& lpicid, int mode);

}  // namespace qv
