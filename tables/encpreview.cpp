#include "tables/encpreview.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/encounters.h"
#include "text/gametext.h"

namespace qv {

namespace {
void drawpreview(int encid, const std::string& rec, const std::string& form, int formbyte) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 68, 72, 219, 207, g.panelcolour);
    fillbox(c, 104, 88, 183, 103, g.buttoncolour);
    drawtext(c, "   Exit   ", 104, 92, g.buttontextcolour);
    drawtext(c, "enc id: " + hexdigits(encid & 0xFF, 2), 84, 112, g.paneltextcolour);
    int shade0 = g.gamecolours.empty() ? 0 : g.gamecolours[0];
    fillbox(c, 84, 128, 163, 177, shade0);
    fillbox(c, 164, 128, 203, 177, g.fieldcolour);
    for (int gi = 0; gi < formationsize; gi++) {
        int y = 136 + 16 * gi;
        drawcharactername(c, recbyte(rec, gi), 92, y, 0);
        drawtext(c, counttext(recbyte(form, gi)), 172, y, g.fieldtextcolour);
    }
    drawtext(c, std::string("can escape: ") + (noescape(formbyte) ? "N" : "Y"), 84, 184, g.paneltextcolour);
    drawhelpline(c, " esc:exit  Z:exit  LMB:select", 0);
}
}  // namespace

void previewenc(int encid) {
    std::string rec, form;
    readenc(encid, rec);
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
            if (clickin(84, 128, 203, 191)) {
                showok(" Preview mode ", " Cannot edit  ", 88, 92, 1);
                redraw = true;
            }
            continue;
        }
        int k = keycode();
        if (k == VK_ESCAPE || k == 'Z' || k == VK_RETURN) return;
    }
}

}  // namespace qv
