/*
 * Turns an edit mode and the editor's state into what is seen on screen. editmodeinfo settles grid
 * size, tile layout, colour scheme and preview, and PixelEditState keeps them beside the edited
 * copy. The canvas functions read that state without changing it and paint either the grid with
 * its previews and controls or the magnified picture. drawpixelmarks paints cursor and selection
 * on the display grid instead, so it has to come after the canvas has been put there. Grid and
 * zoom pixels go through pixelshade, whose result indexes the four colours from display().
 */
#include "graphics/pixeleditview.h"

#include <string>

#include "frame/draw.h"

namespace qv {

EditModeInfo editmodeinfo(int mode, int rows, int cols) {
    EditModeInfo m;
    // Side 2 goes with a 16-cell grid and side 1 with 8 cells, so in the fixed modes the grid
    // shows the whole layout at once and needs no subtile.
    auto fixed = [&](int grid, int side, EditScheme scheme) {
        m.gridsize = grid;
        m.shape = {side, side};
        m.scheme = scheme;
        m.preview = side == 2 ? EditPreview::TwoByTwo : EditPreview::Single;
    };
    // The grid shows one 8 x 8 subtile of the picture at a time. Negative sizes become 0, which
    // leaves the loops over tiles and pixels with nothing to do.
    auto picture = [&](EditScheme scheme) {
        m.gridsize = 8;
        m.shape = {cols < 0 ? 0 : cols, rows < 0 ? 0 : rows};
        m.picture = true;
        m.scheme = scheme;
        m.preview = EditPreview::Picture;
    };
    switch (mode) {
    case 1: fixed(16, 2, EditScheme::Game); break;
    case 2: picture(EditScheme::Game); break;
    case 3: fixed(8, 1, EditScheme::Text); break;
    case 6: fixed(16, 2, EditScheme::Game); break;
    case 7:
    case 8: picture(EditScheme::Game); break;
    case 9: fixed(16, 2, EditScheme::Sprite); break;
    case 10: fixed(8, 1, EditScheme::Sprite); break;
    case 11: picture(EditScheme::Sprite); break;
    case 13: fixed(8, 1, EditScheme::Sprite); break;
    case 14: fixed(16, 2, EditScheme::Sprite); break;
    default: fixed(8, 1, EditScheme::Game); break;   // 0, 4, 5, 12 and unknown modes
    }
    return m;
}

// original stays a reference, so the caller's array must outlive this state; edit is a separate
// copy. scheme is read from info, which works because info is declared before it.
PixelEditState::PixelEditState(const std::vector<int>& orig, int mode, int rows, int cols, int t)
    : original(orig), edit(orig), info(editmodeinfo(mode, rows, cols)), top(t), gamecolours(g.gamecolours),
      scheme(info.scheme) {
    // display() indexes entries 0 to 3 without a check, so a shorter colour list is padded here.
    gamecolours.resize(4, 0);
}

// Sprite shades 1, 2 and 3 take game colours 0, 1 and 3: game colour 2 is passed over and shade 0
// shows the transparent colour.
ColourMap PixelEditState::display() const {
    const ColourMap& c = gamecolours;
    switch (scheme) {
    case EditScheme::Sprite: return {g.transparentcolour, c[0], c[1], c[3]};
    case EditScheme::Text: return {c[0], g.textshade1colour, g.textshade2colour, c[3]};
    default: return {c[0], c[1], c[2], c[3]};
    }
}

// Outside the zoom view a picture cell is offset by the chosen subtile: subrow 2 and cell row 3
// give pixel row 19. In the zoom view the coordinates are picture pixels already and pass through
// unchanged.
void PixelEditState::gridpixel(int r, int c, int& py, int& px) const {
    bool sub = info.picture && state != EditState::Zoom;
    py = sub ? 8 * subrow + r : r;
    px = sub ? 8 * subcol + c : c;
}

namespace {
// The index is the button's row on screen and the menurow the hand points at. drawpixeleditor
// tests 1 (Shift) and 8 (Zoom) by number, so reordering the labels means changing those tests too.
const char* const buttonlabels[9] = {" Clear  ", " Shift  ", "  Flip  ", "Colours ", " NES>GB ",
                                     "  Load  ", " Import ", " Export ", "  Zoom  "};

// Tile t of an array through pal; missing bytes read as 0.
void drawarraytile(int grid, const std::vector<int>& pic, int t, int x, int y, ColourMap& pal) {
    int lo[8], hi[8];
    for (int r = 0; r < 8; ++r) {
        // A tile is 16 bytes, a low and a high plane byte for each row: tile 3, row 5 reads bytes
        // 58 and 59.
        size_t b = size_t(16 * t + 2 * r);
        lo[r] = b < pic.size() ? pic[b] : 0;
        hi[r] = b + 1 < pic.size() ? pic[b + 1] : 0;
    }
    drawqtile(grid, lo, hi, x, y, pal);
}

// Help lines are numbered upwards from 0, so the first text goes to the highest of the three.
void drawhelplines(int grid, const std::string& first, const std::string& second, const std::string& third) {
    drawhelpline(grid, first, 2);
    drawhelpline(grid, second, 1);
    drawhelpline(grid, third, 0);
}

void drawbutton(int grid, int x1, int y1, int x2, int y2, const std::string& text, bool enabled) {
    fillbox(grid, x1, y1, x2, y2, enabled ? g.buttoncolour : g.disabledcolour);
    drawtext(grid, text, x1, y1 + 4, enabled ? g.buttontextcolour : g.disabledtextcolour);
}

void drawframe(int grid, int x1, int y1, int x2, int y2, int colour) {
    drawline(grid, x1, y1, x2, y1, colour);
    drawline(grid, x1, y2, x2, y2, colour);
    drawline(grid, x1, y1, x1, y2, colour);
    drawline(grid, x2, y1, x2, y2, colour);
}
}  // namespace

// Paints back to front: panel, grid, previews, controls, help. Later parts cover earlier ones, so
// the order matters.
void drawpixeleditor(const PixelEditState& s) {
    int grid = g.canvasgrid;
    ColourMap pal = s.display();
    clearcanvas();
    fillbox(grid, 16, 12, 271, 251, g.panelcolour);

    int n = s.info.gridsize;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            int py, px;
            s.gridpixel(r, c, py, px);
            int x = 32 + 8 * c, y = 28 + 8 * r;
            fillbox(grid, x, y, x + 7, y + 7, pal[size_t(pixelshade(s.edit, s.info.shape, py, px))]);
        }
    // One line more than there are cells closes the far edge: 8 cells give lines from x 32 to 96,
    // 16 cells from 32 to 160.
    for (int i = 0; i <= n; ++i) {
        drawline(grid, 32 + 8 * i, 28, 32 + 8 * i, 28 + 8 * n, g.gridlinecolour);
        drawline(grid, 32, 28 + 8 * i, 32 + 8 * n, 28 + 8 * i, g.gridlinecolour);
    }

    // The previews: the caller's array stands for the original.
    ColourMap p = pal;
    const PicShape& shape = s.info.shape;
    switch (s.info.preview) {
    case EditPreview::Single:
        drawtext(grid, "Edited", 32, 172, g.paneltextcolour);
        drawarraytile(grid, s.edit, 0, 32, 188, p);
        drawtext(grid, "Original", 32, 204, g.paneltextcolour);
        drawarraytile(grid, s.original, 0, 32, 220, p);
        break;
    case EditPreview::TwoByTwo:
        drawtext(grid, "Edited", 32, 172, g.paneltextcolour);
        drawtext(grid, "Original", 32, 204, g.paneltextcolour);
        // Bit 0 of t is the column and bit 1 the row: tile 3 of the edited copy lands at (40,
        // 192).
        for (int t = 0; t < 4; ++t) {
            drawarraytile(grid, s.edit, t, 32 + 8 * (t & 1), 184 + 8 * (t >> 1), p);
            drawarraytile(grid, s.original, t, 32 + 8 * (t & 1), 216 + 8 * (t >> 1), p);
        }
        break;
    // Picture modes preview the edited copy alone, without an original beside it.
    case EditPreview::Picture:
        for (int tr = 0; tr < shape.down; ++tr)
            for (int tc = 0; tc < shape.across; ++tc)
                drawarraytile(grid, s.edit, tr * shape.across + tc, s.previewx(tc), s.previewy(tr), p);
        break;
    }

    // The controls go over a preview that reaches under them.
    bool shift = s.state == EditState::Shift;
    for (int i = 0; i < 9; ++i) {
        // In the shift state just button 1 stays enabled, relabelled Back. Otherwise Zoom alone
        // depends on the mode, since it needs a picture layout.
        bool enabled = shift ? i == 1 : i != 8 || s.info.picture;
        drawbutton(grid, 192, 28 + 24 * i, 255, 43 + 24 * i, i == 1 && shift ? "  Back  " : buttonlabels[i], enabled);
    }
    drawbutton(grid, 112, 172, 175, 187, "  Save  ", true);
    drawbutton(grid, 112, 196, 175, 211, " Cancel ", true);

    drawtext(grid, "Mouse   ", 112, 220, g.paneltextcolour);
    // The letters stand at x 112, 120 and 128, in the order of the MouseTool values, so
    // drawpixelmarks can underline the current one at 112 + 8 * tool.
    drawtext(grid, "CPF", 112, 228, g.paneltextcolour);
    for (int k = 0; k < 4; ++k) {
        drawglyph(grid, g.cutframeglyph, 144 + 8 * k, 228, g.swatchframecolour);
        drawglyph(grid, g.dotglyph, 144 + 8 * k, 228, pal[size_t(k)]);
    }
    if (shift) {
        const int glyphs[4] = {g.upglyph, g.leftglyph, g.rightglyph, g.downglyph};
        for (int k = 0; k < 4; ++k) {
            fillbox(grid, 168, 52 + 12 * k, 175, 59 + 12 * k, g.buttoncolour);
            drawglyph(grid, glyphs[k], 168, 52 + 12 * k, g.buttontextcolour);
        }
    }

    switch (s.state) {
    case EditState::Shift:
        drawhelplines(grid, " shift mode", " LMB:select  arrows:shift  Z:back", " enter:save  esc:cancel");
        break;
    case EditState::Menu:
        drawhelplines(grid, " enter:save  esc:cancel", " arrows:move  Z:select  LMB:select", " backspace:grid");
        break;
    case EditState::Subtile:
        drawhelplines(grid, " select subtile", " enter:save  esc:cancel  tab:switch", " arrows:move  LMB:select");
        break;
    // Grid state. The zoom state has its own canvas and help line in drawzoomview.
    default:
        drawhelplines(grid, std::string(" enter:save  esc:cancel") + (s.info.picture ? "  tab:switch" : ""),
                      " arrows:move  QWER:plot  ASDF:fill", " Z:cycle  LMB:select  backspace:menu");
        break;
    }
}

void drawzoomview(const PixelEditState& s) {
    int grid = g.canvasgrid;
    ColourMap pal = s.display();
    clearcanvas();
    fillbox(grid, 8, 4, 279, 275, g.panelcolour);
    const PicShape& shape = s.info.shape;
    for (int py = 0; py < shape.height(); ++py) {
        int y = s.zoomy(py);
        // top and the picture's height can put rows beyond the canvas; a row of boxes wholly
        // outside y 0 to 287 is skipped.
        if (y > 287 || y + 3 < 0) continue;
        for (int px = 0; px < shape.width(); ++px) {
            // Each pixel is a 4 x 4 box. With 7 tiles across, pixel 0 starts at x 16 + 4 * (32 -
            // 24) = 48.
            int x = s.zoomx(px);
            fillbox(grid, x, y, x + 3, y + 3, pal[size_t(pixelshade(s.edit, shape, py, px))]);
        }
    }
    drawhelpline(grid, " esc:zoom  LMB  arrows Z QWER ASDF  ", 0);
}

void drawpixelmarks(const PixelEditState& s) {
    int d = g.displaygrid;
    // Here cursorrow and cursorcol count picture pixels, while in the grid state they count grid
    // cells. The early return leaves out the subtile frame and tool marks, whose places belong to
    // the other canvas.
    if (s.state == EditState::Zoom) {
        int x = s.zoomx(s.cursorcol), y = s.zoomy(s.cursorrow);
        if (s.handcursor)
            drawhand(d, x - 14, y - 1);
        else
            drawframe(d, x, y, x + 4, y + 4, g.cursorcolour);
        return;
    }
    int sx = s.previewx(s.subcol), sy = s.previewy(s.subrow);
    switch (s.state) {
    case EditState::Grid:
        if (s.handcursor)
            drawhand(d, 20 + 8 * s.cursorcol, 29 + 8 * s.cursorrow);
        else
            drawframe(d, 32 + 8 * s.cursorcol, 28 + 8 * s.cursorrow, 40 + 8 * s.cursorcol, 36 + 8 * s.cursorrow,
                      g.cursorcolour);
        break;
    case EditState::Shift: drawhand(d, 180, 56); break;
    // The hand follows the 24-pixel button spacing: menurow 3 gives y 104, within the button at
    // 100 to 115.
    case EditState::Menu: drawhand(d, 180, 32 + 24 * s.menurow); break;
    case EditState::Subtile:
        if (s.handcursor)
            drawhand(d, sx - 12, sy + 1);
        else
            drawframe(d, sx - 1, sy - 1, sx + 8, sy + 8, g.cursorcolour);
        break;
    default: break;
    }
    // Keeps the edited subtile marked in the preview. In the subtile state the cursor itself marks
    // it, so the second frame is left out.
    if (s.info.picture && s.state != EditState::Subtile) drawframe(d, sx - 1, sy - 1, sx + 8, sy + 8, g.altcursorcolour);
    if (s.state != EditState::Shift) {
        int t = int(s.tool);
        drawline(d, 112 + 8 * t, 237, 119 + 8 * t, 237, g.markercolour);
        // The cycle tool steps whatever shade it finds, so no chosen shade is underlined for it.
        if (s.tool != MouseTool::Cycle) drawline(d, 144 + 8 * s.mouseshade, 237, 151 + 8 * s.mouseshade, 237, g.markercolour);
    }
}

}  // namespace qv
