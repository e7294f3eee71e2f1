// The check shared by the misc screens' end-to-end tests: the whole working
// copy compared with the test image and the runs a case expects written, and
// the two ways into a misc screen (from the misc menu, or from the edit menu
// through its Misc button).
#pragma once

#include <string>
#include <vector>

#include "frame/editmenu.h"
#include "misc/miscmenu.h"
#include "tests/fixtures/codesites.h"
#include "tests/fixtures/image.h"
#include "tests/harness.h"
#include "wiring.h"

namespace qvtest {

class CodeRunsTest : public ScreenTest {
protected:
    // The program wired, the screen's format file written and read, and img
    // made (from SetUp, after ScreenTest::SetUp).
    void setupimage(bool (*readformat)(const TempDir&), TestImage (*image)()) {
        qv::wirescreens();
        ASSERT_TRUE(readformat(dir));
        img = image();
    }

    TestImage with(const TestImage& base, const std::vector<CodeRun>& runs) const {
        TestImage t = base;
        for (const CodeRun& r : runs) puthex(t, r.offset, r.bytes);
        return t;
    }
    // The working copy is the image with exactly the runs written.
    std::string changed(const std::vector<CodeRun>& runs, const TestImage& base) const {
        return diffs(workingcopy(), with(base, runs).bytes);
    }
    std::string changed(const std::vector<CodeRun>& runs) const { return changed(runs, img); }

    // Misc -> the screen (entry: the misc menu's keys to it), the input
    // there, then out of both.
    void runfrommisc(const std::string& entry, const std::string& input, const TestImage& image) {
        loadimage(image);
        runscreen(entry + input + "key Esc\nkey Esc\n", [] { return qv::miscmenu(); });
    }
    // The edit menu -> Misc -> the screen (entry: the keys from the edit
    // menu to it), the input there, then Esc out of the screen, the misc
    // menu and the edit menu, which gives 0.
    void runfromedit(const std::string& entry, const std::string& input, const TestImage& image) {
        loadimage(image);
        EXPECT_EQ(runscreen(entry + input + "key Esc\nkey Esc\nkey Esc\n", [] { return qv::editmenu(); }), 0);
    }

    TestImage img;
};

}  // namespace qvtest
