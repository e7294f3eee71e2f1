#include "graphics/seqlist.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/attacktiles.h"
#include "graphics/seqeditor.h"
#include "graphics/seqpreview.h"
#include "graphics/sequences.h"
#include "platform/platform.h"

namespace qv {

namespace {

constexpr int listrows = 12;

const std::string& element(const std::vector<std::string>& table, int id) {
    static const std::string none;
    return id >= 0 && size_t(id) < table.size() ? table[size_t(id)] : none;
}

}  // namespace

int seqtotal() { return g.seqsend - g.seqsstart + 1; }

int sequsedbytes(const std::vector<std::string>& bytes) {
    int used = 0;
    for (int id = 1; id <= seqcount; ++id) used += int(element(bytes, id).size());
    return used;
}

int makeseqatlas() {
    int atlas = platform::createGrid(128, 128);
    if (!atlas) return 0;
    platform::clearGrid(atlas, palettecolour(g.panelcolour));
    for (int c = 0; c < 256; ++c) drawatktile(atlas, c, 8 * (c % 16), 8 * (c / 16));
    return atlas;
}

void drawseqlist(const std::vector<std::string>& bytes, const std::vector<std::string>& types, int top, int atlas) {
    int grid = g.canvasgrid;
    int used = sequsedbytes(bytes), total = seqtotal();
    clearcanvas();
    fillbox(grid, 8, 8, 279, 263, g.panelcolour);
    fillbox(grid, 16, 16, 79, 31, g.buttoncolour);
    fillbox(grid, 88, 16, 151, 31, g.buttoncolour);
    drawtext(grid, "  Save  ", 16, 20, g.buttontextcolour);
    drawtext(grid, " Cancel ", 88, 20, g.buttontextcolour);
    drawtext(grid, "used:", 168, 20, g.paneltextcolour);
    drawtext(grid, rightjustified(used, 3), 216, 20, used > total ? g.warningcolour : g.paneltextcolour);
    drawglyph(grid, '/', 240, 20, g.paneltextcolour);
    drawtext(grid, rightjustified(total, 3), 248, 20, g.paneltextcolour);
    drawtext(grid, "Size", 64, 40, g.paneltextcolour);
    if (top > 1) {
        fillbox(grid, 16, 40, 47, 47, g.scrollcolour);
        drawglyph(grid, g.upglyph, 28, 40, g.scrollarrowcolour);
    }
    if (top + listrows <= seqcount) {
        fillbox(grid, 16, 248, 47, 255, g.scrollcolour);
        drawglyph(grid, g.downglyph, 28, 248, g.scrollarrowcolour);
    }
    fillbox(grid, 16, 48, 47, 247, g.listcolour);
    std::string tiles;
    for (int k = 0; k < listrows; ++k) {
        int id = top + k, y = 56 + 16 * k;
        if (id < 1 || id > seqcount) continue;
        const std::string& seq = element(bytes, id);
        drawtext(grid, hexdigits(id, 1), 32, y, g.listtextcolour);
        drawtext(grid, rightjustified(int(seq.size()), 3), 72, y, g.paneltextcolour);
        seqtileids(tiles, seq, element(types, id));
        for (size_t t = 0; t < tiles.size() && t < 10; ++t) {
            int c = static_cast<unsigned char>(tiles[t]);
            int sx = 8 * (c % 16), sy = 8 * (c / 16);
            platform::copyRect(grid, 112 + 16 * int(t), y, atlas, sx, sy, sx + 7, sy + 7);
        }
    }
    fillbox(grid, 0, g.logicalheight - 16, g.logicalwidth - 1, g.logicalheight - 1, g.helplinecolour);
    drawtext(grid, " arrows:move  Z:select  LMB:select", 0, g.logicalheight - 16, g.helplinetextcolour);
    drawtext(grid, " enter:save  esc:cancel  X:preview", 0, g.logicalheight - 8, g.helplinetextcolour);
}

int editseqlist(std::vector<std::string>& bytes, std::vector<std::string>& types) {
    if (bytes.size() <= size_t(seqcount)) bytes.resize(seqcount + 1);
    if (types.size() <= size_t(seqcount)) types.resize(seqcount + 1);
    int top = 1, row = 0, changed = 0;
    int atlas = makeseqatlas();
    drawseqlist(bytes, types, top, atlas);
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 16, 56 + 16 * row);
        presentscreen();
        waitinput(1);

        enum { none, save, cancel, up, down, select, preview } action = none;
        int chosen = row;
        if (g.quitflag) {
            action = cancel;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (y >= 16 && y < 32) {
                if (x >= 16 && x < 80) action = save;
                else if (x >= 88 && x < 152) action = cancel;
            } else if (x >= 16 && x <= 47) {
                if (y >= 40 && y < 48) action = up;
                else if (y >= 248 && y < 256) action = down;
                else if (y >= 52 && y <= 247 && (y - 52) / 16 < listrows) {
                    action = select;
                    chosen = (y - 52) / 16;
                }
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: action = cancel; break;
            case VK_RETURN: action = save; break;
            case 'Z': action = select; break;
            case VK_TAB:
            case 'X': action = preview; break;
            case VK_UP:
                if (row > 0) --row;
                else action = up;
                break;
            case VK_DOWN:
                if (row < listrows - 1) ++row;
                else action = down;
                break;
            default: break;
            }
        }

        int id = top + chosen;
        switch (action) {
        case none: break;
        case save:
            if (sequsedbytes(bytes) > seqtotal()) {
                showok("  Designated  ", "space exceeded", 88, 88, 2);
                break;
            }
            platform::destroyGrid(atlas);
            return 0;
        case cancel:
            if (!g.quitflag && changed && askyesno("Abandon edits ", "to sequences? ", 92, 92, 2) != 0) break;
            platform::destroyGrid(atlas);
            return 1;
        case up:
            if (top > 1) --top;
            drawseqlist(bytes, types, top, atlas);
            break;
        case down:
            if (top + listrows <= seqcount) ++top;
            drawseqlist(bytes, types, top, atlas);
            break;
        case select:
            if (id >= 1 && id <= seqcount) {
                std::string b = bytes[size_t(id)], t = types[size_t(id)];
                if (editseq(b, t, int(b.size()), sequsedbytes(bytes), seqtotal()) == 0) {
                    bytes[size_t(id)] = b;
                    types[size_t(id)] = t;
                    changed = 1;
                }
            }
            drawseqlist(bytes, types, top, atlas);
            break;
        case preview:
            if (id >= 1 && id <= seqcount) previewseq(bytes[size_t(id)], types[size_t(id)]);
            drawseqlist(bytes, types, top, atlas);
            break;
        }
    }
}

}  // namespace qv
