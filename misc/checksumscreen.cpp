// The checksum screen: the sum beside the stored check bytes, with Fix.
#include <cstdio>
#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "misc/miscmenu.h"
#include "misc/misctools.h"

namespace qv {

MiscTools& misctools() {
    static MiscTools tools;
    return tools;
}


namespace {
// Fix: the check bytes written, or the notice when the image cannot hold them
// (nothing is written then and checksumgood stays as it was). 0 fixed, 1 not.
int fix(int sum) {
    if (holdscheckbytes() && fixchecksum(sum)) return 0;
    showok("  Unable to   ", "  save file   ", 92, 92, 1);
    return 1;
}
}  // namespace

int checksumscreen() {
    showworking();
    int sum, hi, lo;
    if (!sumrom(sum, hi, lo)) {
        // An unreadable working copy must not pass for a matching checksum.
        showok("  Unable to   ", "  open file   ", 92, 92, 1);
        return 1;
    }
    bool matching = checksummatches(sum, hi, lo);
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 56, 100, 231, 179, g.panelcolour);
    drawtext(c, "Sum:", 72, 116, g.paneltextcolour);
    drawglyph(c, g.dotsglyph, 176, 116, g.paneltextcolour);
    drawtext(c, hexdigits(sum & 0xFFFF, 4), 184, 116, g.paneltextcolour);
    drawtext(c, "Checkbytes:", 72, 132, g.paneltextcolour);
    drawtext(c, hexdigits(hi, 2), 176, 132, g.paneltextcolour);
    drawtext(c, hexdigits(lo, 2), 200, 132, g.paneltextcolour);
    fillbox(c, 72, 148, 135, 163, g.buttoncolour);
    if (matching) {
        drawtext(c, "   OK   ", 72, 152, g.buttontextcolour);
    } else {
        drawtext(c, "  Fix   ", 76, 152, g.buttontextcolour);
        fillbox(c, 152, 148, 215, 163, g.buttoncolour);
        drawtext(c, "  Exit  ", 152, 152, g.buttontextcolour);
    }
    drawhelpline(c, matching ? " enter:OK  esc:OK  LMB:select" : " enter:fix  esc:exit  LMB:select");
    for (;;) {
        canvastodisplay();
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            if (clickin(72, 148, 135, 163)) return matching ? 0 : fix(sum);
            if (!matching && clickin(152, 148, 215, 163)) return 1;
            continue;
        }
        int k = keycode();
        if (k == VK_RETURN) return matching ? 0 : fix(sum);
        if (k == VK_ESCAPE) return matching ? 0 : 1;
    }
}

}  // namespace qv
