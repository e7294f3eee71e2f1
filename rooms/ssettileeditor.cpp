/*
 * Edits the two bytes of one metatile through a form of eight rows: type, up to three fields that
 * depend on the type, and four access toggles. Input becomes an action, editrow sends it to the
 * chooser that fits the row, and the result is packed back into the bytes. Nothing reaches the
 * caller's set until Save stores the tile there. Choosing the tile under a vehicle opens editsset
 * in pick mode on that same set, so the two editors can nest.
 */
#include "rooms/ssettileeditor.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/names.h"
#include "rooms/responses.h"
#include "rooms/sseteditor.h"
#include "rooms/structtiles.h"
#include "text/texttables.h"

namespace qv {

// Changes the bytes only when the tile crosses between trigger 0 and another trigger. Going to 0
// clears both bytes, since their bits mean other things there. Leaving 0 puts the trigger in the
// high nibble, so 8 makes a = 0x80, and then lets defaultresponse fill in a speech response.
void applytrigger(int chosen, int& a, int& b) {
    const int trigger = (a >> 4) & 15;
    if (chosen == 0 && trigger != 0) {
        a = 0;
        b = 0;
    } else if (chosen != 0 && trigger == 0) {
        a = (chosen & 15) << 4;
        defaultresponse(responsespeech, a, b);
    }
}

// Gives the four closed bits to show. Only trigger 0 stores them, in the low bits of b; for the
// others they follow from the trigger. 4 to 7 give 15, closed to all four, and the rest give 0.
int accessvalue(int a, int b) {
    const int trigger = (a >> 4) & 15;
    if (trigger == 0) return b & 15;
    if (trigger == 2 || trigger == 8) return 0;
    if (trigger == 4) return 15;
    return (trigger & 4) != 0 && (trigger & 8) == 0 ? 15 : 0;
}

namespace {

// ---------------------------------------------------------------- pickaccess

struct AccessRow {
    // The trigger nibble this row stands for, not its place in the table.
    int value;
    const char *type, *access, *trigger;
};
const AccessRow accessrows[4] = {
    {0, "basic", "custom", "n/a"},
    {2, "special", "open", "talk"},
    {4, "special", "block", "talk"},
    {8, "special", "open", "enter"},
};

void drawpickaccess() {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 64, 271, 207, g.panelcolour);
    fillbox(c, 32, 80, 111, 95, g.buttoncolour);
    drawtext(c, "  Cancel  ", 32, 84, g.buttontextcolour);
    drawtext(c, "Type", 72, 104, g.paneltextcolour);
    drawtext(c, "Access", 136, 104, g.paneltextcolour);
    drawtext(c, "Trigger", 192, 104, g.paneltextcolour);
    fillbox(c, 32, 120, 55, 191, g.listcolour);
    for (int i = 0; i < 4; ++i) {
        const int y = 128 + 16 * i;
        drawtext(c, hexdigits(accessrows[i].value, 1), 40, y, g.listtextcolour);
        drawtext(c, accessrows[i].type, 72, y, g.paneltextcolour);
        drawtext(c, accessrows[i].access, 136, y, g.paneltextcolour);
        drawtext(c, accessrows[i].trigger, 192, y, g.paneltextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}

}  // namespace

// A trigger that is not in the table starts the hand on the first row. trigger is written only
// when a row is chosen, and a cancel or quit returns 1 with it untouched.
int pickaccess(int& trigger) {
    int row = 0;
    for (int i = 0; i < 4; ++i)
        if (accessrows[i].value == trigger) row = i;
    drawpickaccess();
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 24, 128 + 16 * row);
        presentscreen();
        waitinput(1);
        int chosen = -1;
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            const int x = g.clickx, y = g.clicky;
            if (x >= 32 && x <= 111 && y >= 80 && y <= 95) return 1;
            // The bounds keep the quotient within 0 to 3: y 124 gives row 0 and y 187 gives 63 /
            // 16 = 3.
            if (x >= 32 && x <= 55 && y >= 124 && y <= 187) chosen = (y - 124) / 16;
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 1;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < 3) ++row;
                break;
            case 'Z':
            case VK_RETURN: chosen = row; break;
            default: break;
            }
        }
        if (chosen >= 0 && chosen < 4) {
            trigger = accessrows[chosen].value;
            return 0;
        }
    }
}

namespace {

// ---------------------------------------------------------------- editssettile

struct TileEditor {
    // The bytes are held apart as a and b and kept within 0 to 255. row is the cursor row, 0 to 7,
    // with 4 to 7 being the access toggles.
    int tile = 0;
    bool edit = false;
    int room = 0;
    int a = 0, b = 0;
    int row = 0;

    int trigger() const { return (a >> 4) & 15; }
    // Trigger 1 is not special: it has no response and is shown with the basic fields.
    bool special() const { return trigger() >= 2; }
    int kind() const { return special() ? responsekind(a, b) : responsenone; }
};

// Shared by the field rows and the hand. The access rows sit on the same grid, as row 4 gives 164,
// where their drawing starts.
int rowy(int r) { return 100 + 16 * r; }

// A field row: its label (two lines when second is given) and, with a
// width, the value box and the value.
void drawfield(int r, const char* label, const char* second, int w, const std::string& value) {
    const int c = g.canvasgrid, y = rowy(r);
    if (second) {
        drawtext(c, label, 16, y - 4, g.paneltextcolour);
        drawtext(c, second, 16, y + 4, g.paneltextcolour);
    } else {
        drawtext(c, label, 16, y, g.paneltextcolour);
    }
    if (w <= 0) return;
    fillbox(c, 80, y - 2, 80 + w - 1, y + 9, g.fieldcolour);
    drawtext(c, value, 88, y, g.fieldtextcolour);
}

// Splits the bytes into fields according to the response kind. editspecialrow must treat rows 2
// and 3 the same way for each kind, or the user would change something other than what is shown.
void drawspecialrows(const TileEditor& s) {
    const int a = s.a, b = s.b;
    drawfield(1, "Subtype", nullptr, 104, responsetypename(s.kind()));
    switch (s.kind()) {
    case responseshop:
    case responsefight:
    case responselocalexit:
    case responsespecial: drawfield(2, "ID", nullptr, 32, hexdigits(b, 2)); break;
    // Speech numbers have nine bits, the top one being bit 0 of a: an odd a with b = 0x34 shows
    // 134.
    case responsespeech: drawfield(2, "ID", nullptr, 40, hexdigits(((a & 1) << 8) | b, 3)); break;
    // The low nibble of a counts from 5 here, so a nibble of 6 with b = 0x12 shows 112.
    case responseexit: drawfield(2, "ID", nullptr, 40, hexdigits((((a & 15) - 5) << 8) | b, 3)); break;
    case responseevent: drawfield(2, "ID", nullptr, 40, hexdigits(b, 3)); break;
    // Sound and vehicle responses share b between two fields: the top two bits are the type and
    // the low six the number. 0x85 shows type 2 and number 05.
    case responsesound:
        drawfield(2, "Sound", "  type", 64, soundkindname(b >> 6));
        drawfield(3, "ID", nullptr, 32, hexdigits(b & 0x3F, 2));
        break;
    case responsevehicle:
        drawfield(2, "Ride", "  type", 64, vehiclename(b >> 6, 1));
        drawfield(3, "Under", "  tile", 32, hexdigits(b & 0x3F, 2));
        break;
    default: break;
    }
}

void drawtileeditor(const TileEditor& s) {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 44, 279, 227, g.panelcolour);
    // Buttons are 80 pixels wide and start 88 apart; the click test in editssettile relies on the
    // same figures.
    for (int i = 0; i < (s.edit ? 3 : 2); ++i) fillbox(c, 16 + 88 * i, 52, 95 + 88 * i, 67, g.buttoncolour);
    if (s.edit) {
        drawtext(c, "   Save   ", 16, 56, g.buttontextcolour);
        drawtext(c, "  Cancel  ", 104, 56, g.buttontextcolour);
        drawtext(c, " Preview  ", 196, 56, g.buttontextcolour);
    } else {
        drawtext(c, "   Exit   ", 16, 56, g.buttontextcolour);
        drawtext(c, " Preview  ", 108, 56, g.buttontextcolour);
    }
    drawtext(c, "editing tile " + hexdigits(s.tile, 2), 16, 76, g.paneltextcolour);
    drawtext(c, hexdigits(s.a, 2) + " " + hexdigits(s.b, 2), 152, 76, g.paneltextcolour);
    drawtext(c, "room " + hexdigits(s.room, 2), 208, 76, g.paneltextcolour);

    drawfield(0, "Type", nullptr, 168, accesstypename(s.trigger()));
    if (s.special()) {
        drawspecialrows(s);
    } else {
        drawfield(1, "Subtype", nullptr, 104, tileeffectname(s.a & 15));
        drawfield(2, "Encs.", nullptr, 24, hexdigits(s.b >> 6, 1));
        drawfield(3, "Occl.", nullptr, 64, occlusionname((s.b >> 4) & 3));
    }
    drawtext(c, "Access", 16, 164, g.paneltextcolour);
    const int access = accessvalue(s.a, s.b);
    for (int i = 0; i < 4; ++i) {
        const int y = 164 + 16 * i;
        // The colour marks whether the toggles can be changed, which is so for trigger 0 only.
        fillbox(c, 88, y, 95, y + 7, s.trigger() == 0 ? g.togglecolour : g.toggleunknowncolour);
        // A set bit means closed, so it shows the off glyph.
        drawglyph(c, ((access >> i) & 1) != 0 ? g.offglyph : g.onglyph, 88, y, g.togglemarkcolour);
        drawtext(c, vehiclename(i, 0), 104, y, g.paneltextcolour);
    }
    if (s.edit) {
        drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
        drawhelpline(c, " enter:save  esc:cancel  tab:preview", 0);
    } else {
        drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
        drawhelpline(c, " esc:exit  tab:preview", 0);
    }
}

void previewtile(const TileEditor& s, std::vector<std::string>& rooms) {
    TextTable texts;
    readtexts(texts, speechtexts);
    previewresponse(s.kind(), s.a, s.b, 2, s.room, rooms, std::string(), texts);
}

void editspecialrow(TileEditor& s, const std::string& sset, std::vector<std::string>& rooms) {
    const int kind = s.kind();
    if (s.row == 1) {
        int chosen = kind;
        // A new response type replaces both bytes with that type's defaults, so the old number is
        // lost.
        if (pickresponsetype(chosen, 0) == 0) defaultresponse(chosen, s.a, s.b);
    } else if (s.row == 2) {
        editresponseid(kind, s.a, s.b, s.room, rooms, 2);
    } else if (s.row == 3 && kind == responsesound) {
        int v = 0;
        // Values above 0x3F are refused because they would spill into the sound type in the top
        // two bits, which are kept.
        if (askvalue(v, 0, 2, 2, 80, 111, 146, 157, 8, 2) == 0 && v >= 0 && v <= 0x3F) s.b = (s.b & 0xC0) | v;
    } else if (s.row == 3 && kind == responsevehicle) {
        // The metatile comes from the set as the caller holds it; a scheme
        // changed in the chooser stays there.
        int v = s.b & 0x3F, scheme = g.schemeclassic;
        if (editsset(0, v, s.room, ssetpick, rooms, scheme, sset, -1) == 0) s.b = (s.b & 0xC0) | (v & 0x3F);
    }
}

// Each choice replaces only its own bits, so subtype, encounter zone, occlusion and access can be
// set in any order.
void editbasicrow(TileEditor& s) {
    int v = 0;
    switch (s.row) {
    case 1:
        if (pickoption(v, 12) == 0) s.a = (s.a & 0xF0) | (v & 15);
        break;
    case 2:
        // The zone goes in the top two bits: 2 on b = 0x4E gives 0x8E.
        if (askvalue(v, 1, 1, 2, 80, 103, 130, 141, 8, 2) == 0 && v >= 0 && v <= 3) s.b = (v << 6) | (s.b & 0x3F);
        break;
    case 3:
        // The mask clears bits 4 and 5 only: 1 on b = 0x8E gives 0x9E.
        if (pickoption(v, 11) == 0) s.b = (s.b & 0xCF) | ((v & 3) << 4);
        break;
    default: break;
    }
}

// Rows 0 and 4 to 7 mean the same for every tile and are handled first; rows 1 to 3 depend on
// whether the tile is special.
void editrow(TileEditor& s, const std::string& sset, std::vector<std::string>& rooms) {
    if (!s.edit) {
        showok("Cannot edit in", "  this mode   ", 88, 92, 2);
        return;
    }
    if (s.row == 0) {
        int chosen = s.trigger();
        if (pickaccess(chosen) == 0) applytrigger(chosen, s.a, s.b);
    } else if (s.row >= 4) {
        // Row 5 flips bit 1, turning 0x0F into 0x0D. With another trigger the access comes from
        // the trigger, and b holds response data that a flip would damage.
        if (s.trigger() == 0) s.b ^= 1 << (s.row - 4);
    } else if (s.special()) {
        editspecialrow(s, sset, rooms);
    } else {
        editbasicrow(s);
    }
}

enum class Act { none, save, cancel, preview, edit };

}  // namespace

// sset is changed only by Save in edit mode, and saves one tile. On cancel it returns 1 with sset
// as it was given.
int editssettile(std::string& sset, int tile, int edit, int roomid, std::vector<std::string>& rooms) {
    TileEditor s;
    s.tile = tile;
    s.edit = edit != 0;
    s.room = roomid < 0 ? 0 : roomid;
    const StructuralTile t = structtile(sset, tile);
    s.a = t.a & 0xFF;
    s.b = t.b & 0xFF;

    bool redraw = true;
    for (;;) {
        if (redraw) drawtileeditor(s);
        redraw = false;
        canvastodisplay();
        drawhand(g.displaygrid, 72, rowy(s.row));
        presentscreen();
        waitinput(1);

        Act act = Act::none;
        int row = s.row;
        if (g.quitflag) {
            act = Act::cancel;
        } else if (g.clickgrid) {
            const int x = g.clickx, y = g.clicky;
            // The remainder rejects the 8-pixel gaps between buttons: x 96 gives 80 and misses,
            // while x 104 gives 0 and hits the second button.
            if (y >= 52 && y <= 67 && x >= 16 && (x - 16) % 88 <= 79) {
                const int column = (x - 16) / 88;
                if (s.edit) {
                    const Act buttons[3] = {Act::save, Act::cancel, Act::preview};
                    if (column < 3) act = buttons[column];
                } else {
                    if (column == 0) act = Act::cancel;
                    if (column == 1) act = Act::preview;
                }
            } else if (x >= 80 && x <= 278 && y >= 96 && y <= 226 && (y - 96) / 16 <= 7) {
                // A click edits the row it hits; y 164 gives 68 / 16 = 4, the first access toggle.
                row = (y - 96) / 16;
                act = Act::edit;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: act = Act::cancel; break;
            case VK_RETURN: act = Act::save; break;
            case VK_TAB: act = Act::preview; break;
            case VK_UP:
                if (s.row > 0) --s.row;
                break;
            case VK_DOWN:
                if (s.row < 7) ++s.row;
                break;
            case 'Z': act = Act::edit; break;
            default: break;
            }
        }

        switch (act) {
        case Act::none: break;
        case Act::save:
            if (s.edit) {
                StructuralTile out;
                out.a = s.a;
                out.b = s.b;
                setstructtile(sset, tile, out);
            }
            return 0;
        case Act::cancel: return 1;
        case Act::preview:
            previewtile(s, rooms);
            redraw = true;
            break;
        case Act::edit: {
            // editrow works on s.row, so a clicked row is lent to it for the call and the cursor
            // then goes back to where it was.
            const int kept = s.row;
            s.row = row;
            editrow(s, sset, rooms);
            s.row = kept;
            redraw = true;
            break;
        }
        }
    }
}

}  // namespace qv
