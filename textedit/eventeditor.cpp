/*
 * Runs the event editor as a loop that draws the list, waits for one input and turns it into an
 * action on the caller's text. The text bytes are the real data; the element list is only a split
 * of them, so code that changes the text or the newline setting has to call rebuild before an
 * index is used again. Clicks and keys lead to the same action functions, which find an element as
 * top plus row, and the Act they hand back tells the loop whether to leave or redraw.
 */
#include "textedit/eventeditor.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listedit.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "rooms/roomlist.h"
#include "text/gametext.h"
#include "textedit/elementeditor.h"
#include "textedit/eventlist.h"
#include "textedit/textpreview.h"

namespace qv {

namespace {

// What lives for one call besides the caller's arguments.
struct EventEditor {
    // A reference to the caller's string: each edit lands there at once, so leaving has nothing to
    // store and nothing to undo.
    std::string& text;
    int fromview;
    EventView v;
    // Holds start offsets and lengths into text, which go stale as soon as a byte is inserted or
    // deleted.
    std::vector<EventElement> elements;

    // An empty list gives -1, which makes valid refuse every index.
    int last() const { return int(elements.size()) - 1; }
    // Must be tested before plain or closingend, which index the list unchecked.
    bool valid(int index) const { return index >= 0 && index <= last(); }
    // The END that closes the text, which is neither opened nor deleted.
    bool closingend(int index) const { return index == last() && elements[size_t(index)].type == 2; }
    bool plain(int index) const { return elements[size_t(index)].type == 1; }

    // When the list has shrunk above top, the last element becomes the top row: with top 9 and six
    // elements left, top becomes 5 and the cursor 0. Otherwise the cursor stays, even on a row
    // without an element.
    void rebuild() {
        elements = splitelements(text, v.kind, v.newlines);
        if (last() < v.top) {
            v.top = std::max(last(), 0);
            v.cursor = 0;
        }
    }
};

// What an input asks for; leave ends the editor.
enum class Act { none, leave, redraw, focus };

void insertcontrol(EventEditor& e, int index, bool ask) {
    if (!e.v.editflag || !e.valid(index)) return;
    if (ask && askyesno("  Insert new  ", "control here? ", 88, 92, 2) != 0) return;
    // A "do nothing" special action: the element editor gives it its real type.
    const int start = e.elements[size_t(index)].start;
    // All three bytes go in at the same offset, each pushing the earlier ones on, so the text ends
    // up reading 01 0F 02.
    insertbyte(e.text, 0x02, start);
    insertbyte(e.text, 0x0F, start);
    insertbyte(e.text, 0x01, start);
    e.rebuild();
}

void deletecontrol(EventEditor& e, int index) {
    if (!e.v.editflag || !e.valid(index) || e.plain(index) || e.closingend(index)) return;
    const EventElement el = e.elements[size_t(index)];
    // The offset stays fixed because the following bytes move down after each deletion.
    for (int i = 0; i < el.length; ++i) deletebyte(e.text, el.start);
    e.rebuild();
}

struct Args {
    TextTable& texts;
    std::vector<std::string>& rooms;
    const std::string& entlist;
};

void openelement(EventEditor& e, Args& a, int row) {
    const int index = e.v.top + row;
    if (!e.valid(index) || e.plain(index) || e.closingend(index)) return;
    // The box top follows the row, 112 for row 3, but stops at 192 from row 8 on.
    editelement(e.text, e.v.kind, e.v.editflag, a.texts, e.v.room, a.rooms, a.entlist, e.elements, index,
                std::min(64 + 16 * row, 192));
    // The element box may have changed the text and the element's length, so the list is split
    // afresh.
    if (e.v.editflag) e.rebuild();
}

// T, K and the TextView button.
Act textview(EventEditor& e, Args& a) {
    if (e.fromview) return Act::leave;
    previewtext(e.text, e.v.kind, a.texts, 1);
    return Act::redraw;
}

void chooseroom(EventEditor& e) {
    if (!e.v.roomchoosable) return;
    // The list works on a copy, with -1 raised to 0; v.room changes only when roomlist returns 0.
    int room = std::max(e.v.room, 0);
    if (roomlist(room, 0) == 0) e.v.room = room;
}

void togglenewlines(EventEditor& e) {
    e.v.newlines = 1 - e.v.newlines;
    e.rebuild();
}

void scrollup(EventEditor& e) {
    if (e.v.top > 0) --e.v.top;
}

void scrolldown(EventEditor& e) {
    // Stops once the last element is on the bottom row: with eleven rows and 20 elements, top goes
    // no further than 9.
    if (e.v.top + eventrows <= e.last()) ++e.v.top;
}

// A click on row r of the list: view mode opens the element; edit mode
// inserts (asking) before a plain run or the last element and offers the
// popup on any other.
void clickrow(EventEditor& e, Args& a, int r) {
    const int index = e.v.top + r;
    if (!e.v.editflag) {
        openelement(e, a, r);
        return;
    }
    if (!e.valid(index)) return;
    if (e.plain(index) || index == e.last()) {
        insertcontrol(e, index, true);
        return;
    }
    switch (editpopup(88, 72 + 16 * r, 2)) {
    case 2: openelement(e, a, r); break;
    case 3: insertcontrol(e, index, false); break;
    case 4: deletecontrol(e, index); break;
    default: break;
    }
}

Act click(EventEditor& e, Args& a) {
    if (clickin(16, 16, 95, 31)) return Act::leave;
    if (clickin(112, 16, 191, 31)) return textview(e, a);
    if (clickin(56, 38, 87, 49)) {
        chooseroom(e);
    } else if (clickin(200, 38, 223, 49)) {
        togglenewlines(e);
    } else if (clickin(16, 56, 87, 63)) {
        scrollup(e);
    } else if (clickin(16, 248, 87, 255)) {
        scrolldown(e);
    } else if (clickin(16, 64, 271, 247)) {
        // The strip under the eleventh row shows no element.
        const int r = (g.clicky - 64) / 16;
        // A click at y 240 to 247 gives r 11, one past the last row, and is ignored.
        if (r < eventrows) clickrow(e, a, r);
    } else {
        return Act::none;
    }
    return Act::redraw;
}

// The first switch holds the keys that work whichever side has the focus; the second part depends
// on listfocus. The index may lie past the list, which the actions check themselves.
Act key(EventEditor& e, Args& a) {
    EventView& v = e.v;
    const int index = v.top + v.cursor;
    switch (keycode()) {
    case VK_ESCAPE: return Act::leave;
    case VK_TAB: v.listfocus = !v.listfocus; return Act::focus;
    case 'T':
    case 'K': return textview(e, a);
    case 'D': togglenewlines(e); return Act::redraw;
    case VK_INSERT: insertcontrol(e, index, false); return Act::redraw;
    case VK_DELETE: deletecontrol(e, index); return Act::redraw;
    default: break;
    }
    if (v.listfocus) {
        switch (keycode()) {
        case VK_UP:
            if (v.cursor > 0)
                --v.cursor;
            else
                scrollup(e);
            return Act::redraw;
        case VK_DOWN:
            // The cursor is bounded by the rows, not by the element count; the list scrolls only
            // once the cursor is on the bottom row.
            if (v.cursor < eventrows - 1)
                ++v.cursor;
            else
                scrolldown(e);
            return Act::redraw;
        case 'Z': openelement(e, a, v.cursor); return Act::redraw;
        default: return Act::none;
        }
    }
    switch (keycode()) {
    case VK_LEFT: v.configfield = 0; return Act::redraw;
    case VK_RIGHT: v.configfield = 1; return Act::redraw;
    case 'Z':
        if (v.configfield == 0)
            chooseroom(e);
        else
            togglenewlines(e);
        return Act::redraw;
    default: return Act::none;
    }
}

}  // namespace

void editevent(std::string& text, int kind, int editflag, TextTable& texts, int roomid,
               std::vector<std::string>& rooms, const std::string& entlist, int fromview) {
    // An empty text is only reported; the editor still opens.
    if (text.empty()) platform::consoleLine("debug: editevent called with empty text");
    predrawfont();
    EventEditor e{text, fromview, {}, {}};
    e.v.kind = kind;
    e.v.editflag = editflag;
    e.v.room = roomid;
    e.v.roomchoosable = roomid == -1;
    e.v.newlines = g.ctrllines != 0 ? 0 : 1;
    e.rebuild();
    Args a{texts, rooms, entlist};
    bool redraw = true;
    for (;;) {
        if (redraw) draweventlist(text, e.elements, e.v);
        canvastodisplay();
        // The hand is drawn after the canvas is copied out, so Tab can move it without drawing the
        // list again.
        draweventhand(e.v);
        presentscreen();
        waitinput();
        // Tested before the input is used, so a quit does not also trigger an edit.
        if (g.quitflag) return;
        const Act act = g.clickgrid ? click(e, a) : key(e, a);
        if (act == Act::leave) return;
        // Every action but Tab draws the picture again.
        redraw = act == Act::redraw;
    }
}

}  // namespace qv
