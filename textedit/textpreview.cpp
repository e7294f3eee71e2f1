#include "textedit/textpreview.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "text/gametext.h"
#include "textedit/previewdraw.h"

namespace qv {

namespace {

// The panel with the OK button, the three settings and the help lines.
void drawpreviewpanel(const PreviewLayout& view) {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 48, 16, 239, 255, g.panelcolour);
    fillbox(c, 64, 32, 127, 47, g.buttoncolour);
    drawtext(c, "   OK   ", 64, 36, g.buttontextcolour);
    drawtext(c, "Width", 144, 32, g.paneltextcolour);
    fillbox(c, 192, 29, 223, 42, g.fieldcolour);
    drawtext(c, rightjustified(view.width, 2), 200, 32, g.fieldtextcolour);
    drawtext(c, "Wrap", 144, 48, g.paneltextcolour);
    fillbox(c, 184, 45, 223, 58, g.fieldcolour);
    drawtext(c, view.wrap ? " on" : "off", 192, 48, g.fieldtextcolour);
    drawtext(c, "Inset", 144, 64, g.paneltextcolour);
    fillbox(c, 192, 61, 223, 74, g.fieldcolour);
    drawtext(c, rightjustified(view.inset, 2), 200, 64, g.fieldtextcolour);
    drawhelpline(c, " arrows:scroll  esc:exit  LMB:select", 1);
    drawhelpline(c, " Z:width  X:wrap  C:inset  K:control", 0);
}

// A setting entered in its field box; kept unless the entry gives lo..hi.
void entersetting(int& setting, int lo, int hi, int y1, int y2) {
    int v = 0;
    if (askvalue(v, 1, 2, 2, 192, 223, y1, y2, 8, 3) == 0 && v >= lo && v <= hi) setting = v;
}

}  // namespace

void previewtext(const std::string& text, int kind, TextTable& texts, int fromevent) {
    predrawfont();
    PreviewLayout view;
    view.wrap = kind;
    bool full = true;
    bool ended = false;
    for (;;) {
        if (full) {
            view.scroll = 0;
            drawpreviewpanel(view);
            full = false;
        }
        ended = drawpreviewtext(g.canvasgrid, text, kind, texts, view);
        canvastodisplay();
        presentscreen();
        waitinput();
        if (g.quitflag) return;
        const int k = g.clickgrid ? 0 : keycode();
        if (k == VK_RETURN || k == VK_ESCAPE || clickin(64, 32, 127, 47)) return;
        if (k == VK_UP || clickin(64, 80, 223, 87)) {
            if (view.scroll > 0) view.scroll -= 2;
        } else if (k == VK_DOWN || clickin(64, 240, 223, 247)) {
            if (!ended) view.scroll += 2;
        } else if (k == 'Z' || clickin(192, 29, 223, 41)) {
            entersetting(view.width, 1, 20, 29, 42);
            full = true;
        } else if (k == 'X' || clickin(184, 45, 223, 57)) {
            view.wrap = view.wrap ? 0 : 1;
            full = true;
        } else if (k == 'C' || clickin(192, 61, 223, 73)) {
            entersetting(view.inset, 0, 19, 61, 74);
            full = true;
        } else if (k == 'K' && fromevent) {
            // Opened from the event editor: K goes back to it.
            return;
        }
    }
}

}  // namespace qv
