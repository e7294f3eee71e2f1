/*
 * Shows a file's bytes as candidate pictures and copies the one picked into the caller's picture.
 * importgraph may first offer the bitmap import, then reads the whole file into a Browser and runs
 * its loop: draw the canvas, put the hand over it on the display, wait for a click or key, act on
 * it. The offset, the browse size R x C and the format together decide which bytes a candidate
 * covers, so drawing, clicking and grabbing share one layout and one address rule. The file is
 * read from g.graphicsfile, so that path has to be set before importgraph is called.
 */
#include "graphics/importbrowser.h"

#include <span>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/fileselector.h"
#include "frame/input.h"
#include "frame/romfile.h"
#include "frame/textformat.h"
#include "graphics/customformat.h"
#include "graphics/tileformats.h"
#include "platform/platform.h"

namespace qv {

namespace {
// Files larger than this are not tile data anyone browses; they are refused
// like an unreadable file rather than read whole.
constexpr size_t importlimit = size_t(64) << 20;

// Single and Block show a grid of candidates, Picture shows one candidate alone in the middle of
// the pane; layout() turns the choice into positions.
enum class View { Single, Block, Picture };

// The start view follows the editor's mode, not the size. Once the user changes the size,
// sizeview() decides instead.
View modeview(int mode) {
    switch (mode) {
    case 1: case 6: case 9: case 14: return View::Block;
    case 2: case 7: case 8: case 11: return View::Picture;
    default: return View::Single;
    }
}

View sizeview(int R, int C) {
    if (R == 1 && C == 1) return View::Single;
    if (R == 2 && C == 2) return View::Block;
    return View::Picture;
}

// Hex digits needed to write n, at least 1: 0 gives 1 and 4096 gives 4 after three divisions. It
// is given the file size, so every offset inside the file fits in that width.
int hexdigitcount(long n) {
    int d = 1;
    while (n >= 16) {
        n /= 16;
        ++d;
    }
    return d;
}

const char* const helptexts[3] = {" F:+1byte  B:-1byte  HWR:size", " esc:cancel  tab:jump  X:config",
                                  " arrows:move  Z:select  LMB:select"};

enum class Dialog { Preset, Cancelled, Imported };

// The state of one browsing session. It keeps references to the caller's picture, colour map and
// callbacks, so it must not outlive the importgraph call that makes it.
struct Browser {
    std::vector<int>& picture;
    int rows, cols;
    ColourMap& colourmap;
    const ImportCalls& calls;
    ColourMap shades;   // the colour map as the tile drawer takes it
    std::string file;
    long filesize = 0;
    int digits = 1;

    // The browse size in tiles, which the user may change. rows and cols stay the size of the
    // picture being filled, and grab() bridges the two when they differ.
    int R, C;
    ImportFormat fmt;
    int preset;
    View view;
    int gridrows = 1, gridcols = 1, left = 0, top = 0, step = 0, cell = 8;
    long offset = 0;
    int si = 0, sj = 0;
    std::vector<uint8_t> viewbytes;

    Browser(std::vector<int>& pic, int mode, int r, int c, ColourMap& cm, const ImportCalls& k)
        : picture(pic), rows(r), cols(c), colourmap(cm), calls(k), shades(cm), R(r), C(c),
          preset(modepreset(mode)), view(modeview(mode)) {
        // Shades are looked up with an index masked to 0..3, so there must be four entries even if
        // the caller's map is shorter.
        shades.resize(4, 0);
        // The format has to be set before layout(), which reads fmt.pair to choose the columns of
        // the block view.
        applypreset(fmt, preset);
        layout();
    }

    long P() const { return picturebytes(fmt, R, C); }
    bool paired() const { return view == View::Block && fmt.pair; }
    // A browse size of 0 gives candidates without tiles: none are drawn and
    // the previews stay empty, but the hand and the grab work as for any size.
    bool empty() const { return R <= 0 || C <= 0; }
    // The bytes the view covers from the offset: in the pair view both
    // candidates of a row share their bytes.
    long V() const { return (paired() ? gridrows : long(gridrows) * gridcols) * P(); }
    // File position of a candidate. In a grid of 8 columns, row 1, column 2 starts 10 candidates
    // after the offset; in the pair view j is ignored, because both columns decode the same bytes.
    long candidatestart(int i, int j) const { return offset + (paired() ? i : i * gridcols + j) * P(); }
    int candx(int j) const { return left + step * j; }
    int candy(int i) const { return top + step * i; }

    void layout() {
        if (view == View::Single) {
            gridrows = 6, gridcols = 8, left = 40, top = 100, step = 16, cell = 8;
        } else if (view == View::Block) {
            gridrows = 4, gridcols = fmt.pair ? 2 : 5, left = fmt.pair ? 80 : 44, top = 100, step = 24, cell = 16;
        } else {
            // Centres the picture on (100, 144): 4 x 4 tiles start at (84, 128) and span 32 pixels
            // each way. A step of 0 is fine for one candidate, but code that divides by step must
            // deal with this view first.
            gridrows = gridcols = 1, left = 100 - 4 * C, top = 144 - 4 * R, step = 0, cell = 0;
        }
        // The old selection may not exist in the new grid; row 5 of the single view, for instance,
        // has no match among the 4 rows of the block view.
        si = sj = 0;
    }
    void resized() {
        view = sizeview(R, C);
        layout();
    }

    void drawtile(std::span<const uint8_t> bytes, int j, int r, int c, int x, int y) {
        uint8_t t[16];
        // j is the candidate within a pair and is 0 outside the pair view. The decoded tile
        // alternates low and high plane bytes row by row, and the loop below separates them for
        // the drawer.
        decodetile(bytes, fmt, R, C, j, r, c, t);
        int lo[8], hi[8];
        for (int k = 0; k < 8; ++k) {
            lo[k] = t[2 * k];
            hi[k] = t[2 * k + 1];
        }
        drawqtile(g.canvasgrid, lo, hi, x, y, shades);
    }

    void drawcandidates() {
        if (empty()) return;
        long p = P();
        // One read covers the whole view. Positions past the end of the file come back as 0, so
        // the candidates there still have their full length to decode.
        viewbytes.resize(size_t(V()));
        readimportbytes(file, offset, viewbytes);
        std::span<const uint8_t> all(viewbytes);
        for (int i = 0; i < gridrows; ++i)
            for (int j = 0; j < gridcols; ++j) {
                // The buffer begins at the offset, so the offset is taken off the file position to
                // get an index into it.
                std::span<const uint8_t> cand = all.subspan(size_t(candidatestart(i, j) - offset), size_t(p));
                int pj = paired() ? j : 0;
                for (int r = 0; r < R; ++r)
                    for (int c = 0; c < C; ++c) drawtile(cand, pj, r, c, candx(j) + 8 * c, candy(i) + 8 * r);
            }
    }

    // The first candidate's top-left tile (2 x 2 tiles in the block views)
    // as it would be at offset at, in the box at (x, y).
    void drawpreview(long at, int x, int y) {
        // The box is cleared before the test for an empty size, so a preview from an earlier size
        // does not stay behind.
        fillbox(g.canvasgrid, x, y, x + 15, y + 15, g.spritebgcolour);
        if (empty()) return;
        std::vector<uint8_t> bytes(static_cast<size_t>(P()));
        readimportbytes(file, at, bytes);
        if (view != View::Block) {
            // A single 8 x 8 tile is centred in the 16 x 16 box, hence the 4 pixels on each side.
            drawtile(bytes, 0, 0, 0, x + 4, y + 4);
            return;
        }
        for (int r = 0; r < 2 && r < R; ++r)
            for (int c = 0; c < 2 && c < C; ++c) drawtile(bytes, 0, r, c, x + 8 * c, y + 8 * r);
    }

    void draw() {
        int grid = g.canvasgrid;
        clearcanvas();
        fillbox(grid, 16, 12, 271, 251, g.panelcolour);
        fillbox(grid, 32, 28, 95, 43, g.buttoncolour);
        drawtext(grid, " Cancel ", 32, 32, g.buttontextcolour);
        fillbox(grid, 112, 28, 175, 43, g.buttoncolour);
        drawtext(grid, "  Jump  ", 112, 32, g.buttontextcolour);
        fillbox(grid, 184, 92, 255, 107, g.buttoncolour);
        drawtext(grid, " Config  ", 188, 96, g.buttontextcolour);
        drawline(grid, 244, 78, 244, 91, g.dividercolour);

        const std::string& name = g.graphicsfile;
        // The line holds 28 characters. A longer path keeps its last 27 behind the dots glyph, so
        // the file name at its end stays readable: of 30 characters the first 3 are dropped.
        if (name.size() > 28) {
            drawglyph(grid, g.dotsglyph, 32, 52, g.paneltextcolour);
            drawtext(grid, name.substr(name.size() - 27), 40, 52, g.paneltextcolour);
        } else {
            drawtext(grid, name, 32, 52, g.paneltextcolour);
        }
        drawtext(grid, hexdigits(int(offset), digits), 32, 68, g.paneltextcolour);
        fillbox(grid, 124, 66, 259, 77, g.infocolour);
        drawtext(grid, "Mode: " + presetname(preset), 128, 68, g.infotextcolour);

        drawtext(grid, "Col.", 184, 124, g.paneltextcolour);
        for (int v = 0; v < fmt.colourcount && v < 16; ++v) {
            // Four swatches to a row: value 5 lands at x 192, y 140.
            int x = 184 + 8 * (v % 4), y = 132 + 8 * (v / 4);
            drawglyph(grid, g.cutframeglyph, x, y, g.swatchframecolour);
            drawglyph(grid, g.dotglyph, x, y, shades[size_t(fmt.colourmap[size_t(v)] & 3)]);
        }
        drawtext(grid, "Arr.", 224, 124, g.paneltextcolour);
        std::string label = arrangementlabel(fmt.arrangement);
        // The label is cut into four rows of 4 characters. It must hold at least 12, since substr
        // throws when its start lies past the end.
        for (int i = 0; i < 4; ++i) drawtext(grid, label.substr(size_t(4 * i), 4), 224, 132 + 8 * i, g.paneltextcolour);
        drawtext(grid, "CPix :" + cpixlabel(fmt.cpix), 184, 172, g.paneltextcolour);

        fillbox(grid, 32, 92, 167, 195, g.spritebgcolour);
        drawcandidates();
        // Each scroll bar is drawn under the same condition that lets its scroll method move, so a
        // bar on screen means there is something further that way.
        if (offset > 0) {
            drawscrollbar(grid, 32, 84, 167, 91, g.upglyph, 96);
        }
        if (offset + V() < filesize) {
            drawscrollbar(grid, 32, 196, 167, 203, g.downglyph, 96);
        }

        drawtext(grid, "-1", 32, 212, g.paneltextcolour);
        drawtext(grid, "+1", 64, 212, g.paneltextcolour);
        // At offset 0 there is no earlier byte, so this preview shows the current position instead
        // of a negative one.
        drawpreview(offset > 0 ? offset - 1 : 0, 32, 220);
        drawpreview(offset + 1, 64, 220);

        drawtext(grid, "H", 112, 224, g.paneltextcolour);
        drawtext(grid, "W", 184, 224, g.paneltextcolour);
        fillbox(grid, 128, 221, 159, 234, g.fieldcolour);
        fillbox(grid, 200, 221, 231, 234, g.fieldcolour);
        drawtext(grid, std::to_string(R), 136, 224, g.fieldtextcolour);
        drawtext(grid, std::to_string(C), 208, 224, g.fieldtextcolour);
        for (int line = 0; line < 3; ++line) drawhelpline(grid, helptexts[line], line);
    }

    void drawoverlay() {
        // Copying the canvas afresh wipes the hand's previous position, which lets the loop move
        // the hand without redrawing the candidates. The hand stands 16 pixels left of the
        // selected candidate.
        canvastodisplay();
        if (view == View::Picture)
            drawhand(g.displaygrid, 84 - 4 * C, 144 - 4 * R);
        else
            drawhand(g.displaygrid, candx(sj) - 16, candy(si));
    }

    void scrollup() {
        // One row of candidates: in the pair view that is a single picture's bytes, as both
        // columns share them. A step that would pass the start of the file stops at 0.
        long by = paired() ? P() : gridcols * P();
        offset = offset > by ? offset - by : 0;
    }
    void scrolldown() {
        // Moves while bytes remain below the view. The last step may leave part of the view past
        // the end, where zeros are shown.
        if (offset + V() < filesize) offset += paired() ? P() : gridcols * P();
    }

    void jump() {
        int v = 0;
        if (askvalue(v, 0, digits, 3, 192, 255, 29, 42, 4, 3) != 0) return;
        // A position outside the file is ignored and the view stays where it was.
        if (v >= 0 && v < filesize) {
            offset = v;
            si = sj = 0;
        }
    }

    void setsize(int& value, int x1, int x2) {
        // value is R or C itself, so the input works on a copy: a cancelled entry changes nothing,
        // and resized() runs after the new number is stored.
        int v = value;
        if (askvalue(v, 1, 2, 3, x1, x2, 221, 234, 8, 3) != 0) return;
        value = v;
        resized();
    }

    // Steps through nine sizes, rows first: 4 x 4, 6 x 4, 8 x 4, then 4 x 6 and so on to 8 x 8,
    // which wraps to 4 x 4. A size with either side below 4 starts the cycle at 4 x 4.
    void sizecycle() {
        if (R < 4 || C < 4) {
            R = C = 4;
        } else {
            R += 2;
            if (R > 8) {
                R = 4;
                C += 2;
                if (C > 8) C = 4;
            }
        }
        resized();
    }

    // 0 grabbed into the picture, 1 back to the browser.
    int grab(int i, int j) {
        int gx = 0, gy = 0;
        // The grab box is needed when the sizes differ. It returns the candidate's tile that
        // becomes the picture's top-left one; cancelling it leaves the picture untouched, as
        // nothing has been written yet.
        if ((R != rows || C != cols) && calls.pickgrabpos &&
            calls.pickgrabpos(gx, gy, candx(j), candy(i), R, C, rows, cols) != 0)
            return 1;
        std::vector<uint8_t> bytes(static_cast<size_t>(P()));
        readimportbytes(file, candidatestart(i, j), bytes);
        int pj = paired() ? j : 0;
        for (int tr = 0; tr < rows; ++tr)
            for (int tc = 0; tc < cols; ++tc) {
                uint8_t t[16] = {};
                int r = tr + gy, c = tc + gx;
                // Tiles of the picture that fall outside the candidate stay zero. With a 4 x 4
                // candidate and gx 1, gy 2, picture tile (0, 0) comes from candidate row 2, column
                // 1, while picture row 2 would need row 4 and is blank.
                if (r >= 0 && r < R && c >= 0 && c < C) decodetile(bytes, fmt, R, C, pj, r, c, t);
                for (int k = 0; k < 16; ++k) {
                    size_t at = 16 * (size_t(tr) * size_t(cols) + size_t(tc)) + size_t(k);
                    if (at < picture.size()) picture[at] = t[k];
                }
            }
        return 0;
    }

    // The candidate a click picks, false when none.
    bool clickedcandidate(int x, int y, int& i, int& j) const {
        if (view == View::Picture) {
            i = j = 0;
            return y >= 144 - 4 * R && y < 144 + 4 * R && x >= 100 - 4 * C && x <= 100 + 4 * C;
        }
        // Must come before the divisions: they round toward zero, so a click just left of the grid
        // would otherwise count as column 0.
        if (x < left || y < top) return false;
        i = (y - top) / step;
        j = (x - left) / step;
        // The remainders reject clicks in the gaps. In the single view x 57 is 17 past the left
        // edge, giving column 1 and remainder 1, a hit; x 50 has remainder 10 and misses the
        // 8-pixel cell.
        return i < gridrows && j < gridcols && (y - top) % step < cell && (x - left) % step < cell;
    }

    Dialog formatdialog();
    int run();
};

void drawformatdialog(int first) {
    int grid = g.canvasgrid;
    clearcanvas();
    fillbox(grid, 24, 64, 263, 199, g.panelcolour);
    const char* const labels[4] = {"  Cancel  ", "  Custom  ", "  Bitmap  ", "  LF text "};
    for (int i = 0; i < 4; ++i) {
        fillbox(grid, 168, 88 + 24 * i, 247, 103 + 24 * i, g.buttoncolour);
        drawtext(grid, labels[i], i == 3 ? 164 : 168, 92 + 24 * i, g.buttontextcolour);
    }
    fillbox(grid, 40, 88, 151, 175, g.listcolour);
    for (int k = 0; k < 5; ++k) {
        drawtext(grid, rightjustified(first + k, 2), 44, 96 + 16 * k, g.listtextcolour);
        drawtext(grid, presetname(first + k), 68, 96 + 16 * k, g.listtextcolour);
    }
    if (first > 1) {
        drawscrollbar(grid, 40, 80, 151, 87, g.upglyph, 92);
    }
    if (first + 4 < presetcount) {
        drawscrollbar(grid, 40, 176, 151, 183, g.downglyph, 92);
    }
    drawhelpline(grid, " arrows:move  Z:select  LMB:select", 2);
    drawhelpline(grid, " esc:cancel  X:custom", 1);
    drawhelpline(grid, " B:bitmap  T:lftext", 0);
}

// Returns the user's decision but does not apply a preset: it only stores the number, with 0 for
// the custom format, and run() loads the format afterwards. The list shows five presets starting
// at first, with the hand on row.
Dialog Browser::formatdialog() {
    int first = 1, row = 0;
    enum Choice { None, Cancel, Custom, Bitmap, LfText, Listed };
    for (;;) {
        drawformatdialog(first);
        canvastodisplay();
        drawhand(g.displaygrid, 28, 96 + 16 * row);
        presentscreen();
        waitinput();

        Choice choice = None;
        if (g.quitflag) {
            choice = Cancel;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            // The buttons map to choices by position, so the enum from Cancel to LfText must keep
            // the order of the labels: y 115 falls in button 1, which gives Custom.
            for (int i = 0; i < 4; ++i)
                if (x >= 168 && x < 248 && y >= 88 + 24 * i && y < 104 + 24 * i) choice = Choice(Cancel + i);
            if (x >= 40 && x <= 151) {
                if (y >= 80 && y < 88) {
                    if (first > 1) --first;
                } else if (y >= 176 && y < 184) {
                    if (first + 4 < presetcount) ++first;
                } else if (y >= 92 && y < 172) {
                    // Rows are 16 pixels high from y 92. A click at y 130 is row 2, and with first
                    // at 3 it picks preset 5.
                    row = (y - 92) / 16;
                    choice = Listed;
                }
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                // The hand moves within the five rows first; the list scrolls once the hand is at
                // its edge.
                if (row > 0)
                    --row;
                else if (first > 1)
                    --first;
                break;
            case VK_DOWN:
                if (row < 4)
                    ++row;
                else if (first + 4 < presetcount)
                    ++first;
                break;
            case 'Z':
            case VK_RETURN: choice = Listed; break;
            case VK_ESCAPE: choice = Cancel; break;
            case 'X': choice = Custom; break;
            case 'B': choice = Bitmap; break;
            case 'T': choice = LfText; break;
            default: break;
            }
        }
        switch (choice) {
        case Cancel: return Dialog::Cancelled;
        case Custom: preset = 0; return Dialog::Preset;
        case Listed: preset = first + row; return Dialog::Preset;
        case Bitmap:
            // Width comes before height here, in pixels. A cancelled import leaves the dialog open
            // for another choice.
            if (calls.loadbitmap && calls.loadbitmap(picture, 8 * cols, 8 * rows, colourmap) == 0)
                return Dialog::Imported;
            break;
        case LfText:
            if (calls.loadlftext && calls.loadlftext(picture, rows, cols, colourmap) == 0) return Dialog::Imported;
            break;
        default: break;
        }
        // A window closed inside the bitmap or LF text import cancels here too.
        if (g.quitflag) return Dialog::Cancelled;
    }
}

// The event loop: 0 once the picture has been filled by a grab or another import, 1 when the user
// leaves. Handlers note a grab or a format change, and both are carried out after the input has
// been dealt with.
int Browser::run() {
    bool changed = true;
    for (;;) {
        if (changed) draw();
        changed = true;
        drawoverlay();
        presentscreen();
        waitinput();

        if (g.quitflag) return 1;
        int grabi = -1, grabj = 0;
        bool config = false;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(32, 28, 95, 43)) return 1;
            if (clickin(112, 28, 175, 43)) {
                jump();
            } else if (x >= 184 && x < 248 && y >= 92 && y < 108) {
                config = true;
            } else if (x >= 64 && x < 80 && y >= 212 && y < 236) {
                // Steps stop at the file's last byte. For an empty file the test compares 0 with
                // -1, so the offset stays 0.
                if (offset < filesize - 1) ++offset;
            } else if (x >= 32 && x < 48 && y >= 212 && y < 236) {
                if (offset > 0) --offset;
            } else if (clickin(112, 221, 159, 234)) {
                setsize(R, 128, 159);
            } else if (clickin(184, 221, 231, 234)) {
                setsize(C, 200, 231);
            } else if (x >= 32 && x <= 167 && y >= 84 && y < 92) {
                scrollup();
            } else if (x >= 32 && x <= 167 && y >= 196 && y < 204) {
                scrolldown();
            } else if (int i, j; clickedcandidate(x, y, i, j)) {
                // A click selects and grabs at once; if the grab box is then cancelled, the hand
                // remains on the clicked candidate.
                si = i;
                sj = j;
                grabi = i;
                grabj = j;
            } else {
                changed = false;
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (si > 0)
                    --si;
                else
                    scrollup();
                break;
            case VK_DOWN:
                if (si < gridrows - 1)
                    ++si;
                else
                    scrolldown();
                break;
            case VK_LEFT:
                if (sj > 0) --sj;
                break;
            case VK_RIGHT:
                if (sj < gridcols - 1) ++sj;
                break;
            case 'Z':
            case VK_RETURN:
                grabi = si;
                grabj = sj;
                break;
            case VK_TAB:
            case 'J': jump(); break;
            case 'X': config = true; break;
            case 'F':
                if (offset < filesize - 1) ++offset;
                break;
            case 'B':
                if (offset > 0) --offset;
                break;
            case 'H': setsize(R, 128, 159); break;
            case 'W': setsize(C, 200, 231); break;
            case 'R': sizecycle(); break;
            case VK_ESCAPE: return 1;
            default: changed = false; break;
            }
        }
        // The window may have been closed inside the jump or size entry, so this is tested before
        // a grab or dialog can open.
        if (g.quitflag) return 1;
        if (grabi >= 0 && grab(grabi, grabj) == 0) return 0;
        if (config) {
            if (formatdialog() == Dialog::Imported) return 0;
            if (!g.quitflag) {
                // A cancelled dialog leaves the preset; when that is the
                // custom format, its editor opens again.
                if (preset == 0)
                    editcustomformat(fmt, shades);
                else
                    applypreset(fmt, preset);
            }
            // A new format may switch pairing on or off, which changes the number of columns.
            layout();
        }
        if (g.quitflag) return 1;
    }
}
}  // namespace

int pickimportfile() {
    std::string path = g.graphicsfile.empty() ? g.currentfile : g.graphicsfile;
    if (fileselector(path, 0, 1, "") != 0) return 1;
    if (isworkingcopy(path)) return 1;
    g.graphicsfile = path;
    return 0;
}

void readimportbytes(const std::string& file, long offset, std::vector<uint8_t>& bytes) {
    for (size_t k = 0; k < bytes.size(); ++k) {
        long at = offset + long(k);
        // Positions before the start read as 0 as well. With a 10-byte file, offset 8 and room for
        // 4, the last two bytes are 0.
        bytes[k] = at >= 0 && size_t(at) < file.size() ? uint8_t(file[size_t(at)]) : 0;
    }
}

int importgraph(std::vector<int>& picture, int mode, int rows, int cols, ColourMap& colourmap,
                const ImportCalls& calls) {
    // With this setting the bitmap import is tried first, and cancelling it leads on to the
    // browser unless the window was closed.
    if (g.bmpdefault && calls.loadbitmap && calls.loadbitmap(picture, 8 * cols, 8 * rows, colourmap) == 0) return 0;
    if (g.quitflag) return 1;
    Browser b(picture, mode, rows, cols, colourmap, calls);
    if (!platform::readRegularFile(g.graphicsfile, b.file, importlimit)) {
        showok("  Unable to   ", "  open file   ", 92, 92, 3);
        return 1;
    }
    // The size and digit count must be set before run(), which uses them for scrolling, stepping
    // and the offset display.
    b.filesize = long(b.file.size());
    b.digits = hexdigitcount(b.filesize);
    return b.run();
}

}  // namespace qv
