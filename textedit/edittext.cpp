/*
 * Runs one text's editing screen as a loop: draw the page, wait for input, turn it into one
 * choice, carry that out. Every mode works on a private copy, and the caller's text is replaced at
 * a single point, when Save goes through. The screen keeps the length the text had on entry,
 * because the table's used total still counts that length and the new total is derived from it. A
 * flag set by the editing modes decides whether Cancel asks first.
 */
#include "textedit/edittext.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/roomrecords.h"
#include "textedit/edittextbytes.h"
#include "textedit/eventeditor.h"
#include "textedit/textpreview.h"
#include "textedit/typingeditor.h"

namespace qv {

namespace {

// The modes number the rows of moderows and the hand positions 0 to 3, and Choice goes on from 4,
// so editchoice can return either kind in one int. A new mode has to keep the three in step and
// move save and cancel up.
enum Mode { typing, control, bytes, preview };
enum Choice { nochoice = -1, save = 4, cancel = 5 };

struct ModeRow {
    // The label carries its own x because the captions are padded differently to sit centred in
    // the same button.
    const char* label;
    int x;
    const char* lines[3];
};
const ModeRow moderows[4] = {
    {" Typing ", 32, {"editing plain text", nullptr, nullptr}},
    {"Control ", 36, {"editing menu", "  layouts, events", nullptr}},
    {" Bytes  ", 36, {"all-purpose", nullptr, nullptr}},
    {"Preview ", 36, {"checking layouts", "  for text, menus", "  (no editing)"}},
};

const char* kindname(int kind) {
    switch (kind) {
    case menutexts: return "Menu text";
    case speechtexts: return "Speech/event";
    case fighttexts: return "Fight text";
    default: return "";
    }
}

// Rows are 24 apart and the button fills the first 16 lines, so row 1 covers y 168 to 183 and the
// next 8 lines are a gap. editchoice and the hand in edittext repeat these numbers.
int moderowtop(int n) { return 144 + 24 * n; }

// A total against the space: the total in the warning colour when it is
// above the space.
void drawtotal(int c, int total, int space, int y) {
    drawtext(c, rightjustified(total, 5), 168, y, total > space ? g.warningcolour : g.paneltextcolour);
    drawglyph(c, 0x2F, 208, y, g.paneltextcolour);
    drawtext(c, rightjustified(space, 5), 216, y, g.paneltextcolour);
}

void drawedittext(int kind, int id, int entrylength, int currentlength, int used, int space) {
    int c = g.canvasgrid, t = g.paneltextcolour;
    clearcanvas();
    fillbox(c, 16, 16, 271, 255, g.panelcolour);
    fillbox(c, 32, 32, 111, 47, g.buttoncolour);
    drawtext(c, "   Save   ", 32, 36, g.buttontextcolour);
    fillbox(c, 128, 32, 207, 47, g.buttoncolour);
    drawtext(c, "  Cancel  ", 128, 36, g.buttontextcolour);
    drawtext(c, kindname(kind), 32, 56, t);
    drawtext(c, "id: ", 144, 56, t);
    drawtext(c, hexdigits(id, 3), 176, 56, t);
    drawtext(c, "length", 104, 72, t);
    drawtext(c, "total", 168, 72, t);
    drawtext(c, "original", 32, 88, t);
    drawtext(c, "edited", 32, 104, t);
    drawtext(c, rightjustified(entrylength, 4), 104, 88, t);
    drawtext(c, rightjustified(currentlength, 4), 104, 104, t);
    drawtotal(c, used, space, 88);
    // used still counts the text at its entry length, so that is taken out before the current
    // length goes in: 1000 used, 20 on entry and 25 now gives 1005.
    drawtotal(c, used - entrylength + currentlength, space, 104);
    drawtext(c, "Mode", 32, 128, t);
    drawtext(c, "Recommended for:", 112, 128, t);
    for (int n = 0; n < 4; ++n) {
        int y = moderowtop(n);
        // Typing is greyed without g.typenames, but the row can still be chosen; edittext answers
        // it with a notice.
        bool off = n == typing && !g.typenames;
        fillbox(c, 32, y, 95, y + 15, off ? g.disabledcolour : g.buttoncolour);
        drawtext(c, moderows[n].label, moderows[n].x, y + 4, off ? g.disabledtextcolour : g.buttontextcolour);
        // A null ends the list early. Preview fills all three lines, so the bound of 3 is what
        // stops it.
        for (int i = 0; i < 3 && moderows[n].lines[i]; ++i) drawtext(c, moderows[n].lines[i], 112, y + 8 * i, t);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel", 0);
}

// The choice the last input makes; the arrows move the hand.
int editchoice(int& hand) {
    // Quitting counts as Cancel, and edittext then skips its question, so the program can close
    // without another prompt.
    if (g.quitflag) return cancel;
    if (g.clickgrid) {
        if (clickin(32, 32, 111, 47)) return save;
        if (clickin(128, 32, 207, 47)) return cancel;
        if (clickin(32, 144, 95, 255)) {
            // y 170 gives row 1, offset 2, a hit on Control; y 162 gives row 0, offset 18, which
            // is in the gap. The area runs on to y 255, where the division gives 4, hence the test
            // against 3.
            int n = (g.clicky - 144) / 24, r = (g.clicky - 144) % 24;
            if (n <= 3 && r < 16) return n;
        }
        return nochoice;
    }
    switch (keycode()) {
    case VK_UP:
        if (hand > 0) --hand;
        return nochoice;
    case VK_DOWN:
        if (hand < 3) ++hand;
        return nochoice;
    case VK_RETURN: return save;
    case VK_ESCAPE: return cancel;
    // The hand stays within 0 to 3, so its position is already a Mode value.
    case 'Z': return hand;
    default: return nochoice;
    }
}

}  // namespace

int edittext(std::string& text, int id, int kind, TextTable& texts, int length, int used, int space) {
    std::string work = text;
    const int entrylength = int(text.size());
    const int drawkind = kind == speechtexts ? 1 : 0;
    // Only Typing and Control change the text in every case, and Bytes when
    // it saves; whether Cancel asks depends on nothing else.
    bool edited = false;
    int hand = g.typenames ? typing : control;
    bool redraw = true;
    for (;;) {
        // Worked out afresh on each pass, so Save tests the length left by the last editor.
        const int newtotal = used - entrylength + int(work.size());
        if (redraw) {
            drawedittext(kind, id, entrylength, int(work.size()), used, space);
            redraw = false;
        }
        // The hand goes on the display grid over a fresh copy of the canvas. Moving it therefore
        // needs no redraw of the page, and redraw is set just for real choices.
        canvastodisplay();
        drawhand(g.displaygrid, 20, 148 + 24 * hand);
        presentscreen();
        waitinput();

        int choice = editchoice(hand);
        if (choice == nochoice) continue;
        redraw = true;
        switch (choice) {
        case save:
            // askyesno gives 0 for yes. Any other answer leaves the switch and returns to the
            // screen with the working copy intact; yes saves in spite of the excess.
            if (newtotal > space && askyesno(" Total space  ", "exceeded - OK?", 92, 88, 2) != 0) break;
            text = work;
            return 0;
        case cancel:
            if (!g.quitflag && edited && askyesno("Abandon edits ", "to this text? ", 92, 92, 2) != 0) break;
            return 1;
        case typing:
            if (!g.typenames) {
                showok("Cannot type in", "   this ROM   ", 88, 88, 2);
                break;
            }
            // The typing editor always hands its text back.
            edittexttype(work, id, kind, texts);
            edited = true;
            break;
        case preview: {
            // The preview gets its own copy, so nothing it does to its argument can reach the
            // working text or call for the Cancel question.
            std::string copy = work;
            previewtext(copy, drawkind, texts, 0);
            break;
        }
        case control: {
            std::vector<std::string> rooms;
            loadrooms(rooms);
            editevent(work, drawkind, 1, texts, -1, rooms, std::string(), 0);
            edited = true;
            break;
        }
        case bytes:
            // The byte editor gives 0 on each of its ways out, so a visit sets edited even when no
            // byte was changed.
            if (edittextbytes(work, drawkind, entrylength, used, space, texts) == 0) edited = true;
            break;
        default:
            break;
        }
    }
}

}  // namespace qv
