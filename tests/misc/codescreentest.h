// The set-up shared by the code-site screens' end-to-end tests (Story config,
// Fight tweaks): the program wired, the code-site image, a run through the
// misc menu to the screen, and the whole working copy compared with the image
// and the runs a case expects written.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/codesites.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/misc/coderunstest.h"
#include "wiring.h"

namespace qvtest {

class CodeScreenTest : public CodeRunsTest {
protected:
    // entry: the misc menu's keys to the screen.
    explicit CodeScreenTest(std::string entry) : entry(std::move(entry)) {}
    void SetUp() override {
        ScreenTest::SetUp();
        setupimage(readcodesiteformat, codesiteimage);
    }
    // Misc -> the screen, the input there, then out of both.
    void run(const std::string& input, const TestImage& image) { runfrommisc(entry, input, image); }
    void run(const std::string& input) { run(input, img); }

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
