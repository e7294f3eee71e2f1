/*
 * Shows what the two structural bytes of a metatile mean and waits for the user to leave, accept
 * or preview. The bytes are decoded once on entry into a small record that both the drawing and
 * the preview take. The panel is drawn on the large canvas on entry and after a preview, and
 * copied to the display on each pass. Its metatile pictures come from the shared strip, which must
 * hold the room's tiles whenever the panel is drawn.
 */
#include "map/tiledetails.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "map/largewindow.h"
#include "platform/platform.h"
#include "rooms/names.h"
#include "rooms/responses.h"
#include "rooms/roomcanvas.h"
#include "rooms/structtiles.h"
#include "text/responses.h"
#include "text/texttables.h"

namespace qv {

namespace {

// The structural tile of the metatile and what the panel says of it.
struct TileFacts {
    int tile = 0;
    int a = 0, b = 0;
    int trigger = 0;   // a >> 4
    int kind = 0;      // the response kind of a special tile
    // From trigger 2 upwards byte B belongs to the response and is no longer read as access,
    // occlusion and zone bits.
    bool special() const { return trigger >= 2; }
    // The kind is worked out for ordinary tiles as well, so it means something only together with
    // special().
    bool vehicle() const { return special() && kind == responsevehicle; }
};

TileFacts readfacts(const LargeWindowState& s, int tile) {
    TileFacts f;
    // Tile 37 becomes 5, whose two bytes are then numbers 10 and 11 of the tileset.
    f.tile = tile & 31;
    std::string sset;
    readsset(s.m.sset, sset);
    auto byte = [&](size_t i) { return i < sset.size() ? int(static_cast<unsigned char>(sset[i])) : 0; };
    f.a = byte(2 * size_t(f.tile));
    f.b = byte(2 * size_t(f.tile) + 1);
    f.trigger = f.a >> 4;
    f.kind = responsekind(f.a, f.b);
    return f;
}

// The name of the one way of moving that passes, by B & 15.
std::string passname(int access) {
    // Each way of moving has its own bit and passes when that bit is clear: 14 is binary 1110, so
    // only bit 0 is clear. Values with two or more clear bits, such as 12, fall through to "open".
    switch (access) {
    case 15: return "block";
    case 14: return vehiclename(0, 0);
    case 13: return vehiclename(1, 0);
    case 11: return vehiclename(2, 0);
    case 7: return vehiclename(3, 0);
    default: return "open";
    }
}

std::string accessname(int trigger) {
    switch (trigger) {
    case 2: return "open/talk";
    case 4: return "block/talk";
    case 8: return "open/enter";
    default: return "???";
    }
}

void drawdetails(const TileFacts& f, int choose) {
    const int grid = g.largecanvasgrid;
    fillbox(grid, 16, 40, 151, 247, g.panelcolour);
    drawtext(grid, "tile details", 16, 40, g.paneltextcolour);
    fillbox(grid, 16, 64, 151, 247, g.notecolour);
    if (choose) {
        fillbox(grid, 24, 72, 79, 87, g.buttoncolour);
        drawtext(grid, "Accept ", 28, 76, g.buttontextcolour);
        fillbox(grid, 88, 72, 143, 87, g.buttoncolour);
        drawtext(grid, "Cancel ", 92, 76, g.buttontextcolour);
    } else {
        fillbox(grid, 24, 72, 103, 87, g.buttoncolour);
        drawtext(grid, "   Exit   ", 24, 76, g.buttontextcolour);
    }
    drawtext(grid, "tile", 24, 96, g.notetextcolour);
    drawtext(grid, hexdigits(f.tile, 2), 64, 96, g.notetextcolour);
    copymetatile(grid, g.stripgrid, f.tile, 96, 92);

    std::string lines[3];
    if (f.trigger == 0) {
        // With B = 0x5F the zone is 1, the occlusion 1 and the low four bits 15, so the lines read
        // "block" and "encs. 1".
        const int zone = f.b >> 6;
        lines[0] = tileeffectname(f.a & 15);
        lines[1] = passname(f.b & 15);
        lines[2] = zone == 0 ? "no encs" : "encs. " + hexdigits(zone, 1);
        drawtext(grid, "occ.: " + occlusionname((f.b >> 4) & 3), 32, 168, g.notetextcolour);
    } else if (f.trigger == 1) {
        lines[0] = "???";
        lines[1] = "???";
    } else {
        lines[0] = "special";
        lines[1] = accessname(f.trigger);
        lines[2] = f.vehicle() ? vehiclename(f.b >> 6, 1) : responsename(f.a, f.b);
        if (f.vehicle()) {
            drawtext(grid, "undertile ", 32, 168, g.notetextcolour);
            // B carries the vehicle in its top two bits and the undertile in the low six. Those
            // six reach 63 but the strip has 32 metatiles, so larger numbers draw no picture.
            if ((f.b & 63) < 32) copymetatile(grid, g.stripgrid, f.b & 63, 112, 164);
        } else {
            fillbox(grid, 64, 164, 143, 179, g.buttoncolour);
            drawtext(grid, " Preview  ", 68, 168, g.buttontextcolour);
        }
    }
    for (int k = 0; k < 3; ++k) drawtext(grid, lines[k], 32, 120 + 16 * k, g.notetextcolour);

    std::string help = choose ? " enter:accept  esc:cancel" : " esc:exit  enter:exit";
    help += "  LMB:select";
    if (f.special()) help += "  tab:preview";
    fillbox(grid, 0, 416, 567, 423, g.helplinecolour);
    drawtext(grid, help, 0, 416, g.helplinetextcolour);
}

// The response's preview in the main window; stripgrid is drawn again
// afterwards from the tilesets of the last rebuild, since the previews draw
// other tilesets into it. False when the tile has no response.
bool preview(LargeWindowState& s, const TileFacts& f) {
    if (!f.special()) return false;
    TextTable texts;
    readtexts(texts, speechtexts);
    largetomain();
    previewresponse(f.kind, f.a, f.b, 2, s.m.roomid, s.m.rooms, s.room.npcdata, texts);
    maintolarge();
    drawmapstrip(s.m);
    return true;
}

}  // namespace

int largetiledetails(LargeWindowState& s, int tile, int choose) {
    const TileFacts f = readfacts(s, tile);
    bool redraw = true;
    for (;;) {
        if (redraw) drawdetails(f, choose);
        redraw = false;
        platform::copyGrid(g.largedisplaygrid, g.largecanvasgrid);
        presentlarge();
        waitinput(1);
        if (g.quitflag || g.largeclosedflag) return 0;
        if (g.clickgrid) {
            // The click areas repeat the boxes drawn by drawdetails and must move with them. Exit
            // overlaps both Accept and Cancel, so choose has to be tested as well.
            if (!choose && clickin(24, 72, 103, 87)) return 0;
            if (choose && clickin(88, 72, 143, 87)) return 0;
            if (choose && clickin(24, 72, 79, 87)) return 1;
            // For a tile without a response preview returns false, so a click here does nothing
            // and the panel is not drawn again.
            if (clickin(64, 164, 143, 179)) redraw = preview(s, f);
            continue;
        }
        switch (keycode()) {
        case VK_ESCAPE: return 0;
        case 'Z':
        case VK_RETURN: return choose ? 1 : 0;
        case VK_TAB: redraw = preview(s, f); break;
        default: break;
        }
    }
}

}  // namespace qv
