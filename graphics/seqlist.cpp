#include "graphics/seqlist.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listedit.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/attacktiles.h"
#include "graphics/seqeditor.h"
#include "graphics/seqpreview.h"
#include "graphics/sequences.h"
#include "platform/platform.h"

namespace qv {

namespace {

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
    drawpackedlisthead(sequsedbytes(bytes), seqtotal());
    drawpackedlistids(top, seqcount);
    std::string tiles;
    for (int k = 0; k < packedlistrows; ++k) {
        int id = top + k, y = 56 + 16 * k;
        if (id < 1 || id > seqcount) continue;
        const std::string& seq = element(bytes, id);
        drawtext(grid, rightjustified(int(seq.size()), 3), 72, y, g.paneltextcolour);
        seqtileids(tiles, seq, element(types, id));
        for (size_t t = 0; t < tiles.size() && t < 10; ++t) {
            int c = static_cast<unsigned char>(tiles[t]);
            int sx = 8 * (c % 16), sy = 8 * (c / 16);
            platform::copyRect(grid, 112 + 16 * int(t), y, atlas, sx, sy, sx + 7, sy + 7);
        }
    }
    drawhelpline(grid, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(grid, " enter:save  esc:cancel  X:preview", 0);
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

        int chosen = row;
        PackedListInput action = packedlistinput(row, chosen);

        int id = top + chosen;
        switch (action) {
        case PackedListInput::None: break;
        case PackedListInput::Save:
            if (sequsedbytes(bytes) > seqtotal()) {
                showok("  Designated  ", "space exceeded", 88, 88, 2);
                break;
            }
            platform::destroyGrid(atlas);
            return 0;
        case PackedListInput::Cancel:
            if (!g.quitflag && changed && askyesno("Abandon edits ", "to sequences? ", 92, 92, 2) != 0) break;
            platform::destroyGrid(atlas);
            return 1;
        case PackedListInput::Up:
            if (top > 1) --top;
            drawseqlist(bytes, types, top, atlas);
            break;
        case PackedListInput::Down:
            if (top + packedlistrows <= seqcount) ++top;
            drawseqlist(bytes, types, top, atlas);
            break;
        case PackedListInput::Select:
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
        case PackedListInput::Key:
            if (keycode() != VK_TAB && keycode() != 'X') break;
            if (id >= 1 && id <= seqcount) previewseq(bytes[size_t(id)], types[size_t(id)]);
            drawseqlist(bytes, types, top, atlas);
            break;
        }
    }
}

}  // namespace qv
