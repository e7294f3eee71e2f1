// The room record editor run headless through the Rooms menu on the room
// image: Room data, a room, Z, the edits, then Save in the editor and Enter in
// the room list. Each run compares the whole saved image with the image
// packed from the expected records (every record and every room pointer).
#include <cstdio>
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "rooms/datausers.h"
#include "rooms/roomrecords.h"
#include "rooms/roomsmenu.h"
#include "tests/fixtures/exits.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using platform::GridData;
using qvtest::diffs;
using qvtest::pointerword;
using qvtest::showstext;

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += char(b);
    return s;
}

class RoomEditor : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        qvtest::RoomImageOptions o;
        o.sharedrecord = false;   // the image as writerooms packs it
        ri = qvtest::makeexitimage(o);
        loadimage(ri.image);
    }
    // Rooms menu, Room data, the hand down to room r, Z; then the editor's
    // input, then the room list's, then Esc out of the Rooms menu.
    void run(int r, const std::string& editor, const std::string& list = "key Enter\n") {
        std::string input = "key Z\n" + (r ? "key Down " + std::to_string(r) + "\n" : std::string()) + "key Z\n" +
                            editor + list + "key Esc\n";
        std::remove(shotfile().c_str());
        if (size_t at = input.find("SHOT"); at != std::string::npos) input.replace(at, 4, "shot " + shotfile());
        runscreen(input, [] {
            roomsmenu();
            return 0;
        });
        shot = qvtest::readshot(shotfile());
    }
    std::string shotfile() const { return dir.file("shot.bmp"); }
    // The image with room r's record replaced and the table packed again.
    std::vector<uint8_t> withrecord(int r, const std::string& rec) const {
        std::vector<std::string> recs = ri.records;
        recs[size_t(r)] = rec;
        qvtest::TestImage want = ri.image;
        want.putpacked(g.roomaddr, g.roomstart, recs);
        return want.bytes;
    }
    // Room r's record as the working copy's pointer table leads to it.
    std::string stored(int r) const {
        const std::vector<uint8_t> wc = workingcopy();
        const long at = roomrecordoffset(wc[size_t(roompointerat(r))], wc[size_t(roompointerat(r) + 1)]);
        const int length = roomlength(wc[size_t(at + roomflagsat)]);
        return std::string(wc.begin() + at, wc.begin() + at + length);
    }
    std::string rec(int r) const { return ri.records[size_t(r)]; }
    // The record with byte at set to value (a word when word is set).
    static std::string with(std::string s, int at, int value, bool word = false) {
        if (word)
            setroomword(s, at, value);
        else
            setroombyte(s, at, value);
        return s;
    }
    long space() const { return long(g.roomend) - g.roomstart + 1; }
    long used() const { return roomsneeded(ri.records); }

    qvtest::RoomImage ri;
    GridData shot;
};

// Each row's chooser, its choice stored in the record's bytes. Room 6 has an
// entity list and all three slots (flags 0x06), room 12 slots 1 and 2 only
// (0x4C), room 0 nothing (0xF0).
TEST_F(RoomEditor, EachRowWritesItsBytesIntoTheRecord) {
    const long mapat = ri.mapat[size_t(ri.roommap[6])];
    std::vector<int> entwords;
    entlistusers(entwords, ri.records, 0);
    struct Case {
        const char* what;
        int room;
        std::string keys;
        std::string want;
    };
    const Case cases[] = {
        {"Exit0 from the exits list", 6, "key Z\nkey Down 3\nkey Z\n", with(rec(6), 0, 12 + 3, true)},
        {"GSet", 6, "key Down\nkey Z\nkey Down\nkey Z\n", with(rec(6), 2, 7)},
        {"SSet, its editor accepted", 6, "key Down 2\nkey Z\nkey Down\nkey Enter\nkey Enter\n", with(rec(6), 3, 7)},
        {"Map from the list", 6, "key Down 3\nkey Z\nkey Down 3\nkey Z\n",
         with(rec(6), 4, pointerword(ri.mapat[3]), true)},
        {"Map by address", 6, "key Down 3\nkey Z\nkey Tab\nkey Down\nkey Z\n",
         with(rec(6), 4, ((mapat + 1) & 0x3FFF) | 0x4000, true)},
        {"Map by a click, the cursor elsewhere", 6, "click 100 120\nkey Down 2\nkey Z\n",
         with(rec(6), 4, pointerword(ri.mapat[2]), true)},
        {"Music typed", 6, "key Down 4\nkey Z\ntype 5c\nkey Enter\n", with(rec(6), 7, 0x5C)},
        {"Music cancelled", 6, "key Down 4\nkey Z\ntype 5c\nkey Esc\n", rec(6)},
        {"Pics", 6, "key Down 7\nkey Z\nkey Down\nkey Z\n", with(rec(6), 8, 7)},
        {"NPCs from the list", 6, "key Down 8\nkey Z\nkey Down 2\nkey Z\n", with(rec(6), 9, entwords[2], true)},
        {"NPCs by an address between the regions", 6, "key Down 8\nkey Z\nkey Tab\nkey Tab\ntype 9903\nkey Enter\nkey Z\n",
         with(rec(6), 9, 0x5903, true)},
        {"Encs1", 6, "key Down 9\nkey Z\nkey Down\nkey Z\nkey Enter\n", with(rec(6), 11, 3 * 6 + 1)},
        {"Encs2", 6, "key Down 10\nkey Z\nkey Down\nkey Z\nkey Enter\n", with(rec(6), 12, 3 * 6 + 1 + 1)},
        {"Encs3", 6, "key Down 11\nkey Z\nkey Up\nkey Z\nkey Enter\n", with(rec(6), 13, 3 * 6 + 2 - 1)},
        // Slot 0 absent: Encs2 changes the first encounter byte, Encs3 the second.
        {"Encs2 without slot 0", 12, "key Down 10\nkey Z\nkey Down\nkey Z\nkey Enter\n",
         with(rec(12), 11, 3 * 12 + 1 + 1)},
        {"Encs3 without slot 0", 12, "key Down 11\nkey Z\nkey Down\nkey Z\nkey Enter\n",
         with(rec(12), 12, 3 * 12 + 2 + 1)},
        {"absent Encs1 does nothing", 12, "key Down 9\nkey Z\n", rec(12)},
        {"Pics, NPCs and Encs without an entity list or slots do nothing", 0,
         "key Down 7\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nclick 100 200\n", rec(0)},
        {"Col. changes no byte", 6, "key Down 5\nkey Z\nkey Down 2\nkey Z\n", rec(6)},
        {"a chooser cancelled", 6, "key Z\nkey Down\nkey Esc\nkey Down 3\nkey Z\nkey Esc\n", rec(6)},
    };
    for (const Case& c : cases) {
        loadimage(ri.image);
        run(c.room, c.keys + "key Enter\n");
        EXPECT_EQ(diffs(workingcopy(), withrecord(c.room, c.want)), "") << c.what;
        EXPECT_EQ(stored(c.room), c.want) << c.what;
    }
}

// The flags editor's changes rebuild the record: entity bytes come or go,
// encounter ids keep their order in the slots present now.
TEST_F(RoomEditor, AFlagsChangeRebuildsTheRecord) {
    const std::string r0 = rec(0), r3 = rec(3), r6 = rec(6), r12 = rec(12);
    struct Case {
        const char* what;
        int room;
        std::string keys;
        std::string want;
    };
    const Case cases[] = {
        {"entity list turned on", 0, "key Down 6\nkey Z\nkey Z\nkey Enter\n",
         r0.substr(0, 6) + bytes({0x70, roombyte(r0, 7), 0x00, 0x5E, 0x58})},
        {"entity list turned off", 3, "key Down 6\nkey Z\nkey Z\nkey Enter\n",
         r3.substr(0, 6) + bytes({0xF3, roombyte(r3, 7)})},
        {"slot 1 turned off keeps a and b", 6, "key Down 6\nkey Z\nkey Down 2\nkey Z\nkey Enter\n",
         r6.substr(0, 6) + bytes({0x26}) + r6.substr(7, 6)},
        // Slot 2 off leaves room 12 with x in slot 1; slot 0 on then takes x, slot 1 gets 0.
        {"slot 0 turned on in front of a slot-1 id", 12,
         "key Down 6\nkey Z\nkey Down 3\nkey Z\nkey Enter\nkey Z\nkey Down\nkey Z\nkey Enter\n",
         r12.substr(0, 6) + bytes({0x1C}) + r12.substr(7, 5) + bytes({0x00})},
        {"the info box opens the flags editor", 0, "click 200 200\nkey Z\nkey Enter\n",
         r0.substr(0, 6) + bytes({0x70, roombyte(r0, 7), 0x00, 0x5E, 0x58})},
        {"a cancelled flags editor changes nothing", 6, "key Down 6\nkey Z\nkey Z\nkey Esc\n", r6},
    };
    for (const Case& c : cases) {
        loadimage(ri.image);
        run(c.room, c.keys + "key Enter\n");
        EXPECT_EQ(diffs(workingcopy(), withrecord(c.room, c.want)), "") << c.what;
        EXPECT_EQ(stored(c.room), c.want) << c.what;
    }
}

TEST_F(RoomEditor, ShowsTheFieldsTheSpaceAndTheRoomsPreview) {
    g.roomnames[6] = "abcdefghijklmnopqrstuvwxyzABCD";   // 30: 28 and the two dots
    const std::string r = rec(6);
    run(6, "SHOT\nkey Esc\n", "key Esc\n");
    EXPECT_TRUE(showstext(shot, "current:", 16, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot, "14", 88, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot, "total:", 120, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot, rightjustified(int(used()), 4), 176, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot, "/" + rightjustified(int(space()), 4), 208, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot, "06", 16, 56, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot, "abcdefghijklmnopqrstuvwxyzAB", 40, 56, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsglyph(shot, g.dotsglyph, 264, 56, g.paneltextcolour));
    struct Row {
        const char* label;
        std::string value;
    };
    const Row rows[] = {{"Exit0", hexdigits(roomword(r, 0), 3)},
                        {"GSet", "06"},
                        {"SSet", "06"},
                        {"Map", hexdigits(roomword(r, 4), 4)},
                        {"Music", "86"},
                        {"Col.", "classic"},
                        {"Struc.", ""},
                        {"Pics", "06"},
                        {"NPCs", hexdigits(roomword(r, 9), 4)},
                        {"Encs1", hexdigits(roombyte(r, 11), 2)},
                        {"Encs2", hexdigits(roombyte(r, 12), 2)},
                        {"Encs3", hexdigits(roombyte(r, 13), 2)}};
    for (int k = 0; k < 12; ++k) {
        EXPECT_TRUE(showstext(shot, rows[k].label, 16, 72 + 16 * k, g.paneltextcolour)) << k;
        EXPECT_TRUE(showstext(shot, rows[k].value, 80, 72 + 16 * k, g.fieldtextcolour)) << k;
    }
    EXPECT_TRUE(showstext(shot, "  Edit  ", 72, 168, g.buttontextcolour));
    EXPECT_TRUE(showstext(shot, "Cloud", 200, 168, g.infotextcolour));
    EXPECT_TRUE(showstext(shot, "NPCs", 200, 176, g.infotextcolour));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(showstext(shot, "EncList" + std::to_string(i + 1), 200, 184 + 8 * i, g.infotextcolour)) << i;
}

}  // namespace
