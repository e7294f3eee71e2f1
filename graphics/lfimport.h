// Import of an LF text picture from graphicsfile into the edited picture.
#pragma once

#include <vector>

#include "frame/values.h"

namespace qv {

// Reads graphicsfile as an LF text picture of rows x cols tiles; when its
// size differs the grab position screen chooses the part to take. Tiles of
// the picture whose source lies outside the file's picture stay as they
// were. 0 imported, 1 refused (the "Zero size" notice) or cancelled, with
// the picture unchanged. The colour map is only read.
int loadlftext(std::vector<int>& picture, int rows, int cols, const ColourMap& colourmap);

}  // namespace qv
