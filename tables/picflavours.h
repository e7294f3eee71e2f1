// The pic flavours editor: the four offset bytes at lflavpos that give the
// flavour of the first large picture of size classes 0..3. The main view
// lists the flavours with the pictures that carry each under the current
// offsets; choosing an offset and then a flavour writes that byte at once.
// A second view shows one flavour's pictures.
#pragma once

#include <array>

namespace qv {

// Runs until the user leaves it. Without lflavpos it only says it cannot edit.
void editpicflavours();

// The state of the main view: the offset under the hand, the first listed
// flavour and, while an offset is being changed, which one and the list row
// under the hand.
struct PicFlavourView {
    int offset = 0;      // 0..3
    int top = 0;
    int changing = -1;   // the offset being changed, -1 while choosing an offset
    int row = 0;         // 0..9
};

// Draws the main view on the canvas from the working copy's offsets; counts
// are the pictures of classes 0..4.
void drawpicflavours(const PicFlavourView& v, const std::array<int, 5>& counts);

}  // namespace qv
