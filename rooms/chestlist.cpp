/*
 * Shows the treasure records found in the manager's entity lists and lets the list that holds one
 * be edited. gatherchests walks the raw bytes into rows, sortchests builds an index over them, and
 * both the drawing and the screen loop go through that index, so a place on the screen leads to
 * order first and to rows second. Rows name their list by entry number in the manager's blocks.
 * They are gathered again after a saved edit, because records may have been added, removed or
 * shifted.
 */
#include "rooms/chestlist.h"

#include <string>
#include <utility>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/entities.h"
#include "rooms/entlisteditor.h"
#include "text/gametext.h"
#include "text/texttables.h"

namespace qv {

std::vector<ChestRow> gatherchests(const DataLists& d) {
    std::vector<ChestRow> rows;
    for (size_t e = 0; e < d.blocks.size(); ++e) {
        const DataBlock& b = d.blocks[e];
        if (b.vacant || b.deleted) continue;
        const std::string& s = b.contents;
        // Records begin at byte 1, after the list's leading byte, so a list of one byte or none
        // gives no rows.
        size_t pos = 1;
        for (int entity = 0; pos < s.size(); ++entity) {
            int b0 = static_cast<unsigned char>(s[pos]);
            if (b0 == entityendbyte) break;
            if (b0 == entitytreasurebyte) {
                // Seven bytes must remain, counting the one at pos. In a list of 13 bytes a
                // treasure record at 6 is taken; in one of 12 only six bytes are left and the walk
                // stops.
                if (s.size() - pos < 7) break;
                rows.push_back({static_cast<unsigned char>(s[pos + 1]), static_cast<unsigned char>(s[pos + 5]),
                                int(e), entity});
            }
            // The step is taken for records of other kinds too, so entity counts them all and not
            // just the treasures.
            pos += size_t(entitylength(b0));
        }
    }
    return rows;
}

// The rows stay where they are and only indexes are swapped. Equal ids can change places: ids 5,
// 5, 3 give the order 2, 1, 0, because the first swap sends row 0 to the end.
std::vector<int> sortchests(const std::vector<ChestRow>& rows) {
    std::vector<int> order(rows.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = int(k);
    for (size_t a = 0; a < order.size(); ++a) {
        size_t best = a;
        for (size_t j = a + 1; j < order.size(); ++j)
            if (rows[size_t(order[j])].chestid < rows[size_t(order[best])].chestid) best = j;
        std::swap(order[a], order[best]);
    }
    return order;
}

// Any region value other than regionb counts as region A, here and in regionspace.
long regionused(const DataTotals& t, int region) { return region == regionb ? t.usedb : t.useda; }
long regionspace(const DataTotals& t, int region) { return region == regionb ? t.spaceb : t.spacea; }

bool editblocklist(DataLists& d, const DataTotals& shown, int e) {
    DataBlock& b = d.blocks[size_t(e)];
    int room = b.users.empty() ? 0 : b.users[0];
    TextTable texts;
    readtexts(texts, speechtexts);
    // The editor works on this copy, so leaving it without saving keeps the block and the changed
    // mark as they were.
    std::string copy = b.contents;
    PreviewFlags flags;
    int entity = 0;
    if (editentlist(copy, entlistedit, entity, int(copy.size()), int(regionused(shown, b.region)),
                    int(regionspace(shown, b.region)), room, flags, -1, d.rooms, texts) != 0)
        return false;
    d.blocks[size_t(e)].contents = copy;
    d.changed = true;
    return true;
}

namespace {

constexpr int letters = 26;   // entities a..z; later ones show the dots glyph

// The drawing and the input loop both build their layout here, so a change of geometry reaches the
// two together.
ListLayout chestlayout() {
    ListLayout l;
    l.rows = 10;
    l.rowy = 80;
    l.handx = 24;
    l.column = {32, 72, 71, 239};
    l.columncolour = g.indexcolour;
    placescrollbars(l);
    l.upglyphx = l.downglyphx = 52;   // the arrows sit 20 pixels into the bars
    l.rowarea = {32, 76, 71, 235};
    return l;
}


}  // namespace

void drawchestlist(const std::vector<ChestRow>& rows, const std::vector<int>& order, int top) {
    const ListLayout l = chestlayout();
    // Only top matters for this picture. The hand is left out because the screen loop draws it
    // separately on the display.
    ListPosition p;
    p.top = top;
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 16, 271, 255, g.panelcolour);
    fillbox(c, 32, 32, 111, 47, g.buttoncolour);
    drawtext(c, "   Exit   ", 32, 36, g.buttontextcolour);
    drawtext(c, "Chest", 80, 56, g.paneltextcolour);
    drawtext(c, "List", 128, 56, g.paneltextcolour);
    drawtext(c, "ID", 168, 56, g.paneltextcolour);
    drawtext(c, "Item", 196, 56, g.paneltextcolour);
    fillbox(c, 72, 72, 119, 239, g.listcolour);
    fillbox(c, 192, 72, 255, 239, gameshade(0));
    drawlistcolumn(c, l, p, int(order.size()));
    for (int r = 0; r < l.rows; ++r) {
        size_t k = size_t(top + r);
        if (k >= order.size()) break;
        const ChestRow& row = rows[size_t(order[k])];
        int y = listrowy(l, r);
        drawtext(c, rightjustified(int(k), 3), 40, y, g.indextextcolour);
        drawtext(c, hexdigits(row.chestid, 2), 96, y, g.listtextcolour);
        if (row.chestid == 0x00 || row.chestid == 0xFF) drawglyph(c, '?', 112, y, g.warningcolour);
        drawtext(c, rightjustified(row.list, 4), 128, y, g.paneltextcolour);
        drawglyph(c, row.entity < letters ? 'a' + row.entity : g.dotsglyph, 176, y, g.paneltextcolour);
        drawabilityname(c, row.item, 196, y, 0, 0);
    }
    fillbox(c, 0, 272, 287, 287, g.helplinecolour);
    drawtext(c, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour);
    drawtext(c, " esc:exit", 0, 280, g.helplinetextcolour);
}

void chestlist(DataLists& d, const DataTotals& shown) {
    std::vector<ChestRow> rows;
    std::vector<int> order;
    // Rows and order must be renewed together: order holds indexes into rows, and an old order
    // could point past a shorter new list.
    auto gather = [&] {
        showworking();
        rows = gatherchests(d);
        order = sortchests(rows);
    };
    gather();
    predrawfont();
    const ListLayout l = chestlayout();
    ListPosition p;
    bool redraw = true;
    for (;;) {
        // The canvas is repainted only when the list's picture has changed. The hand goes on the
        // display after the canvas has been copied there, so moving it leaves no trace on the
        // canvas.
        if (redraw) drawchestlist(rows, order, p.top);
        redraw = false;
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();
        if (g.quitflag) return;

        const int count = int(order.size());
        // top is remembered before the input is handled, since listinput may scroll; the
        // comparison below then asks for a repaint.
        const int top = p.top;
        int selected = -1;
        if (g.clickgrid) {
            if (clickin(32, 32, 111, 47)) return;
            ListInput in = listinput(l, p, count);
            if (in.event == ListEvent::row) selected = in.row;
        } else {
            int key = keycode();
            if (key == VK_ESCAPE) return;
            if (key == 'Z' || key == VK_RETURN)
                selected = p.hand;
            else
                listinput(l, p, count);
        }
        if (p.top != top) redraw = true;
        // selected is a row of the window, so the current top is added: row 4 with top 10 is entry
        // 14.
        const int k = selected < 0 ? -1 : p.top + selected;
        // Rows below the last entry select nothing, which also covers an empty list.
        if (k < 0 || k >= count) continue;

        // Edit: the holding list in the list editor, over its first user.
        if (editblocklist(d, shown, rows[size_t(order[size_t(k)])].list)) gather();
        // The list is repainted even after a cancelled edit, since the editor had the screen in
        // between.
        redraw = true;
        // A window closed inside the editor must end this screen too, before it waits for input
        // again.
        if (g.quitflag) return;
    }
}

}  // namespace qv
