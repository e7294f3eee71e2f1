// The large map window's state as the window sets it up on opening, over the
// map editor's test image with an exit table, and the window's images made
// here, so the configuration screen, the tile details and the overlays can
// run on their own. Input reaches them through the main window.
#pragma once

#include <string>

#include "frame/values.h"
#include "map/largestate.h"
#include "platform/platform.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/exits.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace qvtest {

// The map editor's test image with the exit format in use and an exit table
// put in it, as the large window's tests load it.
inline RoomImage exitmapimage() {
    RoomImage mi = makemapimage();
    useexitformat();
    putexits(mi.image);
    return mi;
}

class LargeStateTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mi = exitmapimage();
        loadimage(mi.image);
        qv::g.largecanvasgrid = platform::createGrid(568, 424);
        qv::g.largedisplaygrid = platform::createGrid(568, 424);
        platform::clearGrid(qv::g.largecanvasgrid, qv::palettecolour(qv::g.backgroundcolour));
        platform::clearGrid(qv::g.largedisplaygrid, qv::palettecolour(qv::g.backgroundcolour));
        s = openstate(startroom);
    }
    void TearDown() override {
        platform::destroyGrid(s.mapimage);
        platform::destroyGrid(s.m.highlight);
        platform::destroyGrid(qv::g.largecanvasgrid);
        platform::destroyGrid(qv::g.largedisplaygrid);
        qv::g.largecanvasgrid = qv::g.largedisplaygrid = 0;
        ScreenTest::TearDown();
    }
    // The window's state on room's record: its tilesets, its room view data,
    // the strips drawn and an empty map image of its own.
    qv::LargeWindowState openstate(int room) {
        using namespace qv;
        platform::destroyGrid(s.mapimage);
        platform::destroyGrid(s.m.highlight);
        LargeWindowState st;
        loadrooms(st.m.rooms);
        st.m.roomid = room;
        st.m.roomrecord = st.m.rooms[size_t(room)];
        st.m.gset = static_cast<unsigned char>(st.m.roomrecord[2]);
        st.m.sset = static_cast<unsigned char>(st.m.roomrecord[3]);
        st.m.scheme = g.schemeclassic;
        st.m.map = casemap(casemixed);
        decoderoom(st.m.roomrecord, st.room);
        st.m.highlight = platform::createGrid(512, 16);
        st.mapimage = platform::createGrid(1008, 992);
        platform::clearGrid(st.mapimage, 0);
        readmaptiles(st.m);
        drawmapstrip(st.m);
        drawhighlightstrip(st.m);
        st.rebuild = st.render = st.redraw = false;
        return st;
    }
    // What the large window's display image holds now.
    static platform::GridData largeshown() {
        platform::GridData* d = platform::gridData(qv::g.largedisplaygrid);
        return d ? *d : platform::GridData{};
    }

    // Room 3 has an entity list; room 5 a list of its own.
    static constexpr int startroom = 3;
    RoomImage mi;
    qv::LargeWindowState s;
};

}  // namespace qvtest
