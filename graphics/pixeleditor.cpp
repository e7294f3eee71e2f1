/*
 * Runs the pixel editor on a working copy of a picture and hands the result back when it is saved.
 * editgraph draws the current state, waits for input and passes it to click or key, whose outcome
 * says whether to go on, save or cancel. What a key or click means depends on the EditState, and
 * the switches between states go through enter, which decides where the cursor starts. Buttons
 * reached by mouse or from the menu end in the same press.
 */
#include "graphics/pixeleditor.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "graphics/pixeleditview.h"
#include "graphics/pixelexchange.h"
#include "platform/platform.h"

namespace qv {

namespace {
// In screen order from top to bottom: click passes the number of the button hit and the menu
// passes menurow, so a new order here must match the drawn one.
enum Button { Clear, ShiftButton, Flip, Colours, NesToGb, Load, Import, Export, Zoom };

// Adds input handling to PixelEditState, the part the drawing functions take.
struct PixelEditor : PixelEditState {
    PixelEditor(const std::vector<int>& picture, int m, int rows, int cols, int top)
        : PixelEditState(picture, m, rows, cols, top), mode(m) {}
    enum Outcome { Going, Saved, Cancelled };
    int mode;

    const PicShape& shape() const { return info.shape; }
    void tocursor(int& py, int& px) const { gridpixel(cursorrow, cursorcol, py, px); }
    void home() { cursorrow = cursorcol = 0; }
    void enter(EditState next) {
        if (next == EditState::Menu) menurow = 0;
        // Entering the menu, leaving it for the grid, and every switch into or
        // out of the zoom and subtile states start the cursor afresh.
        auto zoomorsub = [](EditState s) { return s == EditState::Zoom || s == EditState::Subtile; };
        if (next == EditState::Menu || (state == EditState::Menu && next == EditState::Grid) || zoomorsub(next) ||
            zoomorsub(state))
            home();
        // Set last, because the tests above compare the old state with the new one.
        state = next;
    }

    // The pixel tools at picture pixel (py, px).
    void plotat(int py, int px, int k) {
        shade = k;
        plotpixelshade(edit, shape(), py, px, shade);
    }
    void fillat(int py, int px, int k) {
        shade = k;
        fillpixels(edit, shape(), py, px, shade);
    }
    void usetool(int py, int px) {
        // Mouse tools take the shade picked in the mouse row, whereas the plot and fill keys bring
        // their own.
        shade = mouseshade;
        if (tool == MouseTool::Cycle)
            cyclepixel(edit, shape(), py, px);
        else if (tool == MouseTool::Plot)
            plotpixelshade(edit, shape(), py, px, shade);
        else
            fillpixels(edit, shape(), py, px, shade);
    }

    void press(int button) {
        switch (button) {
        case Clear: clearpicture(edit); break;
        // Shift and Zoom are toggles: the same button leads back to the grid.
        case ShiftButton: enter(state == EditState::Shift ? EditState::Grid : EditState::Shift); break;
        case Flip: flippicture(edit, shape()); break;
        case NesToGb: nestogb(edit, shape()); break;
        case Zoom:
            // Zoom is available just for a shape marked as a picture; otherwise the button does
            // nothing.
            if (info.picture) enter(state == EditState::Zoom ? EditState::Grid : EditState::Zoom);
            break;
        // The picture exchange works on the edited copy; the state stays.
        case Colours: replacepictureshades(edit, display()); break;
        case Load: loadpicture(edit, mode, shape().down, shape().across); break;
        case Import: importpicture(edit, mode, shape().down, shape().across, display()); break;
        case Export: exportpicture(edit, shape().down, shape().across, display()); break;
        default: break;
        }
    }

    Outcome asksave() {
        if (askyesno(" Save edited  ", "   graphic?   ", 92, 88, 3) == 0) return Saved;
        // A No returns to the editor, but a window closed during the question must end it, without
        // saving.
        return g.quitflag ? Cancelled : Going;
    }

    Outcome click(int x, int y);
    Outcome key(int k);
};

PixelEditor::Outcome PixelEditor::click(int x, int y) {
    // The zoom view has no buttons, so a click there either cycles a pixel or does nothing, and
    // leaving it takes a key.
    if (state == EditState::Zoom) {
        int rx = x - zoomx(0), ry = y - zoomy(0);
        // A pixel is drawn 4 x 4, so rx = 10 is column 2. The sign tests come first because -3 / 4
        // is 0 in C++ and would hit the first column.
        if (rx >= 0 && ry >= 0 && shape().inside(ry / 4, rx / 4)) cyclepixel(edit, shape(), ry / 4, rx / 4);
        return Going;
    }
    if (clickin(112, 172, 175, 187)) return Saved;
    if (clickin(112, 196, 175, 211)) return Cancelled;
    if (state == EditState::Shift) {
        // The order follows the four arrows on the screen, 12 pixels apart from top to bottom.
        const ShiftWay ways[4] = {ShiftWay::Up, ShiftWay::Left, ShiftWay::Right, ShiftWay::Down};
        for (int k = 0; k < 4; ++k)
            if (clickin(168, 52 + 12 * k, 175, 59 + 12 * k)) shiftpicture(edit, shape(), ways[k]);
        if (clickin(192, 52, 255, 67)) enter(EditState::Grid);
        // Stops here so that the grid, the other buttons and the mouse row do not react while
        // shifting; Save and Cancel were tested above.
        return Going;
    }
    int n = info.gridsize;
    // Grid cells are 8 x 8 pixels; gridpixel then turns the cell into a pixel of the whole
    // picture.
    if (x >= 32 && y >= 28 && x < 32 + 8 * n && y < 28 + 8 * n) {
        int py, px;
        gridpixel((y - 28) / 8, (x - 32) / 8, py, px);
        usetool(py, px);
        return Going;
    }
    for (int i = 0; i < 9; ++i)
        if (clickin(192, 28 + 24 * i, 255, 43 + 24 * i)) {
            press(i);
            return Going;
        }
    if (clickin(112, 228, 175, 235)) {
        // The row has eight cells of 8 pixels: 0 to 2 are the tools in the order of MouseTool, 3
        // is a gap, and 4 to 7 are shades 0 to 3.
        int k = (x - 112) / 8;
        if (k <= 2) {
            tool = MouseTool(k);
        } else if (k >= 4) {
            mouseshade = k - 4;
            // Cycling ignores the picked shade, so picking one switches to plotting.
            if (tool == MouseTool::Cycle) tool = MouseTool::Plot;
        }
        return Going;
    }
    // A wide picture's preview reaches under the mouse row, which keeps its clicks.
    if (info.picture && x >= 32 && x <= 127 && y >= 172 && y <= 235) {
        int rx = x - previewx(0), ry = y - previewy(0);
        // Picks the part shown in the grid by the tile clicked: rx = 20 is tile column 2. Clicks
        // beyond the picture change nothing.
        if (rx >= 0 && ry >= 0 && rx / 8 < shape().across && ry / 8 < shape().down) {
            subrow = ry / 8;
            subcol = rx / 8;
        }
    }
    return Going;
}

PixelEditor::Outcome PixelEditor::key(int k) {
    int py, px;
    tocursor(py, px);
    // Two keyboard rows give the shades 0 to 3: Q W E R plot and A S D F fill, with -1 for other
    // keys.
    int plot = k == 'Q' ? 0 : k == 'W' ? 1 : k == 'E' ? 2 : k == 'R' ? 3 : -1;
    int fill = k == 'A' ? 0 : k == 'S' ? 1 : k == 'D' ? 2 : k == 'F' ? 3 : -1;
    auto move = [&](int& v, int delta, int highest) {
        // A step over the edge is refused, with no wrapping to the other side.
        int to = v + delta;
        if (to >= 0 && to <= highest) v = to;
    };
    int dr = k == VK_UP ? -1 : k == VK_DOWN ? 1 : 0, dc = k == VK_LEFT ? -1 : k == VK_RIGHT ? 1 : 0;
    bool arrow = dr != 0 || dc != 0;

    switch (state) {
    case EditState::Grid:
    case EditState::Zoom: {
        bool zoom = state == EditState::Zoom;
        if (arrow) {
            // In the zoom view the cursor walks over the whole picture, in the grid over the part
            // shown.
            move(cursorrow, dr, zoom ? shape().height() - 1 : info.gridsize - 1);
            move(cursorcol, dc, zoom ? shape().width() - 1 : info.gridsize - 1);
        } else if (k == 'Z') {
            cyclepixel(edit, shape(), py, px);
        } else if (plot >= 0) {
            plotat(py, px, plot);
        } else if (fill >= 0) {
            fillat(py, px, fill);
        } else if (k == 'H') {
            handcursor = !handcursor;
        } else if (zoom) {
            if (k == VK_RETURN || k == VK_ESCAPE) enter(EditState::Grid);
        } else if (k == VK_TAB) {
            if (info.picture) enter(EditState::Subtile);
        } else if (k == VK_BACK) {
            enter(EditState::Menu);
        } else if (k == VK_RETURN) {
            return Saved;
        } else if (k == VK_ESCAPE) {
            return Cancelled;
        }
        // Returns here so that Return in the grid saves at once and does not reach the question at
        // the end, which serves the other three states.
        return Going;
    }
    case EditState::Shift:
        if (arrow) {
            shiftpicture(edit, shape(), dr < 0 ? ShiftWay::Up : dr > 0 ? ShiftWay::Down : dc < 0 ? ShiftWay::Left : ShiftWay::Right);
        } else if (k == 'Z') {
            enter(EditState::Grid);
        } else if (k == VK_BACK) {
            enter(EditState::Menu);
        }
        break;
    case EditState::Menu:
        if (dr != 0) {
            // The nine buttons are rows 0 to 8.
            move(menurow, dr, 8);
        } else if (k == 'Z') {
            press(menurow);
        } else if (k == VK_BACK) {
            enter(EditState::Grid);
        } else if (k == 'C') {
            scheme = scheme == EditScheme::Game ? EditScheme::Sprite
                     : scheme == EditScheme::Sprite ? EditScheme::Text
                                                    : EditScheme::Game;
        }
        break;
    case EditState::Subtile:
        if (arrow) {
            // The limits are in tiles, as subrow and subcol name the tile where the grid begins.
            move(subrow, dr, shape().down - 1);
            move(subcol, dc, shape().across - 1);
        } else if (k == 'Z' || k == VK_TAB) {
            enter(EditState::Grid);
        } else if (k == VK_BACK) {
            enter(EditState::Menu);
        } else if (k == 'H') {
            handcursor = !handcursor;
        }
        break;
    }
    if (k == VK_RETURN) return asksave();
    if (k == VK_ESCAPE) return Cancelled;
    return Going;
}
}  // namespace

// Returns 0 when saved and 1 when cancelled or the window is closing; picture is written in the
// first case alone. An array too small for its shape is reported on the console and edited all the
// same.
int editgraph(std::vector<int>& picture, int mode, int rows, int cols, int top) {
    PixelEditor e(picture, mode, rows, cols, top);
    if (picture.size() < e.shape().bytes())
        platform::consoleLine("warning: editgraph invoked with undersized array");
    for (;;) {
        if (e.state == EditState::Zoom)
            drawzoomview(e);
        else
            drawpixeleditor(e);
        canvastodisplay();
        // The marks go on the display grid after the copy, so they never become part of the
        // canvas.
        drawpixelmarks(e);
        presentscreen();
        waitinput();

        PixelEditor::Outcome out = PixelEditor::Going;
        // Tested first, so a closing window wins over a click or key that arrived with it.
        if (g.quitflag)
            out = PixelEditor::Cancelled;
        else if (g.clickgrid)
            out = e.click(g.clickx, g.clicky);
        else
            out = e.key(keycode());
        if (out == PixelEditor::Saved) {
            // Copies back as many elements as the caller's array has and never resizes it; edit
            // must therefore hold at least that many.
            for (size_t i = 0; i < picture.size(); ++i) picture[i] = e.edit[i];
            return 0;
        }
        if (out == PixelEditor::Cancelled) return 1;
    }
}

}  // namespace qv
