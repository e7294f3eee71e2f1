// Creator config end to end: Misc -> Creator config on an image holding the
// creator's sites, its encounter and the characters' move lists. Every write
// is checked against the whole working copy, and what the rows show follows
// the creator that the encounter names.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "misc/creatorconfig.h"
#include "misc/miscmenu.h"
#include "tables/encounters.h"
#include "tests/fixtures/characters.h"
#include "tests/fixtures/codesites.h"
#include "tests/fixtures/creator.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/misc/coderunstest.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;

int thresholdy(int i) { return 105 + 19 * i; }

class CreatorConfig : public CodeRunsTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        setupimage(readcreatorformat, creatorimage);
    }
    // Misc -> Creator config, the input there, then out of both.
    void run(const std::string& input, const TestImage& image) { runfrommisc("key Down 3\nkey Z\n", input, image); }
    void run(const std::string& input) { run(input, img); }

    // A name's bytes at (x, y) of a shot, each as the glyph cache holds it.
    static bool showsbytes(const platform::GridData& s, const std::string& name, int x, int y) {
        for (size_t i = 0; i < name.size(); ++i) {
            int t = static_cast<unsigned char>(name[i]);
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c)
                    if (s.at(x + 8 * int(i) + c, y + r) !=
                        platform::getPoint(g.glyphcachegrid, 8 * (t % 16) + c, 8 * (t / 16) + r))
                        return false;
        }
        return true;
    }
    static bool showsability(const platform::GridData& s, int id, int x, int y) {
        return showsbytes(s, abilityname(id), x, y);
    }
    static bool showscharacter(const platform::GridData& s, int id, int x, int y) {
        return showsbytes(s, charactername(id), x, y);
    }
    // Whether the box holds only colour.
    bool plain(const platform::GridData& s, int x1, int y1, int x2, int y2, int index) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (s.at(x, y) != colour(index)) return false;
        return true;
    }
    // The moves of character id as the image holds them.
    std::vector<int> moves(int id) const {
        std::vector<int> m;
        for (unsigned char c : movelist(id)) m.push_back(c);
        return m;
    }
    // What the rows of the move list show: row i's name, or an empty box.
    void expectmoves(const platform::GridData& s, int creator) const {
        std::vector<int> m = moves(creator);
        for (int i = 0; i < 8; ++i) {
            int y = thresholdy(i);
            bool shown = i < int(m.size()) ? showsability(s, m[size_t(i)], 16, y)
                                           : plain(s, 16, y - 8, 73, y + 9, g.gamecolours[0]);
            EXPECT_TRUE(shown) << "row " << i;
            EXPECT_TRUE(showstext(s, "if HP >=", 76, y, g.paneltextcolour)) << i;
        }
    }
    // The row of the flare chooser holding the hand: the 16 x 16 place in
    // front of a row holds only the panel and the index column without it.
    int flarehand(const platform::GridData& s) const {
        int found = -1;
        for (int j = 0; j < 8; ++j) {
            bool hand = false;
            for (int y = 96 + 16 * j; y < 112 + 16 * j && !hand; ++y)
                for (int x = 84; x < 100 && !hand; ++x)
                    hand = s.at(x, y) != colour(g.panelcolour) && s.at(x, y) != colour(g.indexcolour);
            if (hand) found = found < 0 ? j : 99;
        }
        return found;
    }
};

const long hp = 0x1BF50;   // the built-in creahpvals

TEST_F(CreatorConfig, TheImageHoldsWhatTheTestsRelyOn) {
    loadimage(img);
    EXPECT_EQ(g.creahpvals, hp);
    EXPECT_EQ(encleadmonster(creatorenc), 13);
    EXPECT_EQ(movelist(13).size(), 8u);
    EXPECT_EQ(encleadmonster(0x05), 40);
    EXPECT_EQ(movelist(40).size(), 1u);
    EXPECT_EQ(encleadmonster(0x07), 22);
    EXPECT_EQ(movelist(22).size(), 3u);
}

TEST_F(CreatorConfig, EachEditWritesOnlyItsBytes) {
    const struct {
        const char* what;
        std::string input;
        std::vector<CodeRun> want;
    } cases[] = {
        {"threshold 0 of 65535", "key Down 3\nkey Z\ntype 65535\nkey Enter\n", {{hp, "FF FF"}}},
        {"threshold 0 of 65536", "key Down 3\nkey Z\ntype 65536\nkey Enter\n", {}},
        {"threshold 3 of 0", "key Down 6\nkey Z\ntype 0\nkey Enter\n", {{hp + 6, "00 00"}}},
        {"threshold 7 of 258", "key Down 10\nkey Z\ntype 258\nkey Enter\n", {{hp + 14, "02 01"}}},
        {"Down stops at the last threshold", "key Down 12\nkey Z\ntype 1\nkey Enter\n", {{hp + 14, "01 00"}}},
        {"a threshold entry left", "key Down 4\nkey Z\ntype 99\nkey Esc\n", {}},
        {"rounds 12", "key Down\nkey Z\ntype 12\nkey Enter\n", {{0x772, "0C"}}},
        {"rounds 255", "key Down\nkey Z\ntype 255\nkey Enter\n", {{0x772, "FF"}}},
        {"rounds 256", "key Down\nkey Z\ntype 256\nkey Enter\n", {}},
        {"rounds 0", "key Down\nkey Z\ntype 0\nkey Enter\n", {{0x772, "00"}}},
        {"encounter 05", "key Z\nkey Down\nkey Z\nkey Z\n", {{0x763, "05"}}},
        {"encounter 84, Form B", "key Z\nkey Z\nkey Right\nkey Z\n", {{0x763, "84"}}},
        {"the encounter list left", "key Z\nkey Esc\n", {}},
        {"the detail view left", "key Z\nkey Down\nkey Z\nkey Esc\nkey Esc\n", {}},
        {"Up at the top stays on the encounter", "key Up\nkey Z\nkey Down\nkey Z\nkey Z\n", {{0x763, "05"}}},
        {"flare: Down from its slot", "key Down 2\nkey Z\nkey Down\nkey Z\n", {{0x781, "11"}}},
        {"flare: Up to the first row", "key Down 2\nkey Z\nkey Up 3\nkey Z\n", {{0x781, "0E"}}},
        {"flare: Down to the last row", "key Down 2\nkey Z\nkey Down 9\nkey Z\n", {{0x781, "15"}}},
        {"flare: the chooser left", "key Down 2\nkey Z\nkey Esc\n", {}},
        {"flare: a click on a row", "key Down 2\nkey Z\nclick 150 180\n", {{0x781, "13"}}},
        {"flare: a click on the last row", "key Down 2\nkey Z\nclick 195 215\n", {{0x781, "15"}}},
        {"flare: a click under the rows", "key Down 2\nkey Z\nclick 150 217\nkey Esc\n", {}},
        {"flare: a click on Cancel", "key Down 2\nkey Z\nclick 104 60\n", {}},
        {"flare: a click right of Cancel", "key Down 2\nkey Z\nclick 193 71\n", {}},
        {"a click on the value column at y 30", "click 150 30\nkey Down\nkey Z\nkey Z\n", {{0x763, "05"}}},
        {"a click on the name box", "click 270 57\nkey Down\nkey Z\nkey Z\n", {{0x763, "05"}}},
        {"a click on the rounds", "click 183 76\ntype 3\nkey Enter\n", {{0x772, "03"}}},
        {"a click on the flare box", "click 262 78\nkey Z\n", {{0x781, "10"}}},
        {"a click at y 80: the flare box wins", "click 195 80\nkey Down\nkey Z\n", {{0x781, "11"}}},
        {"a click on threshold 0", "click 144 105\ntype 1\nkey Enter\n", {{hp, "01 00"}}},
        {"a click on threshold 7", "click 199 251\ntype 1\nkey Enter\n", {{hp + 14, "01 00"}}},
        {"a click below the rows", "click 150 252\n", {}},
        {"a click left of the column", "click 143 105\n", {}},
        {"a click right of the thresholds", "click 200 105\n", {}},
        {"the Exit button, and Z in the menu opens the screen again", "click 16 16\nkey Z\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.input);
        EXPECT_EQ(changed(c.want), "");
    }
}

TEST_F(CreatorConfig, TheRowsShowTheSitesAndTheCreatorsMoves) {
    run(shotline("a.bmp") + "key Z\nkey Down\nkey Z\nkey Z\n" + shotline("b.bmp"));
    EXPECT_EQ(changed({{0x763, "05"}}), "");
    const platform::GridData a = shot("a.bmp");
    EXPECT_TRUE(showstext(a, "   Exit   ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(showstext(a, "Encounter ID", 16, 48, g.paneltextcolour));
    EXPECT_TRUE(showstext(a, "04", 152, 48, g.fieldtextcolour));
    EXPECT_EQ(a.at(144, 46), colour(g.fieldcolour));
    EXPECT_TRUE(showscharacter(a, 13, 200, 48));
    EXPECT_EQ(a.at(184, 51), colour(g.dividercolour));
    EXPECT_TRUE(showstext(a, "0damage rounds", 16, 63, g.paneltextcolour));
    EXPECT_TRUE(showstext(a, "   before flare", 16, 71, g.paneltextcolour));
    EXPECT_TRUE(showstext(a, "  7", 152, 67, g.fieldtextcolour));
    EXPECT_EQ(a.at(183, 76), colour(g.fieldcolour));
    EXPECT_TRUE(showstext(a, "flare address", 16, 86, g.paneltextcolour));
    EXPECT_TRUE(showstext(a, "10", 152, 86, g.fieldtextcolour));
    EXPECT_TRUE(plain(a, 168, 86, 175, 93, g.fieldcolour));   // no warning
    EXPECT_TRUE(showsability(a, moves(13)[2], 200, 86));
    expectmoves(a, 13);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(showstext(a, rightjustified(creatorthresholds[size_t(i)], 5), 152, thresholdy(i), g.fieldtextcolour));
        if (i < 7) {
            EXPECT_TRUE(showstext(a, ", else:", 200, thresholdy(i), g.paneltextcolour));
        }
    }
    EXPECT_TRUE(plain(a, 192, thresholdy(7), 199, thresholdy(7) + 7, g.fieldcolour));   // the last one is 0
    EXPECT_TRUE(showstext(a, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(a, " esc:exit", 0, 280, g.helplinetextcolour));

    // Encounter 05 is led by character 40, of one move: the flare's slot 2 is
    // past its list, and the threshold rows below the first show no name.
    const platform::GridData b = shot("b.bmp");
    EXPECT_TRUE(showstext(b, "05", 152, 48, g.fieldtextcolour));
    EXPECT_TRUE(showscharacter(b, 40, 200, 48));
    EXPECT_TRUE(showstext(b, "10", 152, 86, g.fieldtextcolour));
    EXPECT_TRUE(showstext(b, "?", 168, 86, g.warningcolour));
    EXPECT_TRUE(plain(b, 192, 78, 263, 95, g.panelcolour));
    expectmoves(b, 40);
    for (int i = 0; i < 8; ++i)   // the rows without a move keep their thresholds
        EXPECT_TRUE(showstext(b, rightjustified(creatorthresholds[size_t(i)], 5), 152, thresholdy(i), g.fieldtextcolour))
            << i;

    // Encounter 07 is led by character 22, of three moves: the flare names its move 2.
    run("key Z\nkey Down 3\nkey Z\nkey Z\n" + shotline("c.bmp"));
    EXPECT_EQ(changed({{0x763, "07"}}), "");
    const platform::GridData c = shot("c.bmp");
    EXPECT_TRUE(showscharacter(c, 22, 200, 48));
    EXPECT_TRUE(showsability(c, moves(22)[2], 200, 86));
    EXPECT_TRUE(plain(c, 168, 86, 175, 93, g.fieldcolour));
    expectmoves(c, 22);
}

TEST_F(CreatorConfig, TheFlareChooser) {
    // Opened at the flare's slot 2; its rows are the eight values and the moves.
    run("key Down 2\nkey Z\n" + shotline("c.bmp") + "key Esc\n");
    const platform::GridData c = shot("c.bmp");
    EXPECT_EQ(flarehand(c), 2);
    EXPECT_TRUE(showstext(c, "  Cancel  ", 104, 60, g.buttontextcolour));
    for (int j = 0; j < 8; ++j) {
        EXPECT_TRUE(showstext(c, hexdigits(0x0E + j, 2), 100, 96 + 16 * j, g.indextextcolour)) << j;
        EXPECT_TRUE(showsability(c, moves(13)[size_t(j)], 132, 96 + 16 * j)) << j;
    }
    EXPECT_EQ(c.at(0, 280), colour(g.backgroundcolour));   // no help line
    EXPECT_EQ(changed({}), "");

    // A slot outside 0..7 starts on row 0; a slot past a short list starts
    // on it, and its empty rows can still be chosen.
    const struct {
        const char* what;
        const char* n;
        int hand;
    } starts[] = {{"0D", "0D", 0}, {"16", "16", 0}, {"FF", "FF", 0}, {"15", "15", 7}, {"13", "13", 5}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.what);
        TestImage t = with(img, {{0x781, s.n}});
        run("key Down 2\nkey Z\n" + shotline("s.bmp") + "key Esc\n", t);
        EXPECT_EQ(flarehand(shot("s.bmp")), s.hand);
        EXPECT_EQ(changed({}, t), "");
    }
    TestImage shortlist = with(img, {{0x763, "05"}});
    run("key Down 2\nkey Z\n" + shotline("d.bmp") + "key Down 3\nkey Z\n", shortlist);
    EXPECT_EQ(changed({{0x781, "13"}}, shortlist), "");
    const platform::GridData d = shot("d.bmp");
    EXPECT_EQ(flarehand(d), 2);
    EXPECT_TRUE(showsability(d, moves(40)[0], 132, 96));
    EXPECT_TRUE(plain(d, 132, 112, 195, 217, g.gamecolours[0]));
}

TEST_F(CreatorConfig, Warnings) {
    // A last threshold other than 0.
    TestImage last = with(img, {{hp + 14, "01 00"}});
    run(shotline("l.bmp"), last);
    EXPECT_TRUE(showstext(shot("l.bmp"), "    1", 152, thresholdy(7), g.fieldtextcolour));
    EXPECT_TRUE(showstext(shot("l.bmp"), "?", 192, thresholdy(7), g.warningcolour));

    // A flare value outside 0E..15 shows with the warning and no ability.
    TestImage high = with(img, {{0x781, "16"}});
    run(shotline("h.bmp"), high);
    EXPECT_TRUE(showstext(shot("h.bmp"), "16", 152, 86, g.fieldtextcolour));
    EXPECT_TRUE(showstext(shot("h.bmp"), "?", 168, 86, g.warningcolour));
    EXPECT_TRUE(plain(shot("h.bmp"), 192, 78, 263, 95, g.panelcolour));
}

TEST_F(CreatorConfig, UnrecognisedSitesShowQuestionMarksAndTheNotice) {
    // The rounds' CP and the flare's LD changed: "???" and "??" in the
    // grey fields; Z on either gives the notice and writes nothing.
    TestImage broken = with(img, {{0x771, "FF"}, {0x780, "3F"}});
    run(shotline("u.bmp") + "key Down\nkey Z\n" + shotline("r.bmp") + "key Z\nkey Down\nkey Z\n" +
            shotline("f.bmp") + "key Z\n",
        broken);
    EXPECT_EQ(changed({}, broken), "");
    const platform::GridData u = shot("u.bmp");
    EXPECT_TRUE(showstext(u, "???", 152, 67, g.fieldtextcolour));
    EXPECT_EQ(u.at(144, 65), colour(g.nafieldcolour));
    EXPECT_TRUE(showstext(u, "??", 152, 86, g.fieldtextcolour));
    EXPECT_EQ(u.at(144, 84), colour(g.nafieldcolour));
    EXPECT_TRUE(showstext(u, "?", 168, 86, g.warningcolour));
    EXPECT_TRUE(plain(u, 192, 78, 263, 95, g.panelcolour));
    EXPECT_TRUE(showstext(u, "04", 152, 48, g.fieldtextcolour));   // the encounter still stands
    EXPECT_TRUE(showsdialog(shot("r.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
    EXPECT_TRUE(showsdialog(shot("f.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
}

// A threshold table reaching past the end of the image is neither shown nor
// written: grey fields, and an edit gives the notice.
TEST_F(CreatorConfig, ThresholdsPastTheEndOfTheImage) {
    g.creahpvals = long(img.bytes.size()) - 8;
    run(shotline("t.bmp") + "key Down 3\nkey Z\n" + shotline("n.bmp") + "key Z\nclick 150 251\n" + shotline("c.bmp") +
        "key Z\n");
    EXPECT_EQ(changed({}), "");
    EXPECT_EQ(g.editedflag, 0);
    const platform::GridData t = shot("t.bmp");
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(showstext(t, "?????", 152, thresholdy(i), g.fieldtextcolour)) << i;
        EXPECT_EQ(t.at(144, thresholdy(i) - 2), colour(g.nafieldcolour)) << i;
    }
    EXPECT_TRUE(showsdialog(shot("n.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
    EXPECT_TRUE(showsdialog(shot("c.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
}

TEST_F(CreatorConfig, AnEncounterOfNoLeadShowsCharacterZero) {
    // Encounter 04 uses formation 4: with every minimum 0 there is no lead monster.
    TestImage none = img;
    putformation(none, 4, std::string(3, '\0'));
    run(shotline("z.bmp"), none);
    EXPECT_TRUE(showscharacter(shot("z.bmp"), 0, 200, 48));
    expectmoves(shot("z.bmp"), 0);
    EXPECT_EQ(changed({}, none), "");
}

TEST_F(CreatorConfig, WithTheEncounterKeyZero) {
    g.mccreaenc = 0;
    TestImage zero = img;
    // Esc in the character chooser gives 1 and writes nothing.
    loadimage(zero);
    EXPECT_EQ(runscreen(shotline("n.bmp") + "key Z\n" + shotline("p.bmp") + "key Esc\n", [] { return creatorconfig(); }),
              1);
    EXPECT_TRUE(showsdialog(shot("n.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
    EXPECT_TRUE(showstext(shot("p.bmp"), "   Cancel   ", 24, 20, g.buttontextcolour));
    EXPECT_EQ(changed({}, zero), "");
    EXPECT_EQ(g.editedflag, 0);
    // Through the menu: Esc there is back in the misc menu.
    loadimage(zero);
    EXPECT_EQ(runscreen("key Down 3\nkey Z\nkey Z\nkey Esc\n" + shotline("m.bmp") + "key Esc\n",
                        [] { return miscmenu(); }),
              0);
    EXPECT_TRUE(showstext(shot("m.bmp"), " Creator config ", 80, 148, g.buttontextcolour));
    EXPECT_EQ(changed({}, zero), "");

    // A chosen character is the creator: its moves name the rows; the
    // encounter row shows "??" and Z there gives the notice again.
    run("key Z\nkey Down 5\nkey Z\n" + shotline("k.bmp") + "key Z\n" + shotline("o.bmp") + "key Z\n" +
            "key Down 3\nkey Z\ntype 9\nkey Enter\n",
        zero);
    EXPECT_EQ(changed({{hp, "09 00"}}, zero), "");
    const platform::GridData k = shot("k.bmp");
    EXPECT_TRUE(showstext(k, "??", 152, 48, g.fieldtextcolour));
    EXPECT_EQ(k.at(144, 46), colour(g.nafieldcolour));
    EXPECT_TRUE(plain(k, 192, 40, 271, 57, g.panelcolour));
    expectmoves(k, 5);
    EXPECT_TRUE(showsdialog(shot("o.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
}

TEST_F(CreatorConfig, AnEncounterSiteNotRecognisedAsksForTheCreator) {
    // JR NZ changed: the notice at entry, then the chooser; Esc leaves.
    TestImage broken = with(img, {{0x764, "18"}});
    loadimage(broken);
    EXPECT_EQ(runscreen("key Down 3\nkey Z\nkey Z\n" + shotline("p.bmp") + "key Esc\n" + shotline("m.bmp") + "key Esc\n",
                        [] { return miscmenu(); }),
              0);
    EXPECT_TRUE(showstext(shot("p.bmp"), "   Cancel   ", 24, 20, g.buttontextcolour));
    EXPECT_TRUE(showstext(shot("m.bmp"), " Creator config ", 80, 148, g.buttontextcolour));
    EXPECT_EQ(changed({}, broken), "");
}

// The window closed inside a chooser or an entry: nothing written, and the
// screen and the menu are left.
TEST_F(CreatorConfig, WindowClosedInAChooser) {
    for (const char* input : {"key Z\nkey Down\nclose\n", "key Down 2\nkey Z\nkey Down\nclose\n",
                                     "key Down 3\nkey Z\ntype 12\nclose\n", "close\n"}) {
        SCOPED_TRACE(input);
        loadimage(img);
        EXPECT_EQ(runscreen(std::string("key Down 3\nkey Z\n") + input, [] { return miscmenu(); }), 0);
        EXPECT_EQ(changed({}), "");
    }
}

}  // namespace
