/*
 * Exports a picture by asking for a kind, then a file, then writing the data in that kind. The
 * path travels through g.graphicsfile, which pickexportfile sets and writeexport reads, so the
 * choice must come before the write. Bitmaps are first rendered into a pixel grid; the other kinds
 * are turned into bytes by the picture file functions.
 */
#include "graphics/exportpic.h"

#include "frame/draw.h"
#include "frame/fileselector.h"
#include "frame/input.h"
#include "frame/romfile.h"
#include "graphics/picturefiles.h"

namespace qv {

int pickexportfile(const std::string& ext) {
    // The selector works on a local path, offering the last graphics file or, when there is none,
    // the current file. The global is set only after the choice is accepted.
    std::string path = g.graphicsfile.empty() ? g.currentfile : g.graphicsfile;
    if (fileselector(path, 1, 1, ext) != 0 || isworkingcopy(path)) return 1;
    g.graphicsfile = path;
    return 0;
}

platform::GridData exportpixels(const std::vector<int>& picture, int rows, int cols, const ColourMap& colourmap) {
    platform::GridData out;
    out.width = 8 * cols;
    out.height = 8 * rows;
    // The background is filled in first, so a pixel skipped below simply keeps it: one past the
    // picture's data, one whose shade has no map entry, or a transparent one.
    out.pixels.assign(size_t(out.width) * size_t(out.height), palettecolour(g.spritebgcolour));
    for (int py = 0; py < out.height; ++py)
        for (int px = 0; px < out.width; ++px) {
            // Index of the second of the two bytes holding this tile row, tested before the shade
            // is read. With cols 2, pixel (9, 10) is in tile 3, row 2, so last is 48 + 4 + 1 = 53
            // and the picture needs 54 values.
            size_t last = size_t(16 * ((py / 8) * cols + px / 8) + 2 * (py % 8) + 1);
            if (last >= picture.size()) continue;
            size_t shade = size_t(pictureshade(picture, cols, px, py));
            if (shade >= colourmap.size()) continue;
            int entry = colourmap[shade];
            if (entry != g.transparentcolour) out.pixels[size_t(py) * size_t(out.width) + size_t(px)] = palettecolour(entry);
        }
    return out;
}

int writeexport(ExportKind kind, const std::vector<int>& picture, int rows, int cols, const ColourMap& colourmap) {
    bool ok = false;
    switch (kind) {
    case ExportKind::Raw: ok = platform::writeFileSafely(g.graphicsfile, rawpicturebytes(picture)); break;
    case ExportKind::LfText: ok = platform::writeFileSafely(g.graphicsfile, lftextbytes(picture, rows, cols)); break;
    case ExportKind::Bitmap: ok = platform::saveBmp(exportpixels(picture, rows, cols, colourmap), g.graphicsfile); break;
    }
    return ok ? 0 : 1;
}

namespace {
// The kind dialog: 0 Cancel, 1 Raw data, 2 Bitmap, 3 LF text.
int pickexportkind() {
    clearcanvas();
    fillbox(g.canvasgrid, 80, 76, 207, 195, g.panelcolour);
    const char* labels[4] = {"   Cancel   ", "  Raw data  ", "   Bitmap   ", "  LF text   "};
    for (int i = 0; i < 4; ++i) {
        fillbox(g.canvasgrid, 96, 92 + 24 * i, 191, 107 + 24 * i, g.buttoncolour);
        drawtext(g.canvasgrid, labels[i], i == 3 ? 100 : 96, 96 + 24 * i, g.buttontextcolour);
    }
    drawhelpline(g.canvasgrid, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(g.canvasgrid, " esc:cancel", 0);
    // Starts on Cancel, so pressing Z or Enter at once exports nothing.
    int selection = 0;
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 88, 96 + 24 * selection);
        presentscreen();
        waitinput(1);
        // 0 is also the Cancel button's index, so a closed window ends the export the same way.
        if (g.quitflag) return 0;
        if (g.clickgrid) {
            // The 8 pixels below each button belong to it.
            if (g.clickx >= 96 && g.clickx < 192 && g.clicky >= 92 && g.clicky < 188) return (g.clicky - 92) / 24;
            continue;
        }
        switch (keycode()) {
        case VK_UP:
            if (selection > 0) --selection;
            break;
        case VK_DOWN:
            if (selection < 3) ++selection;
            break;
        case 'Z':
        case VK_RETURN: return selection;
        case VK_ESCAPE: return 0;
        default: break;
        }
    }
}
}  // namespace

int exportgraph(const std::vector<int>& picture, int rows, int cols, const ColourMap& colourmap) {
    int kind = pickexportkind();
    if (kind == 0) return 1;
    // Both tables are indexed by the dialog's button number. Entry 0 only fills the place of
    // Cancel, which has already returned.
    const char* exts[4] = {"", ".dat", ".bmp", ".txt"};
    if (pickexportfile(exts[kind]) != 0) return 1;
    const ExportKind kinds[4] = {ExportKind::Raw, ExportKind::Raw, ExportKind::Bitmap, ExportKind::LfText};
    return writeexport(kinds[kind], picture, rows, cols, colourmap);
}

}  // namespace qv
