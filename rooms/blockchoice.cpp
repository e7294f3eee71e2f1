/*
 * Common ground of the block choosers: it gathers the blocks and the rooms using them, paints one
 * window of the list, and turns one pass of input into a request. openblockchoice fills words and
 * users in step, so the same index serves both. drawblockchoice and blockchoiceinput take the same
 * layout and position, which keeps the rows drawn and the rows clicked in agreement. No request is
 * carried out here; the caller reads the returned fields and acts on them.
 */
#include "rooms/blockchoice.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/datausers.h"

namespace qv {

bool openblockchoice(int roomid, const std::vector<std::string>& rooms, int kind, std::vector<int>& words,
                     std::vector<std::vector<int>>& users) {
    // The room is checked first, so a refused call leaves words and users as the caller had them.
    if (roomid < 0 || roomid > g.roommax) {
        showok("   Invalid    ", "   room ID    ", 92, 92, 0);
        return false;
    }
    showworking();
    if (kind == mapblocks)
        mapusers(words, rooms, 0);
    else
        entlistusers(words, rooms, 0);
    users.clear();
    for (int w : words) users.push_back(blockusers(rooms, kind, w));
    return true;
}

void drawblockchoice(const ListLayout& l, const ListPosition& p, const std::vector<int>& words,
                     const std::string& heading, const std::function<void(size_t, int)>& row) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 16, 271, 255, g.panelcolour);
    fillbox(c, 32, 32, 111, 47, g.buttoncolour);
    drawtext(c, "  Cancel  ", 32, 36, g.buttontextcolour);
    fillbox(c, 128, 32, 207, 47, g.buttoncolour);
    drawtext(c, " Advanced ", 128, 36, g.buttontextcolour);
    drawtext(c, heading, 96, 56, g.paneltextcolour);
    drawlistcolumn(c, l, p, int(words.size()));
    for (int r = 0; r < l.rows; ++r) {
        // Rows count from the top entry: with top 12, row 3 shows entry 15.
        size_t i = size_t(p.top + r);
        if (i >= words.size()) break;
        int y = listrowy(l, r);
        drawtext(c, hexdigits(words[i], 4), 40, y, g.listtextcolour);
        row(i, y);
    }
    fillbox(c, 0, 272, 287, 287, g.helplinecolour);
    drawtext(c, " arrows:move  esc:cancel  LMB:select", 0, 272, g.helplinetextcolour);
    drawtext(c, " Z:select  X:preview  tab:advanced", 0, 280, g.helplinetextcolour);
}

BlockChoiceInput blockchoiceinput(const ListLayout& l, ListPosition& p, int count) {
    BlockChoiceInput in;
    // A click is answered alone and returns before the keyboard is looked at, so one pass never
    // mixes the two sources.
    if (g.clickgrid) {
        if (clickin(32, 32, 111, 47)) {
            in.cancel = true;
        } else if (clickin(128, 32, 207, 47)) {
            in.advanced = true;
        } else {
            ListInput row = listinput(l, p, count);
            if (row.event == ListEvent::row) in.choose = row.entry(p);
            in.scrolled = row.event == ListEvent::scrolled;
        }
        return in;
    }
    switch (keycode()) {
    case VK_ESCAPE: in.cancel = true; break;
    case VK_TAB: in.advanced = true; break;
    case 'Z': in.choose = p.entry(); break;
    case 'X': in.preview = p.entry(); break;
    // The list moves p itself. A hand move that does not scroll leaves all fields at their
    // defaults, so the caller can tell that the rows shown are the same.
    default: in.scrolled = listinput(l, p, count).event == ListEvent::scrolled; break;
    }
    return in;
}

}  // namespace qv
