// Typing into a text end to end: from the main menu through " Edit ROM ",
// "   Text   " and a text table into the single-text editor and its typing
// editor, with typenames on and a keys file; back out saving the text and the
// table, then " Save ROM " to a new file. The saved image is checked whole
// against the fixture's packing of the edited table, on an image whose other
// bytes hold the pattern.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/mainmenu.h"
#include "frame/textformat.h"
#include "frame/workingcopy.h"
#include "frame/values.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "tests/textedit/throughmenus.h"
#include "text/texttables.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::showsdialog;
using qvtest::showstext;

struct TableRoad {
    const char* what;
    int kind;
    const char* entry;   // the text menu's keys to the table
    int id;              // a text in the middle of the table
};
const TableRoad roads[] = {
    {"menu texts", menutexts, "key Down 2\nkey Z\n", 25},
    {"speech texts", speechtexts, "key Z\n", 0x90},
};

class TypingThroughMenus : public qvtest::ThroughMenusTest {
protected:
    using ThroughMenusTest::run;
    // The table of road, the text id, Z; the keys given in the single-text
    // editor and the table.
    void run(const TableRoad& road, const std::string& intext, const std::string& intable) {
        run(std::string(road.entry) + "key Tab\ntype " + hexdigits(road.id, 3) + "\nkey Enter\nkey Z\n", intext,
            intable, road.what);
    }
};

using qvtest::pointee;

TEST_F(TypingThroughMenus, TypedTextIsPackedAndSaved) {
    for (const TableRoad& road : roads) {
        SCOPED_TRACE(road.what);
        configure(road.kind == speechtexts ? qvtest::speechformat : "");
        qvtest::TestImage img;
        qvtest::puttexttables(img);
        start(img);
        const TextKeys k = textkeys(road.kind);
        std::vector<std::string> texts = qvtest::tabletexts(road.kind);
        const std::string before = texts[size_t(road.id)];

        // "Hi" before the first byte, then a break after the text's first byte.
        run(road, "key Z\ntype Hi\nkey Right\nkey Enter\nkey Esc\n" + shot("edit.bmp") + "key Enter\n",
            shot("table.bmp") + "key Enter\n");
        const std::string typed = std::string("\x87\xA2", 2) + before.substr(0, 1) + "\x0D" + before.substr(1);
        EXPECT_TRUE(showstext(shotof("edit.bmp"), rightjustified(int(typed.size()), 4), 104, 104, g.paneltextcolour));
        const long total = qvtest::tabletotal(road.kind) + 3;
        EXPECT_TRUE(showstext(shotof("table.bmp"), rightjustified(int(total), 5), 64, 16, g.paneltextcolour));

        const std::vector<uint8_t> got = saved();
        ASSERT_EQ(got.size(), img.bytes.size());
        // The edited text where its pointer leads.
        const long at = pointee(got, k.addr + 2L * (road.id - k.first), k.start);
        EXPECT_EQ(std::string(got.begin() + at, got.begin() + at + long(typed.size())), typed);
        // Every later text three bytes further on, its pointer rewritten.
        for (int id = road.id + 1; id <= k.last; ++id) {
            const long p = k.addr + 2L * (id - k.first);
            ASSERT_EQ(pointee(got, p, k.start), pointee(img.bytes, p, k.start) + 3) << id;
        }
        // The unused tail past the new end keeps its pattern.
        const long end = k.start + total;
        for (long o = end; o <= k.end; ++o) ASSERT_EQ(got[size_t(o)], qvtest::patternbyte(uint32_t(o))) << o;
        // And the whole image is the fixture's packing of the edited table.
        texts[size_t(road.id)] = typed;
        qvtest::TestImage want = img;
        qvtest::puttexts(want, road.kind, texts);
        EXPECT_EQ(qvtest::diffs(got, want.bytes), "");
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
        EXPECT_EQ(g.editedflag, 0);
    }
}

TEST_F(TypingThroughMenus, AnExactlyFullTableRefusesOneByteMore) {
    for (const TableRoad& road : roads) {
        SCOPED_TRACE(road.what);
        const long total = qvtest::tabletotal(road.kind);
        configure(qvtest::spaceformat(road.kind, total));
        qvtest::TestImage img;
        qvtest::puttexttables(img);
        start(img);
        run(road,
            "key Z\ntype A\nkey Esc\nkey Enter\n" + shot("ask.bmp") + "key Z\n",
            shot("table.bmp") + "key Enter\n" + shot("refused.bmp") + "key Enter\n" + shot("still.bmp") +
                "key Esc\nkey Z\n");
        EXPECT_TRUE(showsdialog(shotof("ask.bmp"), " Total space  ", "exceeded - OK?", 92, 88));
        const std::string over = rightjustified(int(total + 1), 5), space = rightjustified(int(total), 5);
        for (const char* name : {"table.bmp", "still.bmp"}) {
            platform::GridData s = shotof(name);
            EXPECT_TRUE(showstext(s, over, 64, 16, g.warningcolour)) << name;
            EXPECT_TRUE(showstext(s, space, 112, 16, g.paneltextcolour)) << name;
        }
        EXPECT_TRUE(showsdialog(shotof("refused.bmp"), "  Designated  ", "space exceeded", 88, 88));
        EXPECT_EQ(qvtest::diffs(saved(), img.bytes), "");
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    }
}

}  // namespace
