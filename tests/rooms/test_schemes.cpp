// The palette row and class of a structural tile under each colouring
// scheme, the palette rows, and the legend of a scheme as it shows.
#include <string>

#include "frame/values.h"
#include "rooms/schemekey.h"
#include "rooms/schemes.h"
#include "rooms/structtiles.h"
#include "tests/fixtures/lookups.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;

using Schemes = qvtest::LookupTest;

// The expected values follow from bits in the two tile bytes. A nonzero high nibble in A makes the
// tile special. Otherwise the low three bits of A give damage (1 to 3) or a current (4 to 7), the
// top two bits of B give the zone, and the low nibble of B holds the closed ways, with bit 0 for
// foot. B = 0x41 is therefore zone 1 closed on foot: row 2 + 1 = 3 under encs.
TEST_F(Schemes, TileClassUnderEveryScheme) {
    // Schemes C classic, W white, E encs., K currents, A access; rows 0
    // classic, 1 white, 2..5 class colours 0..3, 6 special.
    enum { C = 0, W = 1, E = 2, K = 3, A = 4 };
    // The class does not depend on the scheme. In these cases special gives 2; otherwise all four
    // ways closed gives 3, foot closed gives 2, damage, a current or zone 2 or 3 gives 1, and the
    // rest 0. The order matters: A = 0x03 with B = 0x0F is 3, not 1.
    struct Case {
        int scheme, a, b, row, cls;
        const char* what;
    } cases[] = {
        {C, 0x00, 0x00, 0, 0, "plain, classic"},
        {W, 0x00, 0x00, 1, 0, "plain, white"},
        {C, 0x07, 0xCF, 0, 3, "classic whatever the fields"},
        {W, 0x03, 0x41, 1, 2, "white whatever the fields"},
        {E, 0x00, 0x00, 2, 0, "zone 0"},
        {E, 0x00, 0x4F, 1, 3, "zone 1, every way closed: white"},
        {E, 0x00, 0x41, 3, 2, "zone 1, closed on foot"},
        {E, 0x00, 0x80, 4, 1, "zone 2"},
        {E, 0x00, 0xC0, 5, 1, "zone 3"},
        {E, 0x00, 0x40, 3, 0, "zone 1 is plain"},
        {E, 0x00, 0x0E, 2, 0, "rides closed, foot open"},
        {K, 0x04, 0x00, 2, 1, "forced south"},
        {K, 0x05, 0x00, 4, 1, "forced north"},
        {K, 0x06, 0x00, 3, 1, "forced west"},
        {K, 0x07, 0x00, 5, 1, "forced east"},
        {K, 0x01, 0x00, 1, 1, "damage 1 is no current"},
        {K, 0x0C, 0x00, 2, 1, "bit 3 ignored: south"},
        {A, 0x00, 0x00, 4, 0, "both open"},
        {A, 0x00, 0x0E, 3, 0, "walk only"},
        {A, 0x00, 0x01, 2, 2, "ride only"},
        {A, 0x00, 0x0F, 1, 3, "closed to all"},
        {A, 0x00, 0x0B, 2, 2, "foot and two rides closed"},
        {A, 0x02, 0x00, 5, 1, "damage wins over both"},
        {A, 0x03, 0x0F, 5, 3, "damage wins over closed"},
        {A, 0x06, 0x0E, 3, 1, "a current is no damage"},
        {A, 0x04, 0x00, 4, 1, "forced south has bit 2 set"},
        {5, 0x00, 0x80, 1, 1, "unknown scheme"},
        {-1, 0x05, 0x00, 1, 1, "negative scheme"},
        {C, 0x08, 0x00, 0, 0, "A bit 3 alone is plain"},
        {E, 0x08, 0x00, 2, 0, "A bit 3 alone is plain (encs.)"},
        {C, 0x21, 0x05, 0, 2, "special, classic"},
        {W, 0x49, 0x10, 1, 2, "special, white"},
        {E, 0x8D, 0x0F, 6, 2, "special, encs."},
        {K, 0x27, 0x00, 6, 2, "special, currents"},
        {A, 0x2C, 0xFF, 6, 2, "special, access"},
        {5, 0x40, 0x00, 6, 2, "special, unknown scheme"},
        {E, 0x10, 0x0F, 6, 2, "trigger 1 counts as special"},
        {A, 0xF3, 0x00, 6, 2, "trigger 15 counts as special"},
    };
    for (const Case& c : cases) {
        // No case expects -9, so an output that tileclass leaves unwritten fails the comparison
        // instead of passing on a value from the case before.
        int row = -9, cls = -9;
        tileclass(c.scheme, c.a, c.b, row, cls);
        EXPECT_EQ(row, c.row) << c.what;
        EXPECT_EQ(cls, c.cls) << c.what;
    }
}

TEST_F(Schemes, PaletteRows) {
    ColourMap pal{9, 9};
    schemepalette(g.palclassic, pal);
    EXPECT_EQ(pal, g.gamecolours);
    schemepalette(g.palspecial, pal);
    EXPECT_EQ(pal, (ColourMap{209, 123, 80, 37}));
    schemepalette(g.palhighlight, pal);
    EXPECT_EQ(pal, (ColourMap{199, 157, 114, 78}));
    // A row outside the table reads nothing from outside it.
    schemepalette(8, pal);
    EXPECT_EQ(pal, (ColourMap{0, 0, 0, 0}));
    schemepalette(-1, pal);
    EXPECT_EQ(pal, (ColourMap{0, 0, 0, 0}));
}

TEST_F(Schemes, ClassesOfAWholeSet) {
    std::string sset(ssetlength, '\0');
    // Tile 3 is zone 3 (0xC0 >> 6), giving the last class colour, and tile 31, the last of the
    // set, is special through the high nibble of 0x21. Tile 0 keeps its zero bytes and so stands
    // for zone 0.
    setstructtile(sset, 3, StructuralTile{0x00, 0xC0});
    setstructtile(sset, 31, StructuralTile{0x21, 0x00});
    MetatileClasses m = tileclasses(g.schemeencs, sset);
    EXPECT_EQ(m.row[0], g.palclass0);
    EXPECT_EQ(m.row[3], g.palclass3);
    EXPECT_EQ(m.cls[3], 1);
    EXPECT_EQ(m.row[31], g.palspecial);
    EXPECT_EQ(m.cls[31], 2);
    // An empty set string reads as plain tiles.
    MetatileClasses e = tileclasses(g.schemeaccess, "");
    // Zero bytes mean no damage and nothing closed, which the access scheme colours as open to
    // both walking and riding: row 4, class colour 2.
    for (int t = 0; t < 32; ++t) EXPECT_EQ(e.row[t], g.palclass2) << t;
}

class SchemeKey : public qvtest::ScreenTest {
protected:
    // The script in input drives the modal key, and the result is what schemekey returns once it
    // has closed.
    int key(int scheme, int x, int y, int helplines, const std::string& input) {
        return runscreen(input, [&] { return schemekey(scheme, x, y, helplines); });
    }
    // Checks entry n of a legend whose box has its corner at x, y. Entries fill a grid of two rows
    // and three columns, skipping the first cell, where the Close button sits. For n = 3 the cell
    // is row 1, column 1: the dot is at x + 92, y + 32 and its label 16 pixels further right. The
    // dot must have colour 1 of the given palette row.
    bool legend(const platform::GridData& s, int x, int y, int n, int row, const std::string& label) {
        static const int cells[5][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
        int i = cells[n][0], j = cells[n][1];
        return qvtest::showsglyph(s, g.dotglyph, x + 12 + 80 * j, y + 16 + 16 * i, g.schemepalettes[size_t(row)][1]) &&
               qvtest::showstext(s, label, x + 28 + 80 * j, y + 16 + 16 * i, g.notetextcolour);
    }
};

TEST_F(SchemeKey, ClassicAndWhiteHaveNoKey) {
    for (int scheme : {0, 1}) {
        // The loops below sample the live canvas, not the shot, over the area a legend would
        // cover, so it must start as plain background in both passes.
        qv::clearcanvas();
        std::string shot = dir.file("nokey" + std::to_string(scheme) + ".bmp");
        // The shot has to come before Enter, which dismisses the message.
        EXPECT_EQ(key(scheme, 16, 212, 2, "shot " + shot + "\nkey Enter\n"), 0);
        platform::GridData s = qvtest::readshot(shot);
        EXPECT_TRUE(qvtest::showsdialog(s, "  No key for  ", " this scheme  ", 88, 92)) << scheme;
        // No legend: the canvas under the box is as it was.
        for (int y = 212; y < 260; y += 5)
            for (int x = 16; x < 272; x += 7)
                ASSERT_EQ(platform::getPoint(g.canvasgrid, x, y), colour(g.backgroundcolour)) << scheme;
    }
}

TEST_F(SchemeKey, TheThreeLegends) {
    // rows lists palette rows in the order the entries are shown, and must agree with tileclass.
    // Under access, walk comes first but uses row 3 and ride uses row 2, just as B = 0x0E gives 3
    // and B = 0x01 gives 2.
    struct Legend {
        int scheme;
        int rows[5];
        const char* labels[5];
    } legends[] = {
        {2, {2, 3, 4, 5, 6}, {"no enc.", "encs. 1", "encs. 2", "encs. 3", "special"}},
        {3, {2, 3, 4, 5, 6}, {"south  ", "west   ", "north  ", "east   ", "special"}},
        {4, {3, 2, 4, 5, 6}, {"walk   ", "ride   ", "both   ", "damage ", "special"}},
    };
    for (const Legend& l : legends) {
        std::string shot = dir.file("key" + std::to_string(l.scheme) + ".bmp");
        EXPECT_EQ(key(l.scheme, 16, 212, 2, "shot " + shot + "\nkey Esc\n"), 0);
        platform::GridData s = qvtest::readshot(shot);
        // A shot of the wrong width ends the test here, before pixels are looked up at fixed
        // positions.
        ASSERT_EQ(s.width, 288);
        for (int n = 0; n < 5; ++n) EXPECT_TRUE(legend(s, 16, 212, n, l.rows[n], l.labels[n])) << l.scheme << " " << n;
        EXPECT_TRUE(qvtest::showstext(s, "  Close  ", 28, 224, g.buttontextcolour));
        EXPECT_EQ(s.at(28, 220), colour(g.buttoncolour));
        // Opposite corners of the box: from 16, 212 it is 256 pixels wide and 48 high, so its last
        // pixel is 271, 259.
        EXPECT_EQ(s.at(16, 212), colour(g.notecolour));
        EXPECT_EQ(s.at(271, 259), colour(g.notecolour));
        // With two help lines of 8 pixels the text starts at 288 - 16 = 272; the corner pixel
        // checked next shows that the lower, empty line is blanked too.
        EXPECT_TRUE(qvtest::showstext(s, " esc:close", 0, 272, g.helplinetextcolour));
        EXPECT_EQ(s.at(287, 287), colour(g.helplinecolour));
    }
}

TEST_F(SchemeKey, OneHelpLineAndAnUnknownScheme) {
    qv::clearcanvas();
    std::string shot = dir.file("unknown.bmp");
    // A scheme without a legend of its own still opens the box, with five dots in the classic row
    // and empty labels, unlike schemes 0 and 1, which show a message.
    EXPECT_EQ(key(9, 20, 40, 1, "shot " + shot + "\nkey Esc\n"), 0);
    platform::GridData s = qvtest::readshot(shot);
    for (int n = 0; n < 5; ++n) EXPECT_TRUE(legend(s, 20, 40, n, 0, "")) << n;
    EXPECT_TRUE(qvtest::showstext(s, " esc:close", 0, 280, g.helplinetextcolour));
    // Only the bottom line is blanked.
    EXPECT_EQ(s.at(100, 275), colour(g.backgroundcolour));
    EXPECT_EQ(s.at(100, 281), colour(g.helplinecolour));
}

TEST_F(SchemeKey, ClosesOnEscAClickAnywhereOrTheWindowAndIgnoresOtherKeys) {
    EXPECT_EQ(key(2, 16, 212, 2, "key Z\nkey Enter\nkey Down\nkey Esc\n"), 0);
    // The click at 5, 5 lies outside the box at 16, 212, so closing does not depend on hitting the
    // Close button.
    EXPECT_EQ(key(3, 16, 212, 2, "key Z\nclick 5 5\n"), 0);
    // Closing the window returns 0 as well, so a caller cannot tell from the result how the key
    // was closed.
    EXPECT_EQ(key(4, 16, 212, 2, "close\n"), 0);
}

}  // namespace
