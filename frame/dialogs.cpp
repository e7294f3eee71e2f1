/*
 * Draws modal boxes and a value entry on the display grid over a fresh copy of the canvas, then
 * loops on waitinput() until the user answers. The question, the notice and the entry leave the
 * canvas alone, so copying it to the display again removes them. showworking() differs: it clears
 * the canvas, and the caller has to paint its picture anew. Each loop tests quitflag before clicks
 * and keys, so a closed window ends it.
 */
#include "frame/dialogs.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"

namespace qv {

void blankhelplines(int n) {
    // For n = 0 the box below would have its bottom edge one row above its top edge.
    if (n <= 0) return;
    fillbox(g.displaygrid, 0, g.logicalheight - 8 * n, g.logicalwidth - 1, g.logicalheight - 1, g.helplinecolour);
}

void showworking() {
    clearcanvas();
    fillbox(g.canvasgrid, 88, 132, 200, 156, g.panelcolour);
    drawtext(g.canvasgrid, "Working", 112, 140, g.paneltextcolour);
    // The seven letters of the word take 8 pixels each from 112, so the dots follow at 168.
    drawglyph(g.canvasgrid, g.dotsglyph, 168, 140, g.paneltextcolour);
    canvastodisplay();
    presentscreen();
}

namespace {
// The box and the two message lines shared by the question and the notice.
void drawdialogbox(const std::string& line1, const std::string& line2, int x1, int x2, int helplines) {
    // Starting from the canvas wipes what the previous pass left on the display, such as the hand
    // at the other button.
    canvastodisplay();
    blankhelplines(helplines);
    fillbox(g.displaygrid, 72, 108, 215, 179, g.dialogcolour);
    drawtext(g.displaygrid, line1, x1, 124, g.dialogtextcolour);
    drawtext(g.displaygrid, line2, x2, 132, g.dialogtextcolour);
}
}  // namespace

int askyesno(const std::string& line1, const std::string& line2, int x1, int x2, int helplines) {
    // The selection uses the same numbers as the result, 0 for Yes and 1 for No, so Z and Return
    // can hand it back unchanged.
    int selection = 0;
    for (;;) {
        drawdialogbox(line1, line2, x1, x2, helplines);
        fillbox(g.displaygrid, 96, 148, 135, 163, g.dialogbuttoncolour);
        fillbox(g.displaygrid, 152, 148, 191, 163, g.dialogbuttoncolour);
        drawtext(g.displaygrid, " Yes ", 96, 152, g.buttontextcolour);
        drawtext(g.displaygrid, " No  ", 156, 152, g.buttontextcolour);
        // The hand stands at 88 for Yes and at 144 for No, 8 pixels left of the button's edge in
        // both cases.
        drawhand(g.displaygrid, 88 + 56 * selection, 152);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            if (clickin(96, 148, 135, 163)) return 0;
            if (clickin(152, 148, 191, 163)) return 1;
            continue;
        }
        switch (keycode()) {
        case VK_LEFT: selection = 0; break;
        case VK_RIGHT: selection = 1; break;
        case 'Z':
        case VK_RETURN: return selection;
        case VK_ESCAPE: return 1;
        default: break;
        }
    }
}

// The picture is drawn once, before the loop, because no input changes it. Every way out returns
// 0, so the result tells the caller nothing about how the notice was closed.
int showok(const std::string& line1, const std::string& line2, int x1, int x2, int helplines) {
    drawdialogbox(line1, line2, x1, x2, helplines);
    fillbox(g.displaygrid, 124, 148, 163, 163, g.dialogbuttoncolour);
    drawtext(g.displaygrid, " OK  ", 128, 152, g.buttontextcolour);
    drawhand(g.displaygrid, 120, 152);
    presentscreen();
    for (;;) {
        waitinput();
        if (g.quitflag) return 0;
        if (g.clickgrid) {
            if (clickin(124, 148, 163, 163)) return 0;
            continue;
        }
        int k = keycode();
        if (k == 'Z' || k == VK_RETURN || k == VK_ESCAPE) return 0;
    }
}

// Reading stops at the first character that is no digit in the mode, and text without digits gives
// 0. In mode 2 a typed "-2" gives the same result as "-" alone.
int entryvalue(const std::string& text, int mode) {
    if (mode == 2 && text == "-") return -2;
    size_t i = 0;
    bool negative = false;
    if (mode != 0 && i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps when the text is too long, where a signed int would have undefined
    // behaviour.
    uint32_t v = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (mode == 0 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (mode == 0 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        // In mode 0 the text "1F" gives 1 after the first letter, then 1 * 16 + 15 = 31.
        v = v * (mode == 0 ? 16u : 10u) + uint32_t(d);
    }
    int n = int(v);
    return negative ? -n : n;
}

namespace {
// Judges one typed character against the text so far, which matters in mode 3, where a sign may
// only come first. An unknown mode accepts nothing, so its entry can only end as cancelled.
bool accepts(int mode, int ch, const std::string& text) {
    bool digit = ch >= '0' && ch <= '9';
    switch (mode) {
    case 0: return digit || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
    case 1: return digit;
    case 2: return digit || ch == '-';
    case 3: return digit || ((ch == '-' || ch == '+') && text.empty());
    default: return false;
    }
}
}  // namespace

// The box is x1, y1 to x2, y2, with the text at tx, ty inside it. Escape and quit clear the text,
// and empty text is what marks a cancelled entry, so Return with nothing typed also returns 1 and
// leaves value alone.
int askvalue(int& value, int mode, int maxlen, int helplines, int x1, int x2, int y1, int y2, int tx, int ty) {
    canvastodisplay();
    blankhelplines(helplines);
    if (helplines > 1) drawtext(g.displaygrid, " type new value", 0, g.logicalheight - 16, g.helplinetextcolour);
    if (helplines > 0) drawtext(g.displaygrid, " enter:done  esc:cancel", 0, g.logicalheight - 8, g.helplinetextcolour);
    std::string text;
    for (;;) {
        // Only the box is repainted on each pass, so it has to be wide enough for maxlen letters
        // and the cursor after them.
        fillbox(g.displaygrid, x1, y1, x2, y2, g.entrycolour);
        drawtext(g.displaygrid, text, x1 + tx, y1 + ty, g.entrytextcolour);
        // The cursor underlines the next free cell: after three letters it starts 24 pixels right
        // of the first.
        int cx = x1 + tx + 8 * int(text.size());
        drawline(g.displaygrid, cx, y1 + ty + 9, cx + 7, y1 + ty + 9, g.entrycursorcolour);
        presentscreen();
        waitinput();
        if (g.quitflag) {
            text.clear();
            break;
        }
        if (g.clickgrid) continue;
        int k = keycode();
        if (k == VK_RETURN) break;
        if (k == VK_ESCAPE) {
            text.clear();
            break;
        }
        // Backspace comes before the length test, so that a full entry can still be shortened.
        if (k == VK_BACK) {
            if (!text.empty()) text.pop_back();
            continue;
        }
        if (int(text.size()) >= maxlen) continue;
        int ch = typedchar();
        if (ch >= 0 && ch < 0x80 && accepts(mode, ch, text)) text += char(ch);
    }
    if (text.empty()) return 1;
    value = entryvalue(text, mode);
    return 0;
}

}  // namespace qv
