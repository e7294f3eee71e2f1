/*
 * Paints the event list on two grids. The panel, fields and rows go on the canvas, while help
 * lines and hand go on the display, so moving the hand does not touch the list picture. Each row
 * cuts its bytes out of the text by the element's start and length, so the elements passed in must
 * have been split from that same text.
 */
#include "textedit/eventlist.h"

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "text/codec.h"
#include "text/gametext.h"
#include "text/vocabulary.h"

namespace qv {

namespace {

// Rows are 16 pixels high with the text 8 below the top: row 0 at 72 covers 64 to 79, row 10 at
// 232 covers 224 to 239.
int rowy(int row) { return 72 + 16 * row; }

// A plain run: its characters from x 96 as the game draws them, the operand
// bytes a code inside the run takes as ovals; once more than 18 cells are
// used the two-dot mark ends the row.
void drawrun(int c, const std::string& run, int y, int kind) {
    drawtext(c, "(plain)", 20, y, g.listtextcolour);
    fillbox(c, 96, y - 8, 255, y + 7, gameshade(0));
    int x = 96, cells = 0, operands = 0;
    for (char ch : run) {
        // Tested before a byte is drawn, so a run ending exactly at cell 19 gets no mark. Nineteen
        // cells from x 96 end at 248, left of the mark at 256.
        if (cells > 18) {
            drawglyph(c, g.dotsglyph, 256, y, g.infotextcolour);
            return;
        }
        const int b = static_cast<unsigned char>(ch);
        if (operands > 0) {
            drawglyph(c, g.ovalglyph, x, y, g.fieldtextcolour);
            x += 8;
            ++cells;
            --operands;
            continue;
        }
        const int w = drawgamechar(c, b, x, y, 1, kind);
        x += 8 * w;
        cells += w;
        // Set anew after each drawn byte: a count of 2 turns the next two bytes into ovals
        // whatever their values.
        operands = ctrlargs(b, kind);
    }
}

// A control element: its bytes in hex on the left, its summary on the right.
void drawcontrol(int c, const std::string& elem, int y, int kind) {
    std::string hex;
    for (char ch : elem) hex += hexdigits(static_cast<unsigned char>(ch), 2) + " ";
    drawtext(c, hex, 20, y, g.listtextcolour);
    drawtext(c, eventsummdesc(elem, kind), 96, y, g.infotextcolour);
}

void drawbutton(int c, int x, const char* label) {
    fillbox(c, x, 16, x + 79, 31, g.buttoncolour);
    drawtext(c, label, x, 20, g.buttontextcolour);
}

}  // namespace

void draweventframe() {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    fillbox(c, 16, 64, 87, 247, g.listcolour);
    fillbox(c, 88, 64, 271, 247, g.infocolour);
    drawline(c, 88, 64, 88, 247, g.panelcolour);
}

void draweventlist(const std::string& text, const std::vector<EventElement>& elements, const EventView& v) {
    const int c = g.canvasgrid;
    // An empty list makes this -1, so no row passes the index test and the down bar stays away.
    const int last = int(elements.size()) - 1;
    draweventframe();
    drawbutton(c, 16, v.editflag ? "   Back   " : "   Exit   ");
    drawbutton(c, 112, " TextView ");
    drawtext(c, "Room", 16, 40, g.paneltextcolour);
    fillbox(c, 56, 38, 87, 49, v.roomchoosable ? g.fieldcolour : g.nafieldcolour);
    drawtext(c, v.room < 0 ? "??" : hexdigits(v.room, 2), 64, 40, g.fieldtextcolour);
    drawtext(c, "Newlines", 128, 40, g.paneltextcolour);
    fillbox(c, 200, 38, 223, 49, g.fieldcolour);
    // The flag is the reverse of the letter: 1 keeps line codes inside plain runs and shows N, 0
    // lists them on their own and shows Y.
    drawtext(c, v.newlines ? "N" : "Y", 208, 40, g.fieldtextcolour);
    if (v.top > 0) drawscrollbar(c, 16, 56, 87, 63, g.upglyph, 48);
    // top + 11 is the first element below the page: with top 0, twelve elements (last 11) show the
    // bar and eleven do not.
    if (v.top + eventrows <= last) drawscrollbar(c, 16, 248, 87, 255, g.downglyph, 48);
    for (int i = 0; i < eventrows; ++i) {
        const int index = v.top + i;
        if (index < 0 || index > last) continue;
        const EventElement& e = elements[size_t(index)];
        const std::string bytes = text.substr(size_t(e.start), size_t(e.length));
        if (e.type == 1)
            drawrun(c, bytes, rowy(i), v.kind);
        else
            drawcontrol(c, bytes, rowy(i), v.kind);
    }
}

void draweventhand(const EventView& v) {
    const int d = g.displaygrid;
    drawhelpline(d, " arrows:move  Z:select  LMB:select", 1);
    std::string help = std::string(" esc:") + (v.editflag ? "back" : "exit");
    help += v.listfocus ? "  tab:config" : "  tab:list";
    help += v.listfocus && v.editflag ? "  insert/delete" : "  K:text view";
    drawhelpline(d, help, 0);
    if (v.listfocus)
        drawhand(d, 4, rowy(v.cursor));
    else
        drawhand(d, v.configfield == 0 ? 48 : 192, 40);
}

}  // namespace qv
