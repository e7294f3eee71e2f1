// The set-up of the manager's entity-list tests on the whole room image:
// NPC data opened through the edit menu and the Rooms menu, the records of
// list 0, and the image the manager's Save gives.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/editmenu.h"
#include "frame/values.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/managerimage.h"
#include "tests/rooms/roomimagescreen.h"
#include "wiring.h"

namespace qvtest {

class NpcDataEdits : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qv::wirescreens();
        r = makeroomimage(unsharedrecords());
        // List 0 is room 3's, the first of region A: Max, a normal record, a
        // clone, a treasure, a clone and END.
        const std::string& l = r.entlists[0];
        max = l.substr(0, 1);
        n0 = l.substr(1, 7);
        c1 = l.substr(8, 3);
        t2 = l.substr(11, 7);
        c3 = l.substr(18, 3);
        ASSERT_EQ(l, max + n0 + c1 + t2 + c3 + end);
        // List 3 is region A's spare, list 4 region B's first.
        ASSERT_TRUE(r.entspare[3] && r.entregion[3] == 0 && !r.entspare[4] && r.entregion[4] == 1);
    }
    // Opens NPC data through the edit menu and the Rooms menu and runs input
    // there; the menus are left with Esc afterwards.
    void run(const std::string& input) {
        qv::g.quitflag = 0;
        platform::clearInput();
        script("key Down 5\nkey Z\nclick 140 212\n" + input + "key Esc\nkey Esc\n");
        qv::editmenu();
    }
    std::string shot(const std::string& name) const { return "shot " + dir.file(name) + "\n"; }
    platform::GridData seen(const std::string& name) const { return readshot(dir.file(name)); }

    // The image after the manager's Save: every list of each region packed
    // from its start in address order (list i replaced by edits[i], an empty
    // one deleted), extra blocks after the lists of their region (B unless
    // told), and every room re-pointed.
    TestImage packed(TestImage want, const std::map<size_t, std::string>& edits, const std::string& extra = "",
                     int extraregion = 1) const {
        long pos[2] = {qv::g.npc1start, qv::g.npc2start};
        std::vector<long> at(r.entlists.size());
        for (size_t i = 0; i < r.entlists.size(); ++i) {
            auto e = edits.find(i);
            const std::string& b = e == edits.end() ? r.entlists[i] : e->second;
            long& p = pos[r.entregion[i]];
            at[i] = p;
            for (char c : b) want.put(p++, static_cast<unsigned char>(c));
        }
        for (char c : extra) want.put(pos[extraregion]++, static_cast<unsigned char>(c));
        for (int room = 0; room <= qv::g.roommax; ++room) {
            int list = r.roomlist[size_t(room)];
            if (list < 0) continue;
            int w = pointerword(at[size_t(list)]);
            want.put(r.recordat[size_t(room)] + qv::roomentptrat, w & 0xFF);
            want.put(r.recordat[size_t(room)] + qv::roomentptrat + 1, w >> 8);
        }
        return want;
    }
    std::string newrec() const {
        return bytesof({0x00, 0x0F, 0x00, 0x00, qv::g.stextfirst >> 8, qv::g.stextfirst & 0xFF, 0x00});
    }

    RoomImage r;
    std::string max, n0, c1, t2, c3;
    const std::string end = "\x81";
};

}  // namespace qvtest
