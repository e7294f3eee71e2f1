// Closing the window in the ability list: with unsaved changes it leaves at
// once, without the "Abandon edits " question and without writing. Esc after
// the same change asks, which shows the watch below can see the question.
#include <string>

#include "frame/values.h"
#include "tables/mutationabilities.h"
#include "tests/fixtures/mutation.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/waithook.h"
#include "tests/harness.h"

namespace {

using namespace qv;

class MutationAbilitiesClose : public qvtest::MutationScreenTest {};

bool asking(const platform::GridData& s) {
    return qvtest::showsdialog(s, "Abandon edits ", "   to list?   ", 92, 88);
}

TEST_F(MutationAbilitiesClose, ClosingWithChangesNeverAsksAndWritesNothing) {
    struct Run {
        const char* what;
        const char* keys;
        bool asks;
    };
    const Run runs[] = {
        {"uses entered, then closed", "key Right\nkey Z\ntype 9\nkey Enter\nclose\n", false},
        {"auto, then closed", "key X\nclose\n", false},
        {"closed while entering uses", "key Right\nkey Z\ntype 9\nclose\n", false},
        {"ability chosen, then closed", "key Z\nkey Tab\ntype 2A\nkey Enter\nkey Z\nclose\n", false},
        {"uses entered, then Esc and Yes", "key Right\nkey Z\ntype 9\nkey Enter\nkey Esc\nkey Z\n", true},
    };
    for (const Run& r : runs) {
        loadimage(img);
        bool asked = false;
        int result;
        {
            qvtest::WaitHook hook([&](size_t) { asked = asked || asking(qvtest::shown()); });
            result = runscreen(r.keys, [] { return editmutationabilities(); });
        }
        // What the display holds when the editor has returned: a question drawn
        // after the close, which no wait would see, would still be there.
        asked = asked || asking(qvtest::shown());
        EXPECT_EQ(result, 1) << r.what;
        EXPECT_EQ(asked, r.asks) << r.what;
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "") << r.what;
        EXPECT_EQ(g.editedflag, 0) << r.what;
    }
}

}  // namespace
