// Boss fights checks its code once, at entry: a compared byte changed while
// the screen is open (by a check at one of its waits) does not stop the next
// edit from being written, and stays as it was changed. Each run is checked
// on the whole working copy.
#include <string>
#include <vector>

#include "frame/editmenu.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tests/fixtures/bossfights.h"
#include "tests/fixtures/codesites.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/waithook.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;

// Edit menu: Misc (column 1, row 4); misc menu: Boss fights (row 5).
const char* const bossentry = "key Down 5\nkey Right\nkey Z\nkey Down 5\nkey Z\n";

class BossOnce : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        ASSERT_TRUE(readbossfightsformat(dir));
    }
};

TEST_F(BossOnce, ACompareByteChangedWhileOpenDoesNotStopAnEdit) {
    const TestImage img = bossfightsimage();
    const struct {
        const char* what;
        long turned;   // the compared byte changed at the screen's first wait
        std::string input;
        std::vector<CodeRun> want;
    } cases[] = {
        {"a picture, its CP turned", 0x800, "key Z\nkey Down\nkey Z\n", {{0x801, "22"}}},
        {"the music of value 1, XOR A turned", 0x81C, "key Right\nkey Down 3\nkey Z\ntype A\nkey Enter\n",
         {{g.fightmusic + 1, "0A"}}},
        {"the value of type 2, its LD A turned", 0x81F, "key Right\nkey Down\nkey Z\ntype 1F\nkey Enter\n",
         {{0x820, "1F"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadimage(img);
        const int turnedto = img.at(c.turned) ^ 0x10;
        bool turned = false;
        int result;
        {
            WaitHook hook([&](size_t) {
                if (turned || !showstext(shown(), "Fight types", 160, 80, g.paneltextcolour)) return;
                writerombyte(int(c.turned), turnedto);
                turned = true;
            });
            result = runscreen(bossentry + c.input + "key Esc\nkey Esc\nkey Esc\n", [] { return editmenu(); });
        }
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(turned);
        TestImage want = img;
        want.put(c.turned, turnedto);
        for (const CodeRun& r : c.want) puthex(want, r.offset, r.bytes);
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
    }
}

}  // namespace
