// Export of the picture being edited: a raw byte file (".dat"), a bitmap
// (".bmp") or an LF text picture (".txt"). Every kind is written whole
// through a temporary file renamed over the target, so a failed export never
// leaves a file half-written and an existing file stays as it was.
#pragma once

#include <string>
#include <vector>

#include "frame/values.h"
#include "platform/platform.h"

namespace qv {

// Asks for a file to write through the file selector in save mode (a typed
// name without a dot gets ext). 0 chosen (the path in graphicsfile), 1
// cancelled or the working copy chosen (graphicsfile unchanged).
int pickexportfile(const std::string& ext);

// The bitmap of the picture: 8 x cols by 8 x rows pixels, each in the colour
// of its shade's colour-map entry, a transparent entry in spritebgcolour.
platform::GridData exportpixels(const std::vector<int>& picture, int rows, int cols, const ColourMap& colourmap);

// Writes the picture to graphicsfile in one kind: 0 written, 1 failed.
enum class ExportKind { Raw, Bitmap, LfText };
int writeexport(ExportKind kind, const std::vector<int>& picture, int rows, int cols, const ColourMap& colourmap);

// The kind dialog, the file choice and the write. 0 written, 1 cancelled or
// failed. The arrays are not changed.
int exportgraph(const std::vector<int>& picture, int rows, int cols, const ColourMap& colourmap);

}  // namespace qv
