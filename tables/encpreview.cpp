/*
 * Shows one encounter without letting the user change it. The record and its formation are read
 * once before the loop, since nothing here alters them, and are then only drawn. A click or key
 * either leaves, brings up a notice or does nothing.
 */
#include "tables/encpreview.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/encboxes.h"
#include "tables/encounters.h"
#include "tables/fieldrow.h"

namespace qv {

namespace {
void drawpreview(int encid, const std::string& rec, const std::string& form, int formbyte) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 68, 72, 219, 207, g.panelcolour);
    drawfieldbutton(c, "   Exit   ", 104, 88);
    drawtext(c, "enc id: " + hexdigits(encid & 0xFF, 2), 84, 112, g.paneltextcolour);
    drawmonsterbox(c, 84, 128, rec);
    drawcountbox(c, 164, 128, form);
    drawtext(c, std::string("can escape: ") + (noescape(formbyte) ? "N" : "Y"), 84, 184, g.paneltextcolour);
    drawhelpline(c, " esc:exit  Z:exit  LMB:select", 0);
}
}  // namespace

void previewenc(int encid) {
    std::string rec, form;
    readenc(encid, rec);
    // The variant's byte has to be known before the formation can be read, and it also carries the
    // escape flag, so it is kept for the drawing.
    int formbyte = encformbyte(rec, encid);
    readformation(formationid(formbyte), form);
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawpreview(encid, rec, form, formbyte);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 96, 92);
        presentscreen();
        waitinput();
        if (g.quitflag) return;
        if (g.clickgrid) {
            if (clickin(104, 88, 183, 103)) return;
            // This area spans the monster and count boxes; a click there only explains that they
            // are fixed, then has the canvas drawn anew.
            if (clickin(84, 128, 203, 191)) {
                showok(" Preview mode ", " Cannot edit  ", 88, 92, 1);
                redraw = true;
            }
            // A click must not fall through to the key test below.
            continue;
        }
        int k = keycode();
        if (k == VK_ESCAPE || k == 'Z' || k == VK_RETURN) return;
    }
}

}  // namespace qv
