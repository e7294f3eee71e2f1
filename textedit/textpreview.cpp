/*
 * Runs the preview screen: a loop that draws the text with the current layout, waits for one input
 * and changes the scroll or a setting. The text is drawn anew on each pass, while the panel is
 * redrawn only after a setting changed or the event editor returned. That same redraw puts the
 * scroll back to 0, because a new layout moves the lines.
 */
#include "textedit/textpreview.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/roomrecords.h"
#include "text/gametext.h"
#include "textedit/eventeditor.h"
#include "textedit/previewdraw.h"
#include "textedit/viewsettings.h"

namespace qv {

namespace {

// The panel with the OK button, the three settings and the help lines.
void drawpreviewpanel(const PreviewLayout& view) {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 48, 16, 239, 255, g.panelcolour);
    fillbox(c, 64, 32, 127, 47, g.buttoncolour);
    drawtext(c, "   OK   ", 64, 36, g.buttontextcolour);
    drawviewsettings(32, view.width, view.wrap, view.inset);
    drawhelpline(c, " arrows:scroll  esc:exit  LMB:select", 1);
    drawhelpline(c, " Z:width  X:wrap  C:inset  K:control", 0);
}

}  // namespace

void previewtext(const std::string& text, int kind, TextTable& texts, int fromevent) {
    predrawfont();
    PreviewLayout view;
    // The drawing kind doubles as the starting wrap: 1 for speech turns it on, 0 leaves it off.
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
        // A click gives key 0, which matches none of the keys below, so only the click areas can
        // answer it.
        const int k = g.clickgrid ? 0 : keycode();
        if (k == VK_RETURN || k == VK_ESCAPE || clickin(64, 32, 127, 47)) return;
        if (k == VK_UP || clickin(64, 80, 223, 87)) {
            // Both directions step by 2 from 0, so this test stops the way up exactly at 0.
            // Downwards, the result of the last drawing stops it.
            if (view.scroll > 0) view.scroll -= 2;
        } else if (k == VK_DOWN || clickin(64, 240, 223, 247)) {
            if (!ended) view.scroll += 2;
        } else if (k == 'Z' || clickin(192, 29, 223, 41)) {
            entersetting(view.width, 1, 20, 29, 42, 2);
            full = true;
        } else if (k == 'X' || clickin(184, 45, 223, 57)) {
            view.wrap = view.wrap ? 0 : 1;
            full = true;
        } else if (k == 'C' || clickin(192, 61, 223, 73)) {
            entersetting(view.inset, 0, 19, 61, 74, 2);
            full = true;
        } else if (k == 'K') {
            // Opened from the event editor: K goes back to it. Otherwise the
            // event editor shows a copy of the text in view mode.
            if (fromevent) return;
            std::vector<std::string> rooms;
            loadrooms(rooms);
            // The caller's text is const, and whatever happens to the copy is dropped.
            std::string copy = text;
            editevent(copy, kind, 0, texts, -1, rooms, std::string(), 1);
            full = true;
        }
    }
}

}  // namespace qv
