// The byte editor end to end: from the main menu through " Edit ROM ",
// "   Text   " and the menu texts into the single-text editor's Bytes; back
// out saving the text and the table, then " Save ROM " to a new file, checked
// whole against the fixture's packing of the edited table on an image whose
// other bytes hold the pattern.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/mainmenu.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "tests/textedit/throughmenus.h"
#include "text/texttables.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::showstext;

class TextBytesThroughMenus : public qvtest::ThroughMenusTest {
protected:
    void SetUp() override {
        ThroughMenusTest::SetUp();
        configure("");
    }
    using ThroughMenusTest::run;
    // Menu texts, Z on the first text; the keys given in the single-text
    // editor and the table.
    void run(const std::string& intext, const std::string& intable) {
        run("key Down 2\nkey Z\n"   // Menu texts
            "key Z\n",              // the first text
            intext, intable);
    }
};

using qvtest::pointee;

// Bytes, X on the first byte, Exit, Save, Enter: the first text, which was
// only its closing 00, becomes 80 00, every later menu pointer moves on by
// one and nothing else changes.
TEST_F(TextBytesThroughMenus, InsertedByteIsPackedAndSaved) {
    const TextKeys k = textkeys(menutexts);
    std::vector<std::string> texts = qvtest::tabletexts(menutexts);
    texts[size_t(k.first)] = std::string(1, '\0');
    qvtest::TestImage img;
    qvtest::puttexttables(img);
    qvtest::puttexts(img, menutexts, texts);
    start(img);

    run("key Down 2\nkey Z\n"                         // Bytes
        "key X\n" + shot("bytes.bmp") + "key Esc\n"   // insert 0x80, Exit
        "key Enter\n",                                // Save the text
        "key Enter\n");                               // and the table
    platform::GridData s = shotof("bytes.bmp");
    EXPECT_TRUE(showstext(s, "80", 16, 92, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "00", 40, 92, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "   2", 88, 24, g.paneltextcolour));

    const std::vector<uint8_t> got = saved();
    ASSERT_EQ(got.size(), img.bytes.size());
    const long first = pointee(got, k.addr, k.start);
    EXPECT_EQ(first, pointee(img.bytes, k.addr, k.start));
    EXPECT_EQ(got[size_t(first)], 0x80);
    EXPECT_EQ(got[size_t(first + 1)], 0x00);
    for (int id = k.first + 1; id <= k.last; ++id) {
        const long p = k.addr + 2L * (id - k.first);
        ASSERT_EQ(pointee(got, p, k.start), pointee(img.bytes, p, k.start) + 1) << id;
    }
    texts[size_t(k.first)] = std::string("\x80\x00", 2);
    qvtest::TestImage want = img;
    qvtest::puttexts(want, menutexts, texts);
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace
