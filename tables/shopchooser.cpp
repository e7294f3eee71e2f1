/*
 * Lists shop ids in rows and either returns the chosen id or opens the editor that fits the row's
 * kind. The entries are gathered once per call and stay fixed while the list runs. Each pass draws
 * the hand over a copy of the canvas, waits, and reduces the input to leaving, previewing or
 * acting on a row; shared list code handles what concerns rows and scrolling.
 */
#include "tables/shopchooser.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/guildeditor.h"
#include "tables/shopeditor.h"
#include "tables/shoppreview.h"

namespace qv {

namespace {

ListLayout shoplistlayout() {
    ListLayout l;
    // Eleven rows of 16 fill the 176 pixels from 64 to 239, so rows, rowstep and the areas below
    // must change together.
    l.rows = 11;
    l.rowy = 68;
    l.rowstep = 16;
    l.handx = 80;
    l.column = {88, 64, 119, 239};
    l.columncolour = g.indexcolour;
    l.up = {88, 56, 199, 63};
    l.down = {88, 240, 199, 247};
    l.upglyphx = l.downglyphx = 140;
    l.rowarea = {88, 64, 199, 239};
    return l;
}

void drawshoplist(const ListLayout& l, const ListPosition& p, const std::vector<ShopEntry>& entries, bool edit) {
    int c = g.canvasgrid, count = int(entries.size());
    clearcanvas();
    fillbox(c, 72, 16, 215, 255, g.panelcolour);
    fillbox(c, 104, 32, 183, 47, g.buttoncolour);
    drawtext(c, edit ? "   Exit   " : "  Cancel  ", 104, 36, g.buttontextcolour);
    fillbox(c, 120, 64, 199, 239, g.listcolour);
    drawlistcolumn(c, l, p, count);
    for (int r = 0; r < l.rows && p.top + r < count; ++r) {
        const ShopEntry& e = entries[size_t(p.top + r)];
        int y = listrowy(l, r);
        drawtext(c, hexdigits(e.id, 2), 96, y, g.indextextcolour);
        drawtext(c, shoplabel(e), 128, y, g.listtextcolour);
    }
    drawhelpline(c, std::string(" arrows:move  ") + (edit ? "Z:edit" : "Z:select") + "  LMB:select", 1);
    drawhelpline(c, std::string(" ") + (edit ? "esc:exit" : "esc:cancel") + "  X:preview", 0);
}

}  // namespace

std::vector<ShopEntry> shopentries(int editmode) {
    std::vector<ShopEntry> out;
    // A range whose last id lies below its first adds no entry.
    for (int id = g.shopfirst; id <= g.shoplast; ++id) out.push_back({id, ShopKind::shop});
    // The inn and the house of life appear only for selecting; pickshop has no editor for them.
    if (editmode == 0) {
        out.push_back({shopinnid, ShopKind::inn});
        out.push_back({shoplifeid, ShopKind::life});
    }
    for (int id = g.guildfirst; id <= g.guildlast; ++id) out.push_back({id, ShopKind::guild});
    return out;
}

std::string shoplabel(const ShopEntry& e) {
    switch (e.kind) {
    // Numbers count from the start of the range: with shopfirst 10, id 12 is labelled 2.
    case ShopKind::shop: return "shop  " + std::to_string(e.id - g.shopfirst);
    case ShopKind::guild: return "guild " + std::to_string(e.id - g.guildfirst);
    case ShopKind::inn: return "inn";
    case ShopKind::life: return "life";
    case ShopKind::none: break;
    }
    return "";
}

int pickshop(int& shopid, int editmode) {
    const bool edit = editmode != 0;
    const std::vector<ShopEntry> entries = shopentries(editmode);
    const int count = int(entries.size());
    const ListLayout l = shoplistlayout();
    ListPosition p;   // the list always opens at its top
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawshoplist(l, p, entries, edit);
            redraw = false;
        }
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();

        enum { none, act, preview, leave } action = none;
        // A key acts on the row under the hand; a row event replaces this with its own row.
        int row = p.hand;
        if (g.quitflag) {
            action = leave;
        } else if (g.clickgrid != 0 && g.clickx >= 104 && g.clickx < 184 && g.clicky >= 32 && g.clicky < 48) {
            action = leave;
        } else {
            // The exit button was tested first, so clicks on it don't reach the list.
            ListInput in = listinput(l, p, count);
            if (in.event == ListEvent::scrolled) redraw = true;
            if (in.event == ListEvent::row) {
                action = act;
                row = in.row;
            } else if (in.event == ListEvent::none && g.clickgrid == 0) {
                // Keys are looked at only when the list reported no event and there was no click.
                switch (keycode()) {
                case 'Z':
                case VK_RETURN: action = act; break;
                case 'X':
                case VK_TAB: action = preview; break;
                case VK_ESCAPE: action = leave; break;
                default: break;
                }
            }
        }
        if (action == leave) return 1;
        if (action == none) continue;
        int e = p.top + row;
        // With 3 entries, row 5 would index past the end, so it is ignored here.
        if (e < 0 || e >= count) continue;   // an empty row
        const ShopEntry& entry = entries[size_t(e)];
        if (action == preview) {
            previewshopid(entry.id);
        } else if (!edit) {
            shopid = entry.id;
            return 0;
        } else if (entry.kind == ShopKind::shop) {
            editshop(entry.id);
        } else if (entry.kind == ShopKind::guild) {
            editguild(entry.id);
        }
        // A preview or an editor has run, so the list is drawn again.
        redraw = true;
    }
}

}  // namespace qv
