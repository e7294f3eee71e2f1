/*
 * Draws shop, guild and plain-word views that can be looked at but not changed. previewshopid
 * picks the view from the id's kind, and each view hands runpreview a layout and a callable that
 * fills in the contents. runpreview owns the loop: it builds frame and contents on the canvas,
 * shows them with the hand, and leaves on the button, Esc, Z, Enter or the window closing. The
 * list and frame functions draw on the canvas alone, so a caller has to copy it to the display
 * afterwards.
 */
#include "tables/shoppreview.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/shops.h"
#include "text/gametext.h"

namespace qv {

namespace {

// Where each kind of view puts its frame, button, title and hand, and the
// area whose clicks are answered with the preview notice.
struct PreviewView {
    int left, right, top, bottom;
    int buttonx, buttony;
    int handx, handy;
    // The defaults make an empty area, since no x is both >= 0 and < -1. A view without a list can
    // therefore leave them out and never shows the notice.
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;   // the list area: x1 <= x < x2, y1 <= y < y2
};

// The list area is 120 by 160 from (84, 80), the origin previewshop gives drawshopitems; moving
// one means moving the other.
const PreviewView shopview{68, 219, 24, 255, 104, 40, 92, 44, 84, 80, 204, 240};
const PreviewView guildview{72, 215, 40, 239, 104, 56, 96, 60, 88, 96, 200, 208};
const PreviewView wordview{76, 211, 100, 179, 104, 116, 96, 120};

// Shows shopid's frame with what draw puts inside it until the user leaves
// it; clicks on the list are answered with a notice that the view cannot edit.
template <class Draw>
int runpreview(int shopid, const PreviewView& v, Draw draw) {
    bool redraw = true;
    for (;;) {
        if (redraw) {
            previewframe(shopid, v.left, v.right, v.top, v.bottom, v.buttonx, v.buttony);
            // The callable runs again on each redraw, so the shop and guild views reread their
            // record here.
            draw();
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, v.handx, v.handy);
        presentscreen();
        waitinput();
        if (g.quitflag) return 0;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (x >= v.buttonx && x < v.buttonx + 80 && y >= v.buttony && y < v.buttony + 16) return 0;
            if (x >= v.x1 && x < v.x2 && y >= v.y1 && y < v.y2) {
                showok(" Preview mode ", " Cannot edit  ", 88, 92, 1);
                // The notice was put over the view, so frame and contents are built again before
                // the next turn.
                redraw = true;
            }
            // A click never falls through to the key test below.
            continue;
        }
        int k = keycode();
        if (k == VK_ESCAPE || k == 'Z' || k == VK_RETURN) return 0;
    }
}

int previewword(int shopid, const char* word) {
    // Capturing word by reference is enough because runpreview calls the lambda only before it
    // returns.
    return runpreview(shopid, wordview, [&] {
        drawtext(g.canvasgrid, word, 92, 156, g.paneltextcolour);
    });
}

}  // namespace

int drawshopitems(const std::string& rec, int x, int y) {
    int c = g.canvasgrid;
    fillbox(c, x, y, x + 31, y + 161, g.fieldcolour);
    fillbox(c, x + 32, y, x + 119, y + 161, g.gamecolours[0]);
    // Both limits matter: a short record draws fewer rows, and a longer one is cut at ten so that
    // it stays inside the columns.
    for (int i = 0; i < int(rec.size()) && i < shopslots; ++i) {
        // Without the cast a byte of 0xFF could become -1 and miss the empty-slot test. With y 80,
        // item 3 is drawn at 80 + 8 + 48 = 136.
        int item = static_cast<unsigned char>(rec[size_t(i)]), ry = y + 8 + 16 * i;
        drawtext(c, hexdigits(item, 2), x + 8, ry, g.fieldtextcolour);
        if (item != shopemptyslot) drawabilityname(c, item, x + 40, ry, 0, 1);
    }
    return 0;
}

int drawguildlist(const std::string& rec, int x, int y) {
    int c = g.canvasgrid;
    fillbox(c, x, y, x + 31, y + 129, g.fieldcolour);
    fillbox(c, x + 32, y, x + 111, y + 129, g.gamecolours[0]);
    for (int i = 0; i < int(rec.size()) && i < guildslots; ++i) {
        int member = static_cast<unsigned char>(rec[size_t(i)]), ry = y + 8 + 16 * i;
        drawtext(c, hexdigits(member, 2), x + 8, ry, g.fieldtextcolour);
        drawcharactername(c, member, x + 40, ry, 0);
    }
    return 0;
}

int drawshopframe(int shopid, int left, int right, int top, int bottom, int buttonx, int buttony, int titlex) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, left, top, right, bottom, g.panelcolour);
    fillbox(c, buttonx, buttony, buttonx + 79, buttony + 15, g.buttoncolour);
    drawtext(c, "   Exit   ", buttonx, buttony + 4, g.buttontextcolour);
    drawtext(c, "shop id: " + hexdigits(shopid, 2), titlex, buttony + 24, g.paneltextcolour);
    return 0;
}

int previewframe(int shopid, int left, int right, int top, int bottom, int buttonx, int buttony) {
    drawshopframe(shopid, left, right, top, bottom, buttonx, buttony, left + 16);
    drawhelpline(g.canvasgrid, " esc:exit  Z:exit  LMB:select", 0);
    return 0;
}

int previewshop(int shopid) {
    return runpreview(shopid, shopview, [&] {
        std::string rec;
        readshop(shopid, rec);
        drawshopitems(rec, 84, 80);
    });
}

int previewguild(int shopid) {
    return runpreview(shopid, guildview, [&] {
        std::string rec;
        readguild(shopid, rec);
        drawguildlist(rec, 88, 96);
    });
}

void previewshopid(int shopid) {
    switch (shopkind(shopid)) {
    case ShopKind::shop: previewshop(shopid); break;
    case ShopKind::guild: previewguild(shopid); break;
    case ShopKind::inn: previewword(shopid, "Inn"); break;
    case ShopKind::life: previewword(shopid, "House of Life"); break;
    case ShopKind::none: previewword(shopid, "???"); break;
    }
}

}  // namespace qv
