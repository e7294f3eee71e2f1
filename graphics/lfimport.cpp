#include "graphics/lfimport.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "graphics/grabpos.h"
#include "graphics/picturefiles.h"
#include "platform/platform.h"

namespace qv {

namespace {
// Far more than the largest picture the format holds (30 x 15 tiles).
constexpr size_t maxlftextbytes = size_t(16) << 20;
}  // namespace

int loadlftext(std::vector<int>& picture, int rows, int cols, const ColourMap& colourmap) {
    std::string bytes;
    // A file that cannot be read counts as an empty one: it has no size.
    if (!platform::readRegularFile(g.graphicsfile, bytes, maxlftextbytes)) bytes.clear();
    ShadeGrid src;
    if (!readlftext(bytes, src)) {
        showok("  Zero size   ", "    image     ", 92, 92, 3);
        return 1;
    }
    platform::clearGrid(g.displaygrid, palettecolour(g.backgroundcolour));
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            size_t shade = size_t(src.at(x, y));
            if (shade < colourmap.size() && colourmap[shade] != g.transparentcolour)
                plotpixel(g.displaygrid, x, y, colourmap[shade]);
        }
    int frows = src.height / 8, fcols = src.width / 8, gx = 0, gy = 0;
    if (frows != rows || fcols != cols) {
        if (pickgrabpos(gx, gy, 0, 0, frows, fcols, rows, cols) != 0) return 1;
    }
    shadestotiles(picture, rows, cols, src, gx, gy);
    return 0;
}

}  // namespace qv
