// The set-up shared by the code-site screens' end-to-end tests (Story config,
// Fight tweaks): the program wired, the code-site image, a run through the
// misc menu to the screen, and the whole working copy compared with the image
// and the runs a case expects written.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "misc/miscmenu.h"
#include "tests/fixtures/codesites.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace qvtest {

class CodeScreenTest : public ScreenTest {
protected:
    // entry: the misc menu's keys to the screen.
    explicit CodeScreenTest(std::string entry) : entry(std::move(entry)) {}
    void SetUp() override {
        ScreenTest::SetUp();
        qv::wirescreens();
        ASSERT_TRUE(readcodesiteformat(dir));
        img = codesiteimage();
    }
    // Misc -> the screen, the input there, then out of both.
    void run(const std::string& input, const TestImage& image) {
        loadimage(image);
        runscreen(entry + input + "key Esc\nkey Esc\n", [] { return qv::miscmenu(); });
    }
    void run(const std::string& input) { run(input, img); }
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

    TestImage img;

private:
    std::string entry;
};

// The keys to item 7p + r of a screen of seven rows a page: page p, row r.
inline std::string at(int item) {
    std::string s;
    if (item / 7) s += "key C " + std::to_string(item / 7) + "\n";
    if (item % 7) s += "key Down " + std::to_string(item % 7) + "\n";
    return s;
}

}  // namespace qvtest
