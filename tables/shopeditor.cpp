/*
 * Runs a modal loop over the ten slots of a shop record. editshop has drawshopeditor build the
 * picture on the canvas, then on every turn copies it to the display, adds the hand there and
 * turns a key or click into at most one action on a target slot. An edit or delete rereads the
 * record from the working copy, changes one byte and writes the whole record back, so no edited
 * copy is kept between turns. showprice runs its own small loop on top and draws on the display
 * alone.
 */
#include "tables/shopeditor.h"

#include <string>

#include "characters/abilities.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tables/fieldrow.h"
#include "tables/shoppreview.h"
#include "tables/shops.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace qv {

namespace {

// Must agree with the rows drawshopitems lays out from y 76: 76 + 8 + 16 * slot, so slot 9 is at
// 228.
int sloty(int slot) { return 84 + 16 * slot; }

// Unlike readshop, this reads without a range test, so shopid has to be a real shop.
void readrecord(int shopid, std::string& rec) {
    rec.assign(shopslots, '\0');
    readromstring(int(shopoffset(shopid)), rec);
}

void writerecord(int shopid, const std::string& rec) { putromstring(int(shopoffset(shopid)), rec); }

// The price note beside a slot, over the editor's picture, until Esc, a
// click or the window closing.
void showprice(int slot, int handslot, int item) {
    int y = sloty(slot);
    std::string price = rightjustified(shopitemprice(item), 6);
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 76, sloty(handslot));
        int d = g.displaygrid;
        fillbox(d, 204, y - 2, 267, y + 9, g.notecolour);
        drawtext(d, price, 211, y, g.notetextcolour);
        fillbox(d, 0, 272, 287, 287, g.helplinecolour);
        drawtext(d, " esc:back to edit", 0, 272, g.helplinetextcolour);
        presentscreen();
        waitinput();
        if (g.quitflag || g.clickgrid != 0 || keycode() == VK_ESCAPE) return;
    }
}

}  // namespace

int shopitemprice(int item) {
    int price = 0;
    if (item != shopemptyslot) lookupprice(item, price);
    return price;
}

void drawshopeditor(int shopid) {
    int c = g.canvasgrid;
    std::string rec;
    readrecord(shopid, rec);
    drawshopframe(shopid, 68, 219, 20, 251, 104, 36, 84);
    drawshopitems(rec, 84, 76);
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:exit  X:delete", 0);
}

int editshop(int shopid) {
    predrawfont();
    int hand = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawshopeditor(shopid);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 76, sloty(hand));
        presentscreen();
        waitinput();

        enum { none, edit, empty, price } action = none;
        int target = hand;
        if (g.quitflag) return 0;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (x >= 104 && x < 184 && y >= 36 && y < 52) return 0;
            // The height of 160 is exactly ten rows of 16, which keeps target within 0..9: y 100
            // gives (100 - 76) / 16 = 1. A click acts on its slot without moving the hand.
            if (x >= 84 && x <= 203 && y >= 76 && y < 236) {
                action = edit;
                target = (y - 76) / 16;
            }
        } else {
            switch (keycode()) {
            case 'Z':
            case VK_RETURN: action = edit; break;
            case 'X': action = empty; break;
            case 'C': action = price; break;
            case VK_ESCAPE: return 0;
            default: stephand(keycode(), hand, shopslots); break;
            }
            target = hand;
        }
        if (action == none) continue;

        std::string rec;
        readrecord(shopid, rec);
        // The cast keeps 0xFF at 255; as a negative char it would no longer equal shopemptyslot.
        int item = static_cast<unsigned char>(rec[size_t(target)]);
        if (action == edit) {
            // Only a result of 0 stores the choice. The page is redrawn either way.
            if (pickability(item, 0) == 0) {
                rec[size_t(target)] = char(item & 0xFF);
                writerecord(shopid, rec);
            }
        } else if (action == empty) {
            rec[size_t(target)] = char(shopemptyslot);
            writerecord(shopid, rec);
        } else {
            showprice(target, hand, item);
            continue;   // the picture on the canvas is unchanged
        }
        redraw = true;
    }
}

}  // namespace qv
