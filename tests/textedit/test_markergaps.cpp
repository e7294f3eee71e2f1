// Item texts with a chest area reaching past 0x8000: a place at 0x8000 or
// above is refused, and the move goes on after the notice, so a place inside
// the area then still moves the item marker. Checked on the whole saved image.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/markers.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/textedit/handshot.h"
#include "tests/textedit/throughmenus.h"
#include "text/texttables.h"

namespace {

using namespace qv;
using qvtest::showstext;
using qvtest::TestImage;

// The text menu's keys to " Item texts  " (the cursor starts on Speech).
const char* const itemtexts = "key Right\nkey Z\n";

class MarkerGaps : public qvtest::ThroughMenusTest {};

TEST_F(MarkerGaps, AMoveRefusedAt0x8000AndAboveGoesOnToAPlaceInTheArea) {
    configure(std::string(qvtest::speechformat) + qvtest::markersformat + "cheststart=0x7F00\nchestend=0x80FF\n");
    TestImage img = qvtest::markersimage();
    img.put(qvtest::chestA + 1, 0x7F);   // item A at 7F00
    TestImage want = img;
    want.put(qvtest::chestA, 0x10);      // item A at 7F10: 10 7F
    for (const char* place : {"8000", "80FF"}) {
        SCOPED_TRACE(place);
        start(img);
        run(itemtexts, "key Right\nkey Z\nkey Tab\ntype " + std::string(place) + "\nkey Enter\nkey Z\n" +
                           shot("refused.bmp") + "key Z\n" + shot("moving.bmp") +
                           "key Tab\ntype 7F10\nkey Enter\nkey Z\n" + shot("placed.bmp") + "key Esc\n",
            "");
        EXPECT_EQ(qvtest::diffs(saved(), want.bytes), "");
        EXPECT_TRUE(qvtest::showsdialog(shotof("refused.bmp"), "Outside range ", "for text type ", 92, 92));
        platform::GridData s = shotof("moving.bmp");
        EXPECT_TRUE(showstext(s, " select new position", 0, 264, g.helplinetextcolour));
        EXPECT_TRUE(showstext(s, " Z:select  LMB:select", 0, 280, g.helplinetextcolour));
        EXPECT_TRUE(qvtest::showshandin(s, 96, 56));
        // Placed, the move has ended: the page shows item A's marker at 7F10.
        s = shotof("placed.bmp");
        EXPECT_TRUE(showstext(s, hexdigits(0x7F10, 5), 24, 56, g.indextextcolour));
        EXPECT_TRUE(showstext(s, "item A", 192, 56, g.fieldtextcolour));
        EXPECT_TRUE(showstext(s, " select byte", 0, 264, g.helplinetextcolour));
    }
}

}  // namespace
