/*
 * Turns a bitmap file into 2-bit tile data in steps, each fed by the one before. The image is
 * loaded, a part of the wanted size is cut out, and its colours are reduced to a short list with
 * an index per pixel. The user then gives each listed colour a shade, and the indexes become
 * shades and finally tiles. Both screens run their own input loops and give 0 for OK and 1 for
 * cancel or quit. The caller's picture is touched only in the last step.
 */
#include "graphics/bitmapimport.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "graphics/colourreduce.h"
#include "graphics/picturefiles.h"

namespace qv {

platform::GridData grabpixels(const platform::GridData& image, int gx, int gy, int width, int height) {
    platform::GridData out;
    out.width = std::max(width, 0);
    out.height = std::max(height, 0);
    // Pre-filled with the sprite background, so any part of the cut that lies outside the image
    // keeps that colour. Negative sizes have become 0 and give an empty grid.
    out.pixels.assign(size_t(out.width) * size_t(out.height), palettecolour(g.spritebgcolour));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int ix = gx + x, iy = gy + y;
            if (ix >= 0 && iy >= 0 && ix < image.width && iy < image.height)
                out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = image.at(ix, iy);
        }
    return out;
}

// Each pixel goes through two tables: its index in the colour list, then that colour's shade.
// Every index must be below shades.size(), as nothing here tests it, and pixelmap should hold
// width * height entries because its length sets the output's.
void pixelshades(const std::vector<int>& pixelmap, const std::vector<int>& shades, int width, int height, ShadeGrid& out) {
    out.width = width;
    out.height = height;
    out.shades.resize(pixelmap.size());
    for (size_t i = 0; i < pixelmap.size(); ++i) out.shades[i] = shades[size_t(pixelmap[i])];
}

namespace {
void drawbutton(int x1, int y1, int x2, int y2, const char* label, int tx, int ty) {
    fillbox(g.canvasgrid, x1, y1, x2, y2, g.buttoncolour);
    drawtext(g.canvasgrid, label, tx, ty, g.buttontextcolour);
}

// A grid holding the image's pixels, for copying parts of it onto the canvas.
int imagegrid(const platform::GridData& image) {
    int grid = platform::createGrid(image.width, image.height);
    // The pixel vector is copied whole, which relies on the new grid having the image's width and
    // height. The caller has to destroy the grid.
    if (platform::GridData* d = platform::gridData(grid)) d->pixels = image.pixels;
    return grid;
}
}  // namespace

// The viewport shows 208 x 168 pixels of the image from (sx, sy), and the box sits at (bx, by)
// inside it. gx and gy are set only on OK, to the sum of the two.
int pickbitmapgrab(const platform::GridData& image, int width, int height, int& gx, int& gy) {
    int grid = imagegrid(image);
    // A box larger than the viewport stays at 0 on that axis.
    int bxmax = std::max(208 - width, 0), bymax = std::max(168 - height, 0);
    int sx = 0, sy = 0, bx = 0, by = 0;
    // Starts as cancelled, so quitting, Cancel and Escape need only leave the loop; the OK paths
    // set 0 first.
    int result = 1;
    for (;;) {
        clearcanvas();
        fillbox(g.canvasgrid, 16, 16, 271, 255, g.panelcolour);
        drawbutton(72, 224, 135, 239, "   OK   ", 72, 228);
        drawbutton(152, 224, 215, 239, " Cancel ", 152, 228);
        fillbox(g.canvasgrid, 40, 40, 247, 207, g.spritebgcolour);
        // The copied part is clipped to the image, so a smaller image leaves the background
        // visible to its right and below.
        platform::copyRect(g.canvasgrid, 40, 40, grid, sx, sy, std::min(sx + 207, image.width - 1),
                           std::min(sy + 167, image.height - 1));
        // The side bars hold their arrow halfway down, not at their top.
        auto sidebar = [](int x, int glyph) {
            fillbox(g.canvasgrid, x, 40, x + 7, 207, g.scrollcolour);
            drawglyph(g.canvasgrid, glyph, x, 120, g.scrollarrowcolour);
        };
        if (sx > 0) sidebar(32, g.leftglyph);
        if (sx + 208 < image.width) sidebar(248, g.rightglyph);
        if (sy > 0) drawscrollbar(g.canvasgrid, 40, 32, 247, 39, g.upglyph, 140);
        if (sy + 168 < image.height) drawscrollbar(g.canvasgrid, 40, 208, 247, 215, g.downglyph, 140);
        drawhelpline(g.canvasgrid, " arrows:position  LMB:position", 1);
        drawhelpline(g.canvasgrid, " enter:OK  esc:cancel", 0);
        canvastodisplay();
        // The frame lies one pixel outside the part taken: the columns 40 + bx .. 39 + bx + width
        // are inside it. It goes on the display after the copy, so the canvas keeps no trace of
        // it.
        platform::drawBox(g.displaygrid, 39 + bx, 39 + by, 40 + bx + width, 40 + by + height, palettecolour(g.cursorcolour));
        presentscreen();
        waitinput(1);
        if (g.quitflag) break;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (x >= 40 && x < 248 && y >= 40 && y < 208) {
                // The click places the box's top-left corner, held back so that the box stays in
                // the viewport. With width 56 bxmax is 152, so a click at x 230 gives 152 instead
                // of 190.
                bx = std::min(x - 40, bxmax);
                by = std::min(y - 40, bymax);
            } else if (x >= 40 && x < 248 && y >= 32 && y < 40) {
                if (sy > 0) --sy;
            } else if (x >= 40 && x < 248 && y >= 208 && y < 216) {
                if (sy + 168 < image.height) ++sy;
            } else if (y >= 40 && y < 208 && x >= 32 && x < 40) {
                if (sx > 0) --sx;
            } else if (y >= 40 && y < 208 && x >= 248 && x < 256) {
                if (sx + 208 < image.width) ++sx;
            } else if (y >= 224 && y < 240 && x >= 72 && x < 136) {
                result = 0;
                break;
            } else if (y >= 224 && y < 240 && x >= 152 && x < 216) {
                break;
            }
            continue;
        }
        // At the box's limit an arrow scrolls the image instead.
        int k = keycode();
        if (k == VK_UP) {
            if (by > 0) --by;
            else if (sy > 0) --sy;
        } else if (k == VK_DOWN) {
            if (by < bymax) ++by;
            else if (sy + 168 < image.height) ++sy;
        } else if (k == VK_LEFT) {
            if (bx > 0) --bx;
            else if (sx > 0) --sx;
        } else if (k == VK_RIGHT) {
            if (bx < bxmax) ++bx;
            else if (sx + 208 < image.width) ++sx;
        } else if (k == VK_RETURN || k == 'Z') {
            result = 0;
            break;
        } else if (k == VK_ESCAPE) {
            break;
        }
    }
    // The loop is left by break and not by return, so the grid is released on every way out.
    platform::destroyGrid(grid);
    if (result == 0) {
        // With the image scrolled by 30 and the box at 152, gx is 182. On an image smaller than
        // the viewport the box can reach past the edge, which grabpixels fills in.
        gx = sx + bx;
        gy = sy + by;
    }
    return result;
}

namespace {
// The colour screen: a shade for every listed colour, with a preview.
struct ColourScreen {
    // The screen holds references, so these objects must outlive it. shades is changed in place as
    // the user chooses, even if the screen is cancelled later; loadbitmap then throws its vector
    // away.
    const platform::GridData& grab;
    const ColourReduction& reduced;
    std::vector<int>& shades;
    const ColourMap& colourmap;
    int first = 0, row = 0;
    bool choosing = false;
    int choice = 0;

    int count() const { return int(reduced.colours.size()); }
    // A colour map with fewer than four entries shows the transparent colour for the shades it
    // lacks.
    int mapcolour(int shade) const { return size_t(shade) < colourmap.size() ? colourmap[size_t(shade)] : g.transparentcolour; }
    void swatch(int x, int y, int colour) {
        drawglyph(g.canvasgrid, g.cutframeglyph, x, y, g.swatchframecolour);
        drawglyph(g.canvasgrid, g.dotglyph, x, y, colour);
    }

    void draw() {
        clearcanvas();
        fillbox(g.canvasgrid, 8, 8, 279, 263, g.panelcolour);
        drawbutton(200, 40, 263, 55, "   OK   ", 200, 44);
        drawbutton(200, 72, 263, 87, " Cancel ", 200, 76);
        int w = grab.width, h = grab.height;
        // Centres the cut on x 104, the original around y 64 and the preview around y 160. A width
        // of 56 gives ox 76.
        int ox = 104 - w / 2, oy = 64 - h / 2, py0 = 160 - h / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = size_t(y) * size_t(w) + size_t(x);
                platform::drawPoint(g.canvasgrid, ox + x, oy + y, grab.pixels[i]);
                // The preview looks up the current shades at every draw, so a changed shade shows
                // at once in all pixels of that colour.
                plotpixel(g.canvasgrid, ox + x, py0 + y, mapcolour(shades[size_t(reduced.pixelmap[i])]));
            }
        fillbox(g.canvasgrid, 208, 120, 255, 199, g.fieldcolour);
        for (int k = 0; k < 5 && first + k < count(); ++k) {
            int c = first + k, y = 124 + 16 * k;
            platform::fillBox(g.canvasgrid, 216, y, 223, y + 7, reduced.colours[size_t(c)]);
            drawglyph(g.canvasgrid, g.cutframeglyph, 216, y, g.swatchframecolour);
            drawglyph(g.canvasgrid, g.rightglyph, 228, y, g.fieldtextcolour);
            // The swatch of the row being changed is left out until a shade is set or the choice
            // is cancelled.
            if (!(choosing && k == row)) swatch(240, y, mapcolour(shades[size_t(c)]));
        }
        if (first > 0) drawscrollbar(g.canvasgrid, 208, 112, 255, 119, g.upglyph, 228);
        if (first + 5 <= count() - 1) drawscrollbar(g.canvasgrid, 208, 200, 255, 207, g.downglyph, 228);
        if (choosing) {
            fillbox(g.canvasgrid, 144, 224, 255, 247, g.notecolour);
            for (int m = 0; m < 4; ++m) swatch(160 + 24 * m, 232, mapcolour(m));
        }
        drawhelpline(g.canvasgrid, " arrows:move  Z:select  LMB:select", 1);
        drawhelpline(g.canvasgrid, " enter:OK  esc:cancel", 0);
        canvastodisplay();
        // The hands go on the display after the canvas copy. As draw() repaints everything on each
        // pass, moving one leaves no old hand behind.
        drawhand(g.displaygrid, 224, 124 + 16 * row);
        if (choosing) drawhand(g.displaygrid, 144 + 24 * choice, 232);
    }

    void open(int k) {
        // The hand may stand on any of the five rows even when fewer colours are listed; opening
        // an empty row does nothing. This test also guards the index into shades below.
        if (first + k >= count()) return;
        row = k;
        choosing = true;
        // Starts on the colour's present shade, so confirming at once changes nothing.
        choice = shades[size_t(first + row)];
    }
    void setshade(int m) {
        shades[size_t(first + row)] = m;
        choosing = false;
    }

    // 0 OK, 1 Cancel.
    int run() {
        for (;;) {
            draw();
            presentscreen();
            waitinput(1);
            if (g.quitflag) return 1;
            if (g.clickgrid) {
                int x = g.clickx, y = g.clicky;
                if (x >= 200 && x < 264 && y >= 40 && y < 56) return 0;
                if (x >= 200 && x < 264 && y >= 72 && y < 88) return 1;
                if (choosing) {
                    // Each shade has a band of 24 pixels starting 8 to the left of its swatch: x
                    // 200 gives 48 / 24 = 2.
                    if (y >= 224 && y <= 247 && x >= 152 && (x - 152) % 24 < 24 && (x - 152) / 24 < 4) setshade((x - 152) / 24);
                } else if (x >= 208 && x <= 255 && y >= 120 && y <= 199) {
                    // y 120..199 divided into bands of 16 gives rows 0..4.
                    open((y - 120) / 16);
                } else if (x >= 208 && x <= 255 && y >= 112 && y < 120) {
                    if (first > 0) --first;
                } else if (x >= 208 && x <= 255 && y >= 200 && y < 208) {
                    if (first + 5 < count()) ++first;
                }
                continue;
            }
            int k = keycode();
            if (choosing) {
                // Adding 3 modulo 4 steps back by one and wraps from 0 to 3.
                if (k == VK_LEFT) choice = (choice + 3) % 4;
                else if (k == VK_RIGHT) choice = (choice + 1) % 4;
                else if (k == 'Z' || k == VK_RETURN) setshade(choice);
                else if (k == VK_ESCAPE) choosing = false;
                // While a shade is being chosen the keys end here, so Enter sets the shade without
                // accepting the screen, and Escape closes only the choice.
                continue;
            }
            if (k == VK_UP) {
                if (row > 0) --row;
                else if (first > 0) --first;
            } else if (k == VK_DOWN) {
                if (row < 4) ++row;
                else if (first + 5 < count()) ++first;
            } else if (k == 'Z') {
                open(row);
            } else if (k == VK_RETURN) {
                return 0;
            } else if (k == VK_ESCAPE) {
                return 1;
            }
        }
    }
};
}  // namespace

// Gives 0 when picture was filled, and 1 when the file could not be loaded, a screen was cancelled
// or no colours came out; on 1 picture is unchanged.
int loadbitmap(std::vector<int>& picture, int width, int height, const ColourMap& colourmap) {
    platform::GridData image;
    if (!platform::loadBmp(g.graphicsfile, image)) return 1;
    int gx = 0, gy = 0;
    // An image of exactly the wanted size skips the box and is taken from (0, 0).
    if (image.width != width || image.height != height) {
        if (pickbitmapgrab(image, width, height, gx, gy) != 0) return 1;
    }
    platform::GridData grab = grabpixels(image, gx, gy, width, height);
    showworking();
    ColourReduction reduced = reducecolours(grab);
    if (reduced.colours.empty()) return 1;
    // Tells the proposal whether shade 0 is drawn as transparent in this colour map; an empty map
    // counts as not.
    bool transparent0 = !colourmap.empty() && colourmap[0] == g.transparentcolour;
    std::vector<int> shades = proposeshades(reduced.colours, transparent0);
    // shades must be filled before this, since the screen reads an entry for each colour from its
    // first draw.
    ColourScreen screen{grab, reduced, shades, colourmap};
    if (screen.run() != 0) return 1;
    showworking();
    ShadeGrid src;
    pixelshades(reduced.pixelmap, shades, width, height, src);
    // Sizes are passed in tiles, rows before columns: 56 x 48 pixels give 6 and 7.
    shadestotiles(picture, height / 8, width / 8, src, 0, 0);
    return 0;
}

}  // namespace qv
