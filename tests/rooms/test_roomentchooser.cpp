// The room entity-list chooser, headless on the room image: where it opens,
// the users column, the picture strips and the set they are drawn with, the
// word handed back by key, click and address, the previews' flags, and the
// byte view over both regions with the bytes between them.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/smallpics.h"
#include "rooms/entities.h"
#include "rooms/roomentchooser.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/managerimage.h"

namespace {

using namespace qv;
using qvtest::bytesof;
using qvtest::pointerword;

class RoomEntChooser : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        r = qvtest::makeroomimage();
        // List 3, region A's spare, becomes nine entities (two normal records
        // in slots 1 and 2, seven clones) of the same 37 bytes.
        ASSERT_TRUE(r.entspare[3] && r.entlists[3].size() == 37);
        nine = bytesof({1, 0x00, 0x0F, 1, 1, 0x00, 0x10, 0x11, 0x00, 0x0F, 2, 1, 0x00, 0x10, 0x22});
        for (int k = 0; k < 7; ++k) nine += bytesof({0x80, 3 + k, 1});
        nine += "\x81";
        for (size_t k = 0; k < nine.size(); ++k) r.image.put(r.entat[3] + long(k), static_cast<unsigned char>(nine[k]));
        loadimage(r.image);
    }
    struct Run {
        int result = -1;
        int word = -1;
    };
    Run pick(int word, int roomid, const std::string& input) {
        Run out;
        out.word = word;
        out.result = runscreen(input, [&] { return pickroomentlist(out.word, roomid, r.records); });
        return out;
    }
    platform::GridData shotof(int roomid, const std::string& input) {
        pick(0, roomid, input + "shot " + dir.file("p.bmp") + "\nclose\n");
        return qvtest::readshot(dir.file("p.bmp"));
    }
    // Entity k of the list at offset as the strip draws it with picture set
    // npcset, drawn on the canvas at (0, 0), matches the shot at (x, y).
    bool strippicture(const platform::GridData& s, long offset, int npcset, size_t k, int x, int y) {
        std::string list;
        {
            RomReader file;
            readnpcdata(file, int(offset), list);
        }
        std::vector<std::vector<int>> npcs;
        parsenpcs(list, npcset, npcs);
        if (k >= npcs.size()) return false;
        fillbox(g.canvasgrid, 0, 0, 15, 15, g.spritebgcolour);
        drawspic(g.canvasgrid, npcs[k][2], npcs[k][3], 0, 0, 0);
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx)
                if (s.at(x + dx, y + dy) != platform::getPoint(g.canvasgrid, dx, dy)) return false;
        return true;
    }
    int word(size_t list) const { return pointerword(r.entat[list]); }

    qvtest::RoomImage r;
    std::string nine;
};

TEST_F(RoomEntChooser, OpensAtTheFirstEntryWithUsersAndButtons) {
    // Room 13 uses the list shared by rooms 11, 12 and 13.
    const size_t shared = size_t(r.roomlist[11]);
    ASSERT_EQ(r.roomlist[13], int(shared));
    ASSERT_LT(shared, 7u);
    const platform::GridData s = shotof(13, "");
    const int p = g.paneltextcolour;
    EXPECT_TRUE(qvtest::showstext(s, "  Cancel  ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Advanced ", 128, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Room", 96, 56, p));
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const int y = 80 + 24 * int(i);
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(word(i), 4), 40, y, g.listtextcolour));
    }
    EXPECT_TRUE(qvtest::showstext(s, "03", 96, 80, p));   // list 0: room 3 alone
    EXPECT_FALSE(qvtest::showsglyph(s, g.dotsglyph, 112, 80, p));
    EXPECT_TRUE(qvtest::showstext(s, "--", 96, 80 + 24 * 3, p));   // the spare: no users
    const int ys = 80 + 24 * int(shared);
    EXPECT_TRUE(qvtest::showstext(s, "0B", 96, ys, p));
    EXPECT_TRUE(qvtest::showsglyph(s, g.dotsglyph, 112, ys, p));
    // At the top: only the scroll-down button shows.
    EXPECT_EQ(s.at(40, 244), palettecolour(g.scrollcolour));
    EXPECT_NE(s.at(40, 60), palettecolour(g.scrollcolour));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  esc:cancel  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Z:select  X:preview  tab:advanced", 0, 280, g.helplinetextcolour));
}

TEST_F(RoomEntChooser, StripsTakeTheRoomsPictureSetOrSetZero) {
    // List 1 (room 4's) starts with a normal record in slot 1, whose picture
    // differs between set 0 and set 6.
    ASSERT_NE(qvtest::npcpicid(0, 0), qvtest::npcpicid(6, 0));
    ASSERT_EQ(r.records[0].size(), 8u);   // room 0: no entity bytes, so no set
    ASSERT_EQ(static_cast<unsigned char>(r.records[6][8]), 6);
    struct Case {
        int roomid, npcset;
    };
    for (Case c : {Case{0, 0}, Case{6, 6}}) {
        SCOPED_TRACE(c.roomid);
        const platform::GridData s = shotof(c.roomid, "");
        EXPECT_TRUE(strippicture(s, r.entat[1], c.npcset, 0, 128, 72 + 24));
        EXPECT_FALSE(strippicture(s, r.entat[1], 6 - c.npcset, 0, 128, 72 + 24));
        // List 3's nine entities: eight boxes, the ninth place stays panel.
        for (size_t k = 0; k < 8; ++k) EXPECT_TRUE(strippicture(s, r.entat[3], c.npcset, k, 128 + 16 * int(k), 144)) << k;
        EXPECT_EQ(s.at(256, 150), palettecolour(g.panelcolour));
    }
}

TEST_F(RoomEntChooser, ChoosesByKeyClickAndAddress) {
    struct Case {
        const char* what;
        std::string input;
        int result;
        int word;   // handed back
    };
    const int current = word(1);   // room 4's list
    const Case cases[] = {
        {"Z on the first row", "key Z\n", 0, word(0)},
        {"Z after moving", "key Down 2\nkey Z\n", 0, word(2)},
        {"a scroll past the page", "key Down 6\nkey Down\nkey Z\n", 0, word(7)},
        {"a click at the top of row 0", "click 40 64\n", 0, word(0)},
        {"a click at the foot of row 0", "click 40 91\n", 0, word(0)},
        {"a click at the top of row 1", "click 40 92\n", 0, word(1)},
        {"a click on row 6", "click 79 235\n", 0, word(6)},
        {"a click below the rows", "click 40 236\nkey Esc\n", 1, current},
        {"Esc", "key Esc\n", 1, current},
        {"the Cancel button", "click 40 40\n", 1, current},
        {"Advanced, its first byte: the room's own list", "key Tab\nkey Z\n", 0, current},
        {"Advanced by the button, one byte on", "click 130 40\nkey Down\nkey Z\n", 0, current + 1},
        {"Advanced, then Esc: the list stays", "key Tab\nkey Esc\nkey Down\nkey Z\n", 0, word(1)},
        {"an address between the regions", "key Tab\nkey Tab\ntype 9900\nkey Enter\nkey Z\n", 0, 0x5900},
        {"an address in region B", "key Tab\nkey Tab\ntype A2F3\nkey Enter\nkey Z\n", 0, pointerword(0xA2F3)},
        {"the last byte of region B", "key Tab\nkey Tab\ntype AFA4\nkey Enter\nkey Z\n", 0,
         pointerword(0xAFA4)},
        {"a jump past region B is ignored", "key Tab\nkey Tab\ntype AFA5\nkey Enter\nkey Z\n", 0, current},
        {"a jump below region A is ignored", "key Tab\nkey Tab\ntype 985D\nkey Enter\nkey Z\n", 0, current},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run out = pick(current, 4, c.input);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.word, c.word);
    }
}

TEST_F(RoomEntChooser, PastTheLastByteOfTheSpaceNothingIsChosen) {
    // The byte view at the end of region B: the rows after npc2end choose nothing.
    int offset = g.npc2end;
    int result = runscreen("key Down 11\nkey Z\nkey Esc\n", [&] { return pickentlistaddr(offset, 4, r.records); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(offset, g.npc2end);
    // Opened below region A it starts there.
    offset = 0x1003;
    EXPECT_EQ(runscreen("key Z\n", [&] { return pickentlistaddr(offset, 4, r.records); }), 0);
    EXPECT_EQ(offset, g.npc1start);
}

TEST_F(RoomEntChooser, InvalidRoomGivesItsNotice) {
    for (int roomid : {-1, g.roommax + 1}) {
        int w = 0x1234;
        const std::string f = dir.file("bad.bmp");
        int result = runscreen("shot " + f + "\nkey Enter\n", [&] { return pickroomentlist(w, roomid, r.records); });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(w, 0x1234);
        EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(f), "   Invalid    ", "   room ID    ", 92, 92)) << roomid;
    }
}

TEST_F(RoomEntChooser, PreviewFlagsStayFromOnePreviewToTheNext) {
    // Flag 0 set to 5 in the first preview's configuration view.
    const std::string setflag = "key X\nkey Tab\nkey Down\nkey Z\nkey Z\ntype 5\nkey Enter\nkey Enter\n";
    platform::GridData s = shotof(4, setflag + "key Esc\nkey Down\nkey X\nkey Tab\n");
    EXPECT_TRUE(qvtest::showstext(s, "5000000000000000", 72, 56, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "04", 72, 40, g.fieldtextcolour));
    // A new chooser starts from zeros again.
    s = shotof(4, "key X\nkey Tab\n");
    EXPECT_TRUE(qvtest::showstext(s, "0000000000000000", 72, 56, g.fieldtextcolour));
    // And in the byte view.
    int offset = int(r.entat[0]);
    runscreen(setflag + "key Esc\nkey X\nkey Tab\nshot " + dir.file("b.bmp") + "\nclose\n",
              [&] { return pickentlistaddr(offset, 4, r.records); });
    EXPECT_TRUE(qvtest::showstext(qvtest::readshot(dir.file("b.bmp")), "5000000000000000", 72, 56, g.fieldtextcolour));
}

TEST_F(RoomEntChooser, XOnAnEmptyRowDoesNothing) {
    qvtest::ManagerImage m;
    qvtest::layentimage(m);
    loadimage(m.img);
    std::vector<std::string> rooms = {qvtest::roomrec(0x4000, qvtest::wordat(g.npc1start)),
                                      qvtest::roomrec(0x4000, qvtest::wordat(g.npc2start))};
    rooms.resize(size_t(g.roommax) + 1, qvtest::roomrec(0x4000));
    int w = 0;
    const std::string f = dir.file("x.bmp");
    // Rows 0..3 hold the chain's four lists; row 5 is empty.
    int result = runscreen("key Down 5\nkey X\nshot " + f + "\nkey Esc\n", [&] { return pickroomentlist(w, 0, rooms); });
    EXPECT_EQ(result, 1);
    const platform::GridData s = qvtest::readshot(f);
    EXPECT_TRUE(qvtest::showstext(s, " Z:select  X:preview  tab:advanced", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, hexdigits(qvtest::wordat(g.npc1start), 4), 40, 80, g.listtextcolour));
}

}  // namespace
