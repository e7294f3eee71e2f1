// The room view run headless on a small room image: the cursor cell's
// labels, the NPC frames, mini mode, schemes, choosing a cell, the room swap
// and a start position off the grid, checked in headless shots. The view
// never writes: every test ends with the working copy unchanged.
#include <string>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/roomview.h"
#include "rooms/schemes.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/roomviewimage.h"

namespace {

using namespace qv;
using qvtest::RoomViewImage;

class RoomView : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        room = RoomViewImage();
        map0 = std::string(room.img.bytes.begin() + RoomViewImage::map0, room.img.bytes.begin() + RoomViewImage::map0 + 10);
        ents = std::string(room.img.bytes.begin() + RoomViewImage::ents, room.img.bytes.begin() + RoomViewImage::ents + 12);
        loadimage(room.img);
    }
    void TearDown() override {
        EXPECT_EQ(qvtest::diffs(workingcopy(), room.img.bytes), "");
        ScreenTest::TearDown();
    }
    // The view on map 0 with the entity list, tilesets 0, NPC set 0, room 0.
    int view(int mode, const std::string& input, int roomchange = 0) {
        return runscreen(input, [&] { return viewroom(0, map0, ents, 0, 0, 0, roomchange, mode, x, y, scheme); });
    }
    // The colour a metatile of tileset 0 shows in under the classic scheme: its tiles' shade.
    platform::Colour classic(int m) const { return palettecolour(g.schemepalettes[size_t(g.palclassic)][size_t(m & 3)]); }

    RoomViewImage room;
    std::string map0, ents;
    int x = 0, y = 0, scheme = 0;
};

TEST_F(RoomView, LabelsNameTheCursorCellOverABlockAndASerialRun) {
    struct Case {
        int x, y;
        const char *xl, *yl, *tl;
        int metatile;
    };
    const Case cases[] = {
        {1, 0, "X01", "Y00", "T0A", 10},    // outline corner: alt
        {2, 0, "X02", "Y00", "T00", 0},     // outline edge, odd: main
        {3, 1, "X03", "Y01", "T1E", 30},    // interior of an outline: the filler
        {2, 5, "X02", "Y05", "T1F", 31},    // serial from 31 ...
        {3, 5, "X03", "Y05", "T00", 0},     // ... 32 drawn as 0
        {4, 5, "X04", "Y05", "T01", 1},     // ... 33 drawn as 1
        {62, 61, "X3E", "Y3D", "T1E", 30},  // the last cell
    };
    for (const Case& c : cases) {
        x = c.x;
        y = c.y;
        EXPECT_EQ(view(viewonly, shotline("l.bmp") + "key Esc\n"), 1);
        platform::GridData s = shot("l.bmp");
        EXPECT_TRUE(qvtest::showstext(s, c.xl, 160, 20, g.paneltextcolour)) << c.xl;
        EXPECT_TRUE(qvtest::showstext(s, c.yl, 200, 20, g.paneltextcolour)) << c.yl;
        EXPECT_TRUE(qvtest::showstext(s, c.tl, 160, 28, g.paneltextcolour)) << c.tl;
        EXPECT_EQ(s.at(140, 120), classic(c.metatile)) << c.tl;
        EXPECT_EQ(s.at(136, 116), palettecolour(g.mapcursorcolour));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(RoomView, StripsShowWhereAStepIsPossibleAndScrollByKeyAndClick) {
    x = 0;
    y = 0;
    EXPECT_EQ(view(viewonly, shotline("a.bmp") + "key Right\nkey Down\nclick 228 100\nclick 100 200\nclick 60 100\n" +
                                 shotline("b.bmp") + "key Esc\n"),
              1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    platform::GridData a = shot("a.bmp");
    EXPECT_EQ(a.at(58, 60), palettecolour(g.panelcolour));   // no step left or up
    EXPECT_EQ(a.at(70, 46), palettecolour(g.panelcolour));
    EXPECT_TRUE(qvtest::showsglyph(a, g.rightglyph, 224, 120, g.scrollarrowcolour));
    EXPECT_TRUE(qvtest::showsglyph(a, g.downglyph, 140, 196, g.scrollarrowcolour));
    // Left of the top-left cell, four and a half filler cells; above it four rows.
    EXPECT_EQ(a.at(64, 52), classic(30));
    platform::GridData b = shot("b.bmp");
    EXPECT_TRUE(qvtest::showsglyph(b, g.leftglyph, 56, 120, g.scrollarrowcolour));
    EXPECT_TRUE(qvtest::showsglyph(b, g.upglyph, 140, 44, g.scrollarrowcolour));
    EXPECT_TRUE(qvtest::showstext(b, " arrows:scroll  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(b, " esc:exit  tab:config  X:key", 0, 280, g.helplinetextcolour));
}

TEST_F(RoomView, NpcFramesStandAtTheirCellsAndGoWithTheNpcsSwitch) {
    x = 4;
    y = 4;
    // The normal NPC at (3, 1) is one cell left and three up; the clone at
    // (5, 7) one right and three down.
    EXPECT_EQ(view(viewonly, shotline("n.bmp") + "click 110 215\n" + shotline("o.bmp") + "key Esc\n"), 1);
    platform::GridData n = shot("n.bmp"), o = shot("o.bmp");
    platform::Colour frame = palettecolour(g.npcframecolour);
    for (auto [px, py] : {std::pair{120, 68}, std::pair{152, 164}}) {
        EXPECT_EQ(n.at(px, py), frame) << px;
        EXPECT_EQ(n.at(px + 15, py + 15), frame) << px;
        EXPECT_EQ(n.at(px + 7, py), frame) << px;
        EXPECT_NE(n.at(px + 7, py + 7), frame) << px;   // the blank picture leaves the cell's own pixels
        EXPECT_NE(o.at(px, py), frame) << px;
        EXPECT_NE(o.at(px + 15, py + 15), frame) << px;
    }
    EXPECT_TRUE(qvtest::showstext(n, "  Y ", 104, 212, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(o, "  N ", 104, 212, g.fieldtextcolour));
}

// The picture byte picks the set's slot and the facing; the sprite is the
// small picture's block of that facing, drawn in the classic row under the
// classic scheme and in the white row under every other.
TEST_F(RoomView, NpcPictureIsTheSlotsBlockOfItsFacingInTheSchemesSpriteColours) {
    // One normal NPC at (3, 1), picture byte 0x12: slot 2 (small picture 2), facing 1.
    const std::string npc = qvtest::bytestring({0x01, 0x00, 0x0F, 3, 1, 0x00, 0x10, 0x12, 0x81});
    for (long i = 0; i < 64; ++i) room.img.put(g.spicpos + 64 * (4 * 2 + 1) + i, 0xFF);   // every pixel shade 3
    loadimage(room.img);
    struct Case {
        int scheme, row;
    };
    for (const Case& c : {Case{g.schemeclassic, g.palclassic}, Case{g.schemeencs, g.palwhite}}) {
        x = 4;
        y = 4;
        scheme = c.scheme;
        EXPECT_EQ(runscreen(shotline("w.bmp") + "key Esc\n",
                            [&] { return viewroom(0, map0, npc, 0, 0, 0, 0, viewonly, x, y, scheme); }),
                  1);
        platform::GridData s = shot("w.bmp");
        // The opaque picture covers the cell and its frame.
        for (auto [px, py] : {std::pair{120, 68}, std::pair{127, 75}, std::pair{135, 83}})
            EXPECT_EQ(s.at(px, py), palettecolour(g.schemepalettes[size_t(c.row)][3])) << c.scheme << " " << px;
        EXPECT_NE(s.at(136, 84), palettecolour(g.schemepalettes[size_t(c.row)][3])) << c.scheme;
    }
}

TEST_F(RoomView, MiniModeShowsEveryCellInItsClassShadeAndMovesTheFocus) {
    x = 1;
    y = 0;
    // Mini moves the hand to the settings, where Tab does nothing and the
    // arrows move the hand: Right to the Room field, where Down does nothing,
    // Left and Down to Mode, and Z there switches back to scroll.
    EXPECT_EQ(view(viewonly, "click 110 230\n" + shotline("m.bmp") +
                                 "key Tab\nkey Right\nkey Down\nkey Left\nkey Down\nkey Z\n" +
                                 shotline("s.bmp") + "key Esc\n"),
              1);
    platform::GridData m = shot("m.bmp");
    auto cell = [&](int cx, int cy) { return m.at(80 + 2 * cx, 60 + 2 * cy); };
    auto shade = [&](int t) {
        int row = 0, cls = 0;
        tileclass(g.schemeclassic, 0, (t & 3) << 6, row, cls);
        return palettecolour(g.schemepalettes[size_t(row)][size_t(cls)]);
    };
    EXPECT_EQ(cell(1, 0), shade(10));   // zone 2: class 1
    EXPECT_EQ(cell(2, 0), shade(0));    // zone 0: class 0
    EXPECT_EQ(cell(2, 5), shade(31));   // zone 3
    EXPECT_EQ(cell(62, 61), shade(30));
    EXPECT_NE(shade(10), shade(0));
    EXPECT_TRUE(qvtest::showstext(m, "mini", 112, 228, g.fieldtextcolour));
    EXPECT_FALSE(qvtest::showstext(m, "X01", 160, 20, g.paneltextcolour));   // no labels in mini
    EXPECT_TRUE(qvtest::showstext(m, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(m, " esc:exit  tab:scroll  X:key", 0, 280, g.helplinetextcolour));
    platform::GridData s = shot("s.bmp");
    EXPECT_TRUE(qvtest::showstext(s, "scroll", 112, 228, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "X01", 160, 20, g.paneltextcolour));
    EXPECT_EQ(x, 1);
}

TEST_F(RoomView, SchemeChosenInTheViewIsHandedBackOnEsc) {
    x = 1;
    y = 0;
    EXPECT_EQ(view(viewonly, "click 110 246\nkey Down 2\nkey Z\n" + shotline("e.bmp") + "key Esc\n"), 1);
    EXPECT_EQ(scheme, g.schemeencs);
    platform::GridData s = shot("e.bmp");
    EXPECT_TRUE(qvtest::showstext(s, "encs.", 112, 244, g.fieldtextcolour));
    // Metatile 10 lies in encounter zone 2: drawn in that zone's row.
    EXPECT_EQ(s.at(140, 120), palettecolour(g.schemepalettes[size_t(g.palclass2)][2]));
    // The legend of a scheme without one, then back to the map.
    scheme = g.schemeclassic;
    EXPECT_EQ(view(viewonly, "key X\n" + shotline("k.bmp") + "key Z\nkey Esc\n"), 1);
    EXPECT_TRUE(qvtest::showsdialog(shot("k.bmp"), "  No key for  ", " this scheme  ", 88, 92));
}

TEST_F(RoomView, ModeOneChoosesACellInTheGridOnly) {
    x = 5;
    y = 5;
    // 16 pixels left of the cursor box: column x - 1.
    EXPECT_EQ(view(viewchoose, "click 124 120\n"), 0);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);
    EXPECT_EQ(view(viewchoose, "key Up\nkey Z\n"), 0);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 4);
    x = 0;
    y = 0;   // beside the map, on the frame: refused, the view stays open
    EXPECT_EQ(view(viewchoose, shotline("h.bmp") + "click 124 100\n" + shotline("i.bmp") + "key Z\nkey Esc\n"), 1);
    EXPECT_TRUE(qvtest::showsdialog(shot("i.bmp"), " Invalid map  ", "   location   ", 92, 88));
    platform::GridData h = shot("h.bmp");
    EXPECT_TRUE(qvtest::showstext(h, "  Cancel  ", 64, 24, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(h, " arrows:scroll  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(h, " esc:cancel  tab:config  X:key", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(x, 0);
}

TEST_F(RoomView, ModesZeroAndTwoChooseNothing) {
    for (int mode : {viewonly, viewposition}) {
        x = 5;
        y = 5;
        EXPECT_EQ(view(mode, shotline("p.bmp") + "key Z\nkey Enter\nclick 124 120\nkey Esc\n"), 1) << mode;
        EXPECT_EQ(x, 5);
        platform::GridData s = shot("p.bmp");
        EXPECT_TRUE(qvtest::showstext(s, "   Exit   ", 64, 24, g.buttontextcolour));
        // Mode 2 offers Z as mode 1 does.
        EXPECT_EQ(qvtest::showstext(s, " arrows:scroll  Z:select  LMB:select", 0, 272, g.helplinetextcolour),
                  mode == viewposition);
    }
}

TEST_F(RoomView, RoomSwapTakesTheOtherRoomsTilesetsAndNpcsButKeepsTheMap) {
    x = 1;
    y = 0;
    // Without room swaps the Room field does nothing.
    EXPECT_EQ(view(viewonly, "click 200 215\nkey Esc\n"), 1);
    // Room 1: graphical tileset 1 (metatile m from tile m + 1) and no entity list.
    x = 4;
    y = 4;
    EXPECT_EQ(view(viewonly, "click 200 215\nkey Down\nkey Z\n" + shotline("r.bmp") + "key Esc\n", 1), 1);
    platform::GridData s = shot("r.bmp");
    EXPECT_TRUE(qvtest::showstext(s, "01", 200, 212, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "T1E", 160, 28, g.paneltextcolour));   // the caller's map
    EXPECT_EQ(s.at(140, 120), classic(31));                                  // cell 30 now from tile 31
    EXPECT_NE(s.at(120, 68), palettecolour(g.npcframecolour));               // room 1 has no NPCs
    // A room above 0xFF shows in three hex digits.
    EXPECT_EQ(runscreen(shotline("t.bmp") + "key Esc\n",
                        [&] { return viewroom(0x123, map0, ents, 0, 0, 0, 0, viewonly, x, y, scheme); }),
              1);
    EXPECT_TRUE(qvtest::showstext(shot("t.bmp"), "123", 200, 212, g.fieldtextcolour));
    // Cancelling the room list keeps room 0.
    EXPECT_EQ(view(viewonly, "key Tab\nkey Right\nkey Z\nkey Esc\n" + shotline("c.bmp") + "key Esc\n", 1), 1);
    EXPECT_TRUE(qvtest::showstext(shot("c.bmp"), "00", 200, 212, g.fieldtextcolour));
    EXPECT_EQ(shot("c.bmp").at(120, 68), palettecolour(g.npcframecolour));
}

TEST_F(RoomView, StartOutsideTheGridIsBroughtIntoIt) {
    struct Case {
        int x, y, wantx, wanty;
    };
    for (const Case& c : {Case{200, -5, 62, 0}, Case{63, 62, 62, 61}, Case{-1, 255, 0, 61}}) {
        x = c.x;
        y = c.y;
        EXPECT_EQ(view(viewonly, shotline("g.bmp") + "key Esc\n"), 1);
        EXPECT_EQ(x, c.wantx);
        EXPECT_EQ(y, c.wanty);
        platform::GridData s = shot("g.bmp");
        EXPECT_TRUE(qvtest::showstext(s, std::string(1, 'X') += hexdigits(c.wantx, 2), 160, 20, g.paneltextcolour))
            << c.x;
        EXPECT_TRUE(qvtest::showstext(s, std::string(1, 'Y') += hexdigits(c.wanty, 2), 200, 20, g.paneltextcolour))
            << c.y;
    }
    // At the bottom-left cell neither the left nor the down strip is drawn.
    EXPECT_EQ(shot("g.bmp").at(60, 100), palettecolour(g.panelcolour));
    EXPECT_EQ(shot("g.bmp").at(70, 198), palettecolour(g.panelcolour));
    EXPECT_EQ(shot("g.bmp").at(70, 46), palettecolour(g.scrollcolour));
    // At the bottom-right cell neither the right nor the down strip is drawn.
    x = 62;
    y = 61;
    EXPECT_EQ(view(viewonly, shotline("z.bmp") + "key Esc\n"), 1);
    platform::GridData z = shot("z.bmp");
    EXPECT_EQ(z.at(226, 100), palettecolour(g.panelcolour));
    EXPECT_EQ(z.at(70, 198), palettecolour(g.panelcolour));
}

TEST_F(RoomView, ClosingTheWindowLeaves) {
    x = 3;
    y = 3;
    EXPECT_EQ(view(viewchoose, "close\n"), 1);
}

}  // namespace
