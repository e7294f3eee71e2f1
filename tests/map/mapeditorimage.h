// The images the map editor's tests run on: a few rooms (roommax narrowed)
// on the whole room image's tilesets, with a chain of maps at mapstart, and
// the road through the menus into the maps manager and its Edit.
#pragma once

#include <string>
#include <vector>

#include "frame/editmenu.h"
#include "frame/values.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/graphics.h"
#include "tests/fixtures/rooms.h"
#include "tests/harness.h"
#include "tests/rooms/managerimage.h"
#include "wiring.h"

namespace qvtest {

// Rooms 0 and 2 use the first map of the chain, rooms 1 and 3 the second; the
// space holds spaceleft free bytes after the two. The tilesets are the whole room
// image's.
struct MapEditorImage {
    ManagerImage m;
    std::vector<std::string> maps;
    std::vector<std::string> recs;

    MapEditorImage(const std::string& first, const std::string& second, long spaceleft) {
        putmaptiles(m.img);
        putgsets(m.img);
        putssets(m.img);
        maps = {first, second};
        smallformat(3, qv::g.mapstart + long(first.size() + second.size()) + spaceleft - 1);
        // The free bytes hold single instructions with no END before mapend,
        // so the chain of maps stops after the two.
        std::string tail;
        for (long k = 0; k < spaceleft + 2; ++k) tail += char(0x10 + k % 0x20);
        m.chain(qv::g.mapstart, {first, second, tail});
        const long second_at = qv::g.mapstart + long(first.size());
        recs = {roomrec(wordat(qv::g.mapstart)), roomrec(wordat(second_at)), roomrec(wordat(qv::g.mapstart)),
                roomrec(wordat(second_at))};
        m.rooms(recs);
    }

    // Room r's record offset (every record here is 8 bytes, packed from roomstart).
    static long recordat(int r) { return qv::g.roomstart + 8L * r; }

    // The image the manager's Save leaves when the first map became first2:
    // both maps packed again from mapstart and rooms 1 and 3 pointed at the
    // second's new place.
    TestImage saved(const std::string& first2) const {
        TestImage want = m.img;
        long at = qv::g.mapstart;
        for (const std::string& b : {first2, maps[1]})
            for (char c : b) want.put(at++, static_cast<unsigned char>(c));
        const int w = wordat(qv::g.mapstart + long(first2.size()));
        for (int r : {1, 3}) {
            want.put(recordat(r) + qv::roommapptrat, w & 0xFF);
            want.put(recordat(r) + qv::roommapptrat + 1, w >> 8);
        }
        return want;
    }
};

// The edit menu, Rooms, Maps, Edit on the manager's first entry, the editor's
// input, then the manager's input, and out through the rooms and edit menus.
inline std::string throughmaps(const std::string& editor, const std::string& manager) {
    return "key Down 5\nkey Z\nclick 140 140\nkey Z\n" + editor + manager + "key Esc\nkey Esc\n";
}

}  // namespace qvtest
