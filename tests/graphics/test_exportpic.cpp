// Export driven headless through its kind dialog and the file selector: the
// files it writes byte for byte, the working copy refused by any spelling of
// its path, and failed writes that leave an existing file as it was.
#include <filesystem>
#include <string>
#include <vector>

#include "frame/romfile.h"
#include "frame/values.h"
#include "graphics/exportpic.h"
#include "graphics/picturefiles.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/writefail.h"
#include "tests/harness.h"

namespace {

using namespace qv;

// Sixteen values per tile, one byte in each int. The odd step of 73 keeps the values distinct for
// up to 256 entries: the first are 19, 92, 165 and 238, then 311 wraps to 55.
std::vector<int> varied(int n) {
    std::vector<int> v(size_t(16 * n));
    for (size_t i = 0; i < v.size(); ++i) v[i] = int((i * 73 + 19) % 256);
    return v;
}

// The kind dialog's rows: 1 Raw data, 2 Bitmap, 3 LF text.
std::string kind(int row) { return row ? "key Down " + std::to_string(row) + "\nkey Z\n" : "key Z\n"; }
// Input for a name that is still free: no question follows, so an extra Z here would stay in the
// queue and fail the check in run().
std::string newname(const std::string& name) { return "key X\ntype " + name + "\nkey Enter\n"; }
// A name that exists already: the selector asks, and Yes.
std::string oldname(const std::string& name) { return newname(name) + "key Z\n"; }

// Starts a test with an empty out folder inside the fixture's own directory, so that a listing of
// it counts just what the exports wrote. run() drives one export and hands back its result: 0 for
// a file written, 1 for a cancel or a refusal.
class Export : public qvtest::ScreenTest {
protected:
    // Keeps its trailing slash: the tests build paths as out + name, and g.graphicsfile set to it
    // names a folder to start in, not a file.
    std::string out;
    void SetUp() override {
        ScreenTest::SetUp();
        out = dir.file("out/");
        std::filesystem::create_directory(out);
        g.graphicsfile = out;
    }
    int run(const std::vector<int>& pic, int rows, int cols, const std::string& input, const ColourMap& map) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        int result = exportgraph(pic, rows, cols, map);
        // The whole script has to be used up. A dialog that closes too early leaves keys in the
        // queue and fails here, even when the result is right.
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        return result;
    }
    int run(const std::vector<int>& pic, int rows, int cols, const std::string& input) {
        return run(pic, rows, cols, input, g.gamecolours);
    }
};

TEST_F(Export, EachKindWritesItsFile) {
    std::vector<int> pic = varied(6);
    struct Case {
        int row;
        const char* typed;
        const char* file;
    };
    // A typed name without an extension gets the one of its kind, while raw.bin keeps its own.
    const Case cases[] = {
        {1, "raw", "raw.dat"}, {2, "pic", "pic.bmp"}, {3, "text", "text.txt"}, {1, "raw.bin", "raw.bin"},
    };
    for (const Case& c : cases) {
        // A finished export leaves the written file's full name in g.graphicsfile, so the folder
        // is put back before the next case.
        g.graphicsfile = out;
        EXPECT_EQ(run(pic, 2, 3, kind(c.row) + newname(c.typed)), 0) << c.typed;
        EXPECT_EQ(g.graphicsfile, out + c.file);
        ASSERT_TRUE(platform::fileExists(out + c.file)) << c.file;
    }
    EXPECT_EQ(qvtest::readfile(out + "raw.dat"), rawpicturebytes(pic));
    EXPECT_EQ(qvtest::readfile(out + "raw.dat").size(), 96u);
    EXPECT_EQ(qvtest::readfile(out + "text.txt"), lftextbytes(pic, 2, 3));
    platform::GridData bmp;
    ASSERT_TRUE(platform::loadBmp(out + "pic.bmp", bmp));
    EXPECT_EQ(bmp.width, 8 * 3);
    EXPECT_EQ(bmp.height, 8 * 2);
    EXPECT_EQ(bmp.pixels, exportpixels(pic, 2, 3, g.gamecolours).pixels);
    EXPECT_EQ(platform::listDirectory(out).size(), 4u) << "no temporary file is left behind";
}

TEST_F(Export, TheBitmapHasEveryPixelInItsColour) {
    // Tile 0 has shade (x + y) % 4 at (x, y); tile 1 is all shade 0.
    std::vector<int> pic(32, 0);
    // A pixel row is two bytes, the low plane at 2y and the high plane at 2y + 1, with x = 0 in
    // bit 7. At (1, 2) the shade is 3, so bit 6 is set in both pic[4] and pic[5].
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            int s = (x + y) % 4;
            pic[size_t(2 * y)] |= (s & 1) << (7 - x);
            pic[size_t(2 * y + 1)] |= (s >> 1) << (7 - x);
        }
    for (const ColourMap& map : {g.gamecolours, g.spritecolours}) {
        platform::GridData px = exportpixels(pic, 1, 2, map);
        ASSERT_EQ(px.width, 16);
        ASSERT_EQ(px.height, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                int s = x < 8 ? (x + y) % 4 : 0;
                int entry = map[size_t(s)];
                platform::Colour want = palettecolour(entry == g.transparentcolour ? g.spritebgcolour : entry);
                ASSERT_EQ(px.at(x, y), want) << x << " " << y;
            }
    }
}

TEST_F(Export, CancelAtAnyStepWritesNothing) {
    // kind(0) is Z on the Cancel row, and the click lands on the same button. The last input types
    // a name and then backs out, which takes two Esc: one for the name, one for the selector.
    for (const std::string& input : {std::string("key Esc\n"), kind(0), std::string("close\n"), std::string("click 140 100\n"),
                                     kind(1) + "key Esc\n", kind(3) + "key X\ntype a\nkey Esc\nkey Esc\n"}) {
        g.graphicsfile = out;
        EXPECT_EQ(run(varied(1), 1, 1, input), 1) << input;
        EXPECT_EQ(g.graphicsfile, out) << input;
    }
    EXPECT_TRUE(platform::listDirectory(out).empty());
}

TEST_F(Export, TheKindDialogButtonsAndTheirClickRows) {
    // A click on a button, or in the 8 pixels below it, chooses it.
    struct Case {
        int y;
        const char* file;
    };
    // The labels stand 24 rows apart: 117 and 123 both give Raw data, 140 already gives Bitmap,
    // and 187 still gives LF text.
    const Case cases[] = {{117, "a.dat"}, {123, "b.dat"}, {140, "c.bmp"}, {187, "d.txt"}};
    for (const Case& c : cases) {
        g.graphicsfile = out;
        std::string typed(c.file, 1);
        EXPECT_EQ(run(varied(1), 1, 1, "click 100 " + std::to_string(c.y) + "\n" + newname(typed)), 0) << c.y;
        EXPECT_TRUE(platform::fileExists(out + c.file)) << c.file;
    }
    run(varied(1), 1, 1, "key Down\nshot " + dir.file("k.bmp") + "\nkey Esc\n");
    platform::GridData s = qvtest::readshot(dir.file("k.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, "   Cancel   ", 96, 96, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  Raw data  ", 96, 120, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "   Bitmap   ", 96, 144, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  LF text   ", 100, 168, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
}

TEST_F(Export, TheWorkingCopyIsRefusedByAnySpelling) {
    loadimage(qvtest::TestImage());
    // A link to the directory gives a path whose text differs from the working copy's, so
    // comparing strings would not be enough to refuse it.
    std::filesystem::create_directory_symlink(dir.path(), dir.file("alias"));
    const std::vector<uint8_t> before = workingcopy();
    for (const std::string& folder : {dir.path() + "./", dir.path() + "/", dir.file("alias/")}) {
        for (int row : {1, 2, 3}) {
            g.graphicsfile = folder;
            g.quitflag = 0;
            platform::clearInput();
            platform::clearConsoleLines();
            // A key after the choice stays unused: no notice waits for it.
            script(kind(row) + oldname("work.tmp") + "key Esc\n");
            EXPECT_EQ(exportgraph(varied(1), 1, 1, g.gamecolours), 1) << folder;
            EXPECT_EQ(platform::pendingInputs(), 1u) << folder;
            EXPECT_TRUE(platform::consoleLines().empty()) << folder;
            // A refused choice puts back the starting folder, so a later export does not begin at
            // the working copy's name.
            EXPECT_EQ(g.graphicsfile, folder) << folder;
            EXPECT_EQ(workingcopy(), before) << folder;
        }
    }
    EXPECT_TRUE(isworkingcopy(dir.path() + "./work.tmp"));
    EXPECT_FALSE(isworkingcopy(dir.file("other.tmp")));
}

TEST_F(Export, AFailedWriteGives1AndLeavesTheFileAsItWas) {
    std::vector<int> pic = varied(8);
    for (const char* name : {"old.dat", "old.bmp", "old.txt"}) qvtest::writefile(out + name, std::string("old"));
    const ExportKind kinds[3] = {ExportKind::Raw, ExportKind::Bitmap, ExportKind::LfText};
    const char* names[3] = {"old.dat", "old.bmp", "old.txt"};
    for (int k = 0; k < 3; ++k) {
        g.graphicsfile = out + names[k];
        // The limit holds for this one call. With 8 tiles the raw form alone is 128 bytes and
        // cannot fit in 40, so the write fails and the old three bytes must survive.
        int result = qvtest::withfilesizelimit(40, [&] { return writeexport(kinds[k], pic, 2, 4, g.gamecolours); });
        EXPECT_EQ(result, 1) << names[k];
        EXPECT_EQ(qvtest::readfile(out + names[k]), "old") << names[k];
        // A folder that is not there.
        g.graphicsfile = dir.file("gone/") + names[k];
        EXPECT_EQ(writeexport(kinds[k], pic, 2, 4, g.gamecolours), 1) << names[k];
    }
    EXPECT_EQ(platform::listDirectory(out).size(), 3u) << "no temporary file is left behind";
    // Through the dialog, an existing file replaced whole.
    g.graphicsfile = out;
    EXPECT_EQ(run(pic, 2, 4, kind(1) + oldname("old.dat")), 0);
    EXPECT_EQ(qvtest::readfile(out + "old.dat"), rawpicturebytes(pic));
}

}  // namespace
