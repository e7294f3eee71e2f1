// The graphic import browser: shows the bytes of any file, from any offset,
// as candidate pictures of the edited picture's size, decoded by an import
// format, and grabs one of them into the picture.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/values.h"

namespace qv {

// The other imports the browser's format dialog offers and the grab box it
// opens when a candidate's size differs from the picture's; the caller
// supplies them (each 0 done, 1 cancelled).
//   loadbitmap (picture, width and height in pixels, colour map)
//   loadlftext (picture, rows, cols, colour map)
//   pickgrabpos (gx, gy, x0, y0, frows, fcols, rows, cols): the source is the
//     frows x fcols tiles shown on displaygrid at (x0, y0).
// An empty loadbitmap or loadlftext counts as cancelled; without pickgrabpos
// a grab takes the candidate's top-left rows x cols tiles. The pixel editor's
// Import: when pickimportfile() gives 0, a zero-filled array of its picture's
// size goes to importgraph(array, mode, rows, cols, colours,
// ImportCalls{loadbitmap, loadlftext, pickgrabpos}); on 0 the array becomes
// the edited picture.
struct ImportCalls {
    std::function<int(std::vector<int>& picture, int width, int height, const ColourMap& colourmap)> loadbitmap;
    std::function<int(std::vector<int>& picture, int rows, int cols, const ColourMap& colourmap)> loadlftext;
    std::function<int(int& gx, int& gy, int x0, int y0, int frows, int fcols, int rows, int cols)> pickgrabpos;
};

// Chooses the file to import from (any type, load mode), starting at
// graphicsfile or, when that is empty, currentfile. The working copy itself,
// by whatever spelling of its path, is refused without a message. 0 chosen
// (graphicsfile set), 1 cancelled or refused (graphicsfile unchanged).
int pickimportfile();

// bytes.size() bytes of file from offset; those past its end read as 0.
void readimportbytes(const std::string& file, long offset, std::vector<uint8_t>& bytes);

// The browser over graphicsfile, read once at the start. picture: rows x cols
// Tile2bpp tiles in row order (the pixel editor passes them zero-filled);
// mode: the pixel editor's mode, which picks the start format and view;
// colourmap: the four palette indices of shades 0..3, used for every tile and
// swatch and left unchanged. 0 imported (picture holds the result), 1
// cancelled. A file that cannot be read gives the "Unable to open file"
// notice and 1.
int importgraph(std::vector<int>& picture, int mode, int rows, int cols, ColourMap& colourmap,
                const ImportCalls& calls = {});

}  // namespace qv
