// The room record editor: one room record edited in memory, every field in
// hex and changed through its chooser (exits, tilesets, map, picture set,
// entity list, encounter lists, the flags editor, which may make the record
// longer or shorter), with a preview of the room's 32 metatiles in a chosen
// colour scheme, the meaning of its flags and the pictures of its entities.
// Nothing is written to the image: Save hands the record back to the room
// list, which packs the whole table.
#pragma once

#include <string>
#include <vector>

namespace qv {

// roomid: the room edited; rec: its record, replaced by the edited one on
// Save. used: the bytes every record takes as the room list holds them
// (rec's length among them), total: the records' designated space. rooms:
// every record; while a chooser that lists rooms is open rooms[roomid] holds
// the edited record, and it has its former contents again on return.
// 0 saved, 1 cancelled (rec unchanged). Saving over the space asks first.
int editroom(int roomid, std::string& rec, long used, long total, std::vector<std::string>& rooms);

// The rows of the editor, top to bottom.
enum : int {
    roomrowexit0 = 0,
    roomrowgset,
    roomrowsset,
    roomrowmap,
    roomrowmusic,
    roomrowscheme,
    roomrowflags,
    roomrowpics,
    roomrownpcs,
    roomrowencs1,   // Encs2 and Encs3 follow
    roomrows = 12,
};

// What one drawing of the editor shows.
struct RoomEditorPage {
    int roomid = 0;
    std::string rec;          // the edited record
    long used = 0;            // as handed to editroom
    long storedlength = 0;    // the length of the record the room list holds
    long total = 0;
    int scheme = 0;
};

// Draws the whole editor onto the canvas, reading the tilesets, the entity
// list and its pictures from the working copy.
void drawroomeditor(const RoomEditorPage& p);

}  // namespace qv
