// The entity-list editor: one room's entity list as a page of rows (picture,
// place and response of each entity) with a configuration area for the room
// that supplies the preview, the preview flags and Max. It works on a copy and
// writes nothing to the image: the caller packs what it hands back.
#pragma once

#include <string>
#include <vector>

#include "frame/listscreen.h"
#include "rooms/entities.h"
#include "rooms/entitylist.h"
#include "text/texttables.h"

namespace qv {

// What the editor is opened for.
enum : int {
    entlistview = 0,     // look only; Enter hands the list back as parsed
    entlistedit = 1,     // insert, delete, swap and edit records, change Max
    entlistselect = 2,   // choose an NPC: entity comes back as its NPC ID
};

// entlist: Max and the records; on 0 (Enter or Save) replaced by Max and every
// record in order (a list without END comes back without END). mode: above.
// entity: mode 2's NPC ID on entry (the cursor opens on it) and, on a
// selection, the chosen one (0..14; entlist is then unchanged and flags
// becomes the editor's preview flags). origsize: the list's stored length;
// total: the bytes used in its region, this list included; space: the region's
// size (mode 1 draws the space count and asks before handing back too much).
// roomid: the room that supplies the preview, -1 for none (room 0, and the
// room can be changed). flags: the preview flags, fewer than 16 bytes for none.
// start: an NPC ID to open on and mark, -1 for none. rooms: the room records
// as loadrooms gives them; texts: the speech texts (for the response
// previews). 0 handed back, 1 left (nothing changed) or an empty list.
// viewflags: when given, receives the editor's working preview flags however
// it ends (any mode, any result), so a caller can hand them on to its next
// call; flags itself is handed back only as above.
int editentlist(std::string& entlist, int mode, int& entity, int origsize, int total, int space, int& roomid,
                PreviewFlags& flags, int start, std::vector<std::string>& rooms, TextTable& texts,
                PreviewFlags* viewflags = nullptr);

// The editor's working state, apart from its loop (the redraw is measured on
// its own).
struct EntListEditor {
    int mode = entlistview;
    EntityWorkList list;
    PreviewFlags flags;          // 16 values; unused when not given
    bool flagsgiven = false;
    int roomid = 0;              // the preview room
    bool roomchangeable = false;
    bool configview = false;     // the configuration view instead of the list
    ListPosition pos;            // top, and the cursor row of both views
    int start = -1;              // the marked NPC ID
    int origsize = 0, total = 0, space = 0;
};

// The list editor's page layout: nine rows from y 96.
const ListLayout& entlistlayout();
// The bytes the region would use with the list as it is now.
int entlistnewtotal(const EntListEditor& e);
// Draws the whole screen on the canvas from the state and the room records.
void drawentlist(const EntListEditor& e, const std::vector<std::string>& rooms);

}  // namespace qv
