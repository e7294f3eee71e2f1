/*
 * Edits a guild's members directly in the working copy, with no Save step: leaving the screen only
 * ends the loop. An input yields a slot number, the character picker asks for a new member, and a
 * choice is written at once. The drawing reads the record anew, so a redraw after the write shows
 * the result.
 */
#include "tables/guildeditor.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tables/fieldrow.h"
#include "tables/shoppreview.h"
#include "tables/shops.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace qv {

namespace {

void readrecord(int shopid, std::string& rec) {
    rec.assign(guildslots, '\0');
    readromstring(int(guildoffset(shopid)), rec);
}

}  // namespace

void drawguildeditor(int shopid) {
    int c = g.canvasgrid;
    std::string rec;
    readrecord(shopid, rec);
    drawshopframe(shopid, 72, 215, 36, 235, 104, 52, 84);
    drawguildlist(rec, 88, 92);
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

int editguild(int shopid) {
    predrawfont();
    int hand = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawguildeditor(shopid);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 80, 100 + 16 * hand);
        presentscreen();
        waitinput();

        int target = -1;
        if (g.quitflag) return 0;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (x >= 104 && x < 184 && y >= 52 && y < 68) return 0;
            // The eight slots cover y 92..219: y 130 gives (130 - 92) / 16 = slot 2.
            if (x >= 88 && x <= 199 && y >= 92 && y < 220) target = (y - 92) / 16;
        } else {
            switch (keycode()) {
            case 'Z':
            case VK_RETURN: target = hand; break;
            case VK_ESCAPE: return 0;
            default: stephand(keycode(), hand, guildslots); break;
            }
        }
        if (target < 0) continue;

        std::string rec;
        // Read again for each edit, so that writing the whole record back keeps the other seven
        // slots as they now stand.
        readrecord(shopid, rec);
        // The cast keeps ids from 0x80 up from turning negative where char is signed.
        int member = static_cast<unsigned char>(rec[size_t(target)]);
        // Any result but 0 skips the write, so the slot keeps its member.
        if (pickcharacter(member, 0, 0) == 0) {
            rec[size_t(target)] = char(member & 0xFF);
            putromstring(int(guildoffset(shopid)), rec);
        }
        redraw = true;
    }
}

}  // namespace qv
