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
#include "frame/draw.h"
#include "graphics/smallpics.h"
#include "rooms/datausers.h"
#include "rooms/entities.h"
#include "rooms/gsets.h"
#include "rooms/roomcanvas.h"
#include "rooms/roomrecords.h"
#include "rooms/roomsmenu.h"
#include "rooms/schemes.h"
#include "rooms/structtiles.h"
#include "tests/fixtures/exits.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/roomimagescreen.h"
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
        ri = qvtest::makeexitimage(qvtest::unsharedrecords());
        loadimage(ri.image);
    }
    // Rooms menu, Room data, the hand down to room r, Z; then the editor's
    // input, then the room list's, then Esc out of the Rooms menu.
    void run(int r, const std::string& editor, const std::string& list = "key Enter\n") {
        std::string input = "key Z\n" + (r ? "key Down " + std::to_string(r) + "\n" : std::string()) + "key Z\n" +
                            editor + list + "key Esc\n";
        // SHOT, SHOT2, SHOT3 ... take shots, read afterwards into shots[0], [1], ...
        shots.assign(6, GridData{});
        for (int n = 5; n >= 0; --n) {
            const std::string mark = n ? "SHOT" + std::to_string(n + 1) : std::string("SHOT");
            std::remove(shotfile(n).c_str());
            for (size_t at; (at = input.find(mark + "\n")) != std::string::npos;)
                input.replace(at, mark.size(), "shot " + shotfile(n));
        }
        runscreen(input, [] {
            roomsmenu();
            return 0;
        });
        for (int n = 0; n < 6; ++n) shots[size_t(n)] = qvtest::readshot(shotfile(n));
        shot = shots[0];
    }
    std::string shotfile(int n = 0) const { return dir.file("shot" + std::to_string(n) + ".bmp"); }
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
    std::vector<GridData> shots;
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
        // A click acts on its row and leaves the hand where it was (on Exit0).
        {"a click on GSet, then Z on the hand's row", 6, "click 135 88\nkey Down\nkey Z\nkey Z\nkey Down\nkey Z\n",
         with(with(rec(6), 2, 7), 0, 12 + 1, true)},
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

// Over the space: the used total in the warning colour, the question on
// Save; No stays, Yes hands the record back and the room list refuses to
// write it. Room 0 takes three bytes more with its entity list turned on.
TEST_F(RoomEditor, OverTheSpaceTheQuestionAndTheRoomListsRefusal) {
    g.roomend = int(g.roomstart + used() - 1);   // exactly full
    run(0, "key Down 6\nkey Z\nkey Z\nkey Enter\nSHOT\nkey Enter\nSHOT2\nkey Esc\nSHOT3\nkey Enter\nkey Z\n",
        "SHOT4\nkey Enter\nSHOT5\nkey Z\nkey Esc\nkey Z\n");
    EXPECT_TRUE(showstext(shot, "11", 88, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot, rightjustified(int(used() + 3), 4), 176, 16, g.warningcolour));
    EXPECT_TRUE(showstext(shot, rightjustified(int(used()), 4), 216, 16, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsdialog(shots[1], " Total space  ", "exceeded - OK?", 92, 88));
    EXPECT_TRUE(showstext(shots[2], "current:", 16, 16, g.paneltextcolour));   // No: still editing
    EXPECT_TRUE(showstext(shots[3], "11", 72, 60, g.paneltextcolour));         // the list holds it
    EXPECT_TRUE(showstext(shots[3], rightjustified(int(used() + 3), 4), 184, 28, g.warningcolour));
    EXPECT_TRUE(qvtest::showsdialog(shots[4], "  Designated  ", "space exceeded", 88, 88));
    EXPECT_EQ(diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(RoomEditor, CancelWritesNothingAndAnUnchangedSaveGivesTheSameBytes) {
    // Cancel by Esc, by the button and by a click on the button row's gap, after
    // changes; the record in the rooms array is the list's own again after a
    // chooser, so the list writes the table it had.
    for (const char* cancel : {"key Esc\n", "click 104 40\n", "click 183 47\n"}) {
        loadimage(ri.image);
        run(6, std::string("key Down 4\nkey Z\ntype 11\nkey Enter\nkey Down 2\nkey Z\nkey Z\nkey Enter\n") +
                   "key Up 3\nkey Z\nkey Esc\n" + cancel);
        EXPECT_EQ(diffs(workingcopy(), ri.image.bytes), "") << cancel;
        EXPECT_EQ(g.editedflag, 1) << cancel;   // the list's Save wrote the table
    }
    // Save by Enter and by the button, nothing changed.
    for (const char* save : {"key Enter\n", "click 95 32\n"}) {
        loadimage(ri.image);
        run(6, save);
        EXPECT_EQ(diffs(workingcopy(), ri.image.bytes), "") << save;
    }
    // A click at x 96..103 of the button row is no button.
    loadimage(ri.image);
    run(6, "key Down 4\nkey Z\ntype 11\nkey Enter\nclick 100 40\nkey Esc\n");
    EXPECT_EQ(diffs(workingcopy(), ri.image.bytes), "");
}

// A click on a row of the room list opens the editor on that room and leaves
// the hand where it was: the click edits room 2, Z then room 0.
TEST_F(RoomEditor, AClickOnAListRowEditsThatRoom) {
    const std::string music = "key Down 4\nkey Z\ntype ";
    runscreen("key Z\nclick 40 92\n" + music + "5c\nkey Enter\nkey Enter\nkey Z\n" + music +
                  "3a\nkey Enter\nkey Enter\nkey Enter\nkey Esc\n",
              [] {
                  roomsmenu();
                  return 0;
              });
    std::vector<std::string> recs = ri.records;
    recs[2] = with(recs[2], 7, 0x5C);
    recs[0] = with(recs[0], 7, 0x3A);
    qvtest::TestImage want = ri.image;
    want.putpacked(g.roomaddr, g.roomstart, recs);
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
}

TEST_F(RoomEditor, AfterAnAcceptedRecordEscInTheListAsks) {
    run(6, "key Enter\n", "key Esc\nSHOT\nkey Esc\nkey Esc\nkey Z\n");
    EXPECT_TRUE(qvtest::showsdialog(shot, "Abandon edits ", "to room data? ", 92, 92));
    EXPECT_EQ(diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

// The choosers that list rooms see the record being edited: after room 6 takes
// map 3, the map chooser lists room 6 among map 3's users.
TEST_F(RoomEditor, ChoosersSeeTheEditInProgress) {
    run(6, "key Down 3\nkey Z\nkey Down 3\nkey Z\nkey Z\nSHOT\nkey Esc\nkey Esc\n", "key Enter\n");
    EXPECT_TRUE(showstext(shot, "03 06 ", 96, 68 + 16 * 3, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot, "none", 96, 68 + 16 * 6, g.paneltextcolour));
    EXPECT_EQ(diffs(workingcopy(), ri.image.bytes), "");
}

// The preview: the metatiles of the record's tilesets in the chosen scheme,
// the first eight entities' pictures in their facings, and the room view on Tab.
TEST_F(RoomEditor, PreviewsTheMetatilesTheEntitiesAndTheRoom) {
    run(6, "key Down 5\nkey Z\nkey Down 4\nkey Z\nSHOT\nkey Tab\nSHOT2\nkey Esc\nkey Esc\n", "key Esc\n");
    // The strip the editor drew from: the same sets drawn afresh.
    std::string gbytes, sbytes;
    readgset(6, gbytes);
    readsset(6, sbytes);
    DecodedTileset tiles;
    decodegset(gbytes, tiles);
    const int strip = platform::createGrid(512, 16);
    drawmetatilestrip(strip, tiles, tileclasses(g.schemeaccess, sbytes));
    for (int m = 0; m < 32; ++m)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(shot.at(144 + 16 * (m % 8) + x, 72 + 16 * (m / 8) + y), platform::getPoint(strip, 16 * m + x, y))
                    << m;
    platform::destroyGrid(strip);
    std::vector<std::vector<int>> found;
    parsenpcs(ri.entlists[size_t(ri.roomlist[6])], 6, found);
    ASSERT_GE(found.size(), 1u);
    const int pics = platform::createGrid(16 * 8, 16);
    platform::clearGrid(pics, palettecolour(g.spritebgcolour));
    for (size_t e = 0; e < found.size() && e < 8; ++e) drawspic(pics, found[e][2], found[e][3], 16 * int(e), 0, 0);
    for (size_t e = 0; e < 8; ++e)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const platform::Colour want = e < found.size() ? platform::getPoint(pics, 16 * int(e) + x, y)
                                                              : palettecolour(g.panelcolour);
                ASSERT_EQ(shot.at(144 + 16 * int(e) + x, 224 + y), want) << e;
            }
    platform::destroyGrid(pics);
    EXPECT_TRUE(showstext(shot, "access", 80, 152, g.fieldtextcolour));
    EXPECT_TRUE(showstext(shots[1], "   Exit   ", 64, 24, g.buttontextcolour));
    EXPECT_TRUE(showstext(shots[1], "access", 112, 244, g.fieldtextcolour));
    EXPECT_EQ(diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(RoomEditor, WithoutEntitiesOrSlotsTheFieldsShowNotApplicable) {
    run(0, "SHOT\nkey Esc\n", "key Esc\n");
    for (int row : {7, 9, 10, 11}) {
        EXPECT_TRUE(showstext(shot, "--", 80, 72 + 16 * row, g.fieldtextcolour)) << row;
        EXPECT_EQ(shot.at(74, 72 + 16 * row), palettecolour(g.nafieldcolour)) << row;
    }
    EXPECT_TRUE(showstext(shot, "n/a", 80, 72 + 16 * 8, g.fieldtextcolour));
    EXPECT_TRUE(showstext(shot, "No NPCs", 200, 176, g.infotextcolour));
    EXPECT_FALSE(showstext(shot, "EncList1", 200, 184, g.infotextcolour));
    EXPECT_EQ(shot.at(150, 230), palettecolour(g.nafieldcolour));
}

}  // namespace
