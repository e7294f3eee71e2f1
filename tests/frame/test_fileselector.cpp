// The file selector: listing, the ".gb" filter, how names are shortened,
// choosing, the checks before it returns, New File and New directory.
#include <sys/stat.h>
#include <unistd.h>

#include "frame/fileselector.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace qv {
void PrintTo(const ShortName& n, std::ostream* os) {
    *os << (n.dotsfirst ? "[...]" : "") << '"' << n.text << '"' << (n.dotslast ? "[...]" : "");
}
}  // namespace qv

namespace {

using namespace qv;
using qvtest::ScreenTest;
using qvtest::showsglyph;
using qvtest::showstext;

TEST(FileSelectorNames, FoldersAndParents) {
    struct Case {
        const char *path, *directory, *parent;
    };
    const Case cases[] = {
        {"/games/roms/legend.gb", "/games/roms/", "/games/"},
        {"/games/roms/", "/games/roms/", "/games/"},
        {"/games/", "/games/", "/"},
        {"/", "/", ""},                                    // from a root: the drives
        {"C:\\games\\roms\\legend.gb", "C:\\games\\roms\\", "C:\\games\\"},
        {"/games\\roms/x", "/games\\roms/", "/games\\"},    // both separators count
        {"legend.gb", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(selectordirectory(c.path), c.directory) << c.path;
        EXPECT_EQ(selectorparent(c.path), c.parent) << c.path;
    }
}

TEST(FileSelectorNames, RowsShortenLongNames) {
    struct Case {
        const char* entry;
        ShortName dirrow, filerow;
    };
    const Case cases[] = {
        {"sub/", {"sub"}, {"sub/"}},
        {"abcdefghijkl/", {"abcdefghijkl"}, {"abcdefghijkl/"}},                          // 13: whole
        {"abcdefghijklm/", {"abcdefghijklm"}, {"cdefghijklm/", true, false}},
        {"abcdefghijklmn/", {"abcdefghijkl", false, true}, {"defghijklmn/", true, false}},
        {"abcdefghijklmnopqrst/", {"abcdefghijkl", false, true}, {"jklmnopqrst/", true, false}},
        {"/", {"/"}, {"/"}},
        // A byte 0xC2 is a byte of the name (it starts many UTF-8 characters), never the glyph.
        {"\xC2\xB0" "C/", {"\xC2\xB0" "C"}, {"\xC2\xB0" "C/"}},
        {"a\xC2\xA9" "bcdefghijklm/", {"a\xC2\xA9" "bcdefghij", false, true}, {"cdefghijklm/", true, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortdirname(c.entry), c.dirrow) << c.entry;
        EXPECT_EQ(shortfilename(c.entry), c.filerow) << c.entry;
    }
    // A file keeps its extension in sight.
    EXPECT_EQ(shortfilename("legend_of_the_tower.gb"), (ShortName{"the_tower.gb", true, false}));
    EXPECT_EQ(shortfilename("thirteen_c.gb"), (ShortName{"thirteen_c.gb"}));
}

class FileSelector : public ScreenTest {
protected:
    std::string folder;
    void SetUp() override {
        ScreenTest::SetUp();
        folder = dir.file("pick/");
        ::mkdir(folder.c_str(), 0755);
    }
    void image(const std::string& name, size_t size = 0x20000) { qvtest::TestImage(size).save(folder + name); }
    void subfolder(const std::string& name) { ::mkdir((folder + name).c_str(), 0755); }
    // Runs the selector on queued input; the path comes back through path.
    int pick(std::string& path, int save, int othertype, const std::string& input, const std::string& ext = ".gb") {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        return fileselector(path, save, othertype, ext);
    }
    std::string shot(const std::string& name) const { return dir.file(name); }
};

TEST_F(FileSelector, ListsFoldersAndFilesWithTheirSizeColours) {
    subfolder("sub");
    image("a.gb");
    image("b.gb", 10);
    std::string path = folder + "a.gb";
    EXPECT_EQ(pick(path, 0, 0, "close\n"), 1);
    EXPECT_EQ(path, "");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showstext(s, folder.substr(0, 32), 16, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "sub", 24, 88, g.listtextcolour));
    EXPECT_TRUE(showstext(s, "a.gb", 160, 88, g.validtextcolour));
    EXPECT_TRUE(showstext(s, "b.gb", 160, 104, g.invalidtextcolour));
    // The folder column is highlighted first: its entry's full name above the lists.
    EXPECT_TRUE(showstext(s, "sub/", 16, 32, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "    Up    ", 16, 52, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " backspace:up  esc:cancel  C:filter", 0, 280, g.helplinetextcolour));

    // Any other file: one colour; save mode adds New File and X.
    path = folder;
    EXPECT_EQ(pick(path, 1, 1, "close\n", ".bmp"), 1);
    s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "a.gb", 160, 88, g.listtextcolour));
    EXPECT_TRUE(showstext(s, "b.gb", 160, 104, g.listtextcolour));
    EXPECT_TRUE(showstext(s, " New File ", 192, 52, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " backspace:up  esc:cancel  X:new", 0, 280, g.helplinetextcolour));
}

TEST_F(FileSelector, APathWithoutSeparatorListsTheDrives) {
    for (int save : {0, 1}) {
        std::string path = "legend.gb";
        EXPECT_EQ(pick(path, save, 0, "close\n"), 1);
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(showstext(s, "/", 24, 88, g.listtextcolour));
        EXPECT_TRUE(showstext(s, "    Up    ", 16, 52, g.disabledtextcolour));
        EXPECT_EQ(s.at(17, 49), colour(g.disabledcolour));
        if (save) {
            EXPECT_TRUE(showstext(s, " New File ", 192, 52, g.disabledtextcolour));
        }
        // The file column is empty.
        for (int y = 80; y <= 247; ++y)
            for (int x = 152; x <= 271; ++x) ASSERT_EQ(s.at(x, y), colour(g.listcolour)) << x << "," << y;
    }
    // A drive is chosen like a folder; Up from it goes back to the drives.
    std::string path;
    EXPECT_EQ(pick(path, 0, 1, "key Z\nclose\n"), 1);
    EXPECT_TRUE(showstext(qvtest::shown(), "/", 16, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(qvtest::shown(), "    Up    ", 16, 52, g.buttontextcolour));
}

TEST_F(FileSelector, TheFilterShowsOnlyLowerCaseGbFiles) {
    g.gbfilter = 1;
    subfolder("sub");
    image("A.GB");
    image("c.bin");
    image("d.gb");
    std::string path = folder;
    EXPECT_EQ(pick(path, 0, 0, "close\n"), 1);
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "sub", 24, 88, g.listtextcolour)) << "folders are always listed";
    EXPECT_TRUE(showstext(s, "d.gb", 160, 88, g.validtextcolour));
    EXPECT_FALSE(showstext(s, "A.GB", 160, 88, g.validtextcolour));
    EXPECT_EQ(s.at(160, 104), colour(g.listcolour)) << "one file only";

    // C switches it off (in every mode) and lists again.
    for (int save : {0, 1}) {
        path = folder;
        EXPECT_EQ(pick(path, save, 0, "key C\nclose\n"), 1);
        s = qvtest::shown();
        EXPECT_TRUE(showstext(s, "A.GB", 160, 88, g.validtextcolour)) << save;
        EXPECT_TRUE(showstext(s, "c.bin", 160, 104, g.validtextcolour)) << save;
        EXPECT_TRUE(showstext(s, "d.gb", 160, 120, g.validtextcolour)) << save;
    }
    // Other files start unfiltered.
    path = folder;
    EXPECT_EQ(pick(path, 0, 1, "close\n"), 1);
    EXPECT_TRUE(showstext(qvtest::shown(), "A.GB", 160, 88, g.listtextcolour));
}

TEST_F(FileSelector, LongNamesAreShortenedOnScreen) {
    subfolder("abcdefghijklmnopqrst");   // 20 characters
    image("a_long_file_name.gb");
    std::string path = folder;
    EXPECT_EQ(pick(path, 0, 0, "close\n"), 1);
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "abcdefghijkl", 24, 88, g.listtextcolour));
    EXPECT_TRUE(showsglyph(s, g.dotsglyph, 24 + 8 * 12, 88, g.listtextcolour));
    EXPECT_TRUE(showsglyph(s, g.dotsglyph, 160, 88, g.validtextcolour));
    EXPECT_TRUE(showstext(s, "file_name.gb", 168, 88, g.validtextcolour));

    // A highlighted name longer than 32 characters: 31 of them and the glyph.
    std::string longname = "0123456789012345678901234567890123456789.gb";
    std::string only = dir.file("only/");
    ::mkdir(only.c_str(), 0755);
    qvtest::TestImage().save(only + longname);
    path = only;
    EXPECT_EQ(pick(path, 0, 0, "close\n"), 1);
    s = qvtest::shown();
    EXPECT_TRUE(showstext(s, longname.substr(0, 31), 16, 32, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(s, g.dotsglyph, 264, 32, g.paneltextcolour));
}

TEST_F(FileSelector, ChoosingInLoadMode) {
    subfolder("sub");
    qvtest::TestImage().save(folder + "sub/inner.gb");
    image("good.gb");
    image("short.gb", 16);
    ASSERT_EQ(::symlink((folder + "gone.gb").c_str(), (folder + "broken.gb").c_str()), 0);   // opens for nobody
    struct Case {
        const char* input;
        int result;
        std::string chosen;   // below the folder
    };
    const Case cases[] = {
        {"key Right\nkey Down\nkey Z\n", 0, "good.gb"},
        {"key Right\nkey Down\nkey Enter\n", 0, "good.gb"},
        {"key Z\nkey Z\n", 0, "sub/inner.gb"},                          // into the folder; its only file
        {"key Z\nkey Backspace\nkey Right\nkey Down\nkey Z\n", 0, "good.gb"},
        {"key Right\nkey Down\nkey Down\nkey Z\nkey Z\n", 0, "short.gb"},   // "Load anyway?" Yes
        {"key Right\nkey Down\nkey Down\nkey Z\nkey Right\nkey Z\nkey Esc\n", 1, ""},   // No: back, then Esc
        {"key Right\nkey Down\nkey Left\nkey Z\nkey Right\nkey Z\n", 0, "good.gb"},   // the row stays
        {"key Right\nkey Down\nkey Down\nkey Down\nkey Z\nkey Esc\n", 1, ""},      // an empty row: nothing
        {"key X\nkey D\nkey Right\nkey Down\nkey Z\n", 0, "good.gb"},               // no New File here
        {"key Esc\n", 1, ""},
        {"close\n", 1, ""},
    };
    for (const Case& c : cases) {
        std::string path = folder + "good.gb";
        EXPECT_EQ(pick(path, 0, 0, c.input), c.result) << c.input;
        EXPECT_EQ(path, c.chosen.empty() ? "" : folder + c.chosen) << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
    }
    EXPECT_FALSE(platform::fileExists(folder + "sub/x"));
}

TEST_F(FileSelector, AFileThatCannotBeOpenedGivesANotice) {
    image("good.gb");
    ASSERT_EQ(::symlink((folder + "gone.gb").c_str(), (folder + "broken.gb").c_str()), 0);
    std::string path = folder;
    EXPECT_EQ(pick(path, 0, 0, "key Z\nshot " + shot("n.bmp") + "\nkey Z\nkey Down\nkey Z\n"), 0);
    EXPECT_EQ(path, folder + "good.gb") << "back to the list after OK";
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot("n.bmp")), "  Unable to   ", "  open file   ", 92, 92));
}

TEST_F(FileSelector, AWrongSizeAsksBeforeLoading) {
    image("short.gb", 16);
    std::string path = folder;
    EXPECT_EQ(pick(path, 0, 0, "key Z\nshot " + shot("q.bmp") + "\nkey Z\n"), 0);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot("q.bmp")), "Bad file size ", " Load anyway? ", 92, 88));
    // Any other file has no size to keep.
    path = folder;
    EXPECT_EQ(pick(path, 0, 1, "key Z\n"), 0);
    EXPECT_EQ(path, folder + "short.gb");
}

TEST_F(FileSelector, ClickAreas) {
    subfolder("sub");
    qvtest::TestImage().save(folder + "sub/inner.gb");
    image("a.gb");
    image("b.gb");
    struct Case {
        const char* input;
        int result;
        std::string chosen;
    };
    const Case cases[] = {
        {"click 156 84\n", 0, "a.gb"},            // y 84: row 0
        {"click 267 100\n", 0, "b.gb"},           // row 1
        {"click 200 244\nkey Esc\n", 1, ""},      // below the last row
        {"click 155 90\nkey Esc\n", 1, ""},       // left of the file rows
        {"click 268 90\nkey Esc\n", 1, ""},
        {"click 20 84\nkey Z\n", 0, "sub/inner.gb"},
        {"click 131 243\nkey Esc\n", 1, ""},      // row 9 of the folders: no entry there
        {"click 104 48\n", 1, ""},                // Cancel
        {"click 183 63\n", 1, ""},
        {"click 184 55\nkey Right\nkey Z\n", 0, "a.gb"},   // between the buttons
        {"click 96 50\nkey Right\nkey Z\n", 0, "a.gb"},
        {"click 16 48\nclick 20 84\nkey Right\nkey Z\n", 0, "a.gb"},   // Up, then back into the folder
        {"click 200 50\nkey Right\nkey Z\n", 0, "a.gb"},   // New File does nothing in load mode
        {"click 100 100\nkey Right\nkey Z\n", 0, "a.gb"},  // folder row 1 holds no entry
    };
    for (const Case& c : cases) {
        std::string path = folder;
        EXPECT_EQ(pick(path, 0, 0, c.input), c.result) << c.input;
        EXPECT_EQ(path, c.chosen.empty() ? "" : folder + c.chosen) << c.input;
    }
}

TEST_F(FileSelector, ScrollingAColumn) {
    std::string many = dir.file("many/");
    ::mkdir(many.c_str(), 0755);
    char name[16];
    for (int i = 0; i < 25; ++i) {
        std::snprintf(name, sizeof name, "f%02d.bin", i);
        qvtest::writefile(many + name, "x");
    }
    struct Case {
        int downs, ups;
        const char* chosen;
        bool downbar, upbar;
    };
    const Case cases[] = {
        {9, 0, "f09.bin", true, false},
        {10, 0, "f10.bin", true, true},
        {23, 0, "f23.bin", true, true},   // offset 14
        {24, 0, "f24.bin", false, true},  // offset 15: the last entry in the last row
        {30, 0, "f24.bin", false, true},  // further Downs do nothing
        {24, 9, "f15.bin", false, true},  // Up to row 0
        {24, 12, "f12.bin", true, true},  // Up at row 0 scrolls up
    };
    for (const Case& c : cases) {
        std::string path = many;
        std::string input = "key Down " + std::to_string(c.downs) + "\n";
        if (c.ups) input += "key Up " + std::to_string(c.ups) + "\n";
        input += "key Z\n";
        EXPECT_EQ(pick(path, 0, 1, input), 0) << c.downs << " " << c.ups;
        EXPECT_EQ(path, many + c.chosen) << c.downs << " " << c.ups;
        platform::GridData s = qvtest::shown();
        EXPECT_EQ(s.at(153, 250) == colour(g.scrollcolour), c.downbar) << c.downs << " " << c.ups;
        EXPECT_EQ(s.at(153, 74) == colour(g.scrollcolour), c.upbar) << c.downs << " " << c.ups;
    }
    // The scroll bars by click: down twice, up once, then row 0.
    std::string path = many;
    EXPECT_EQ(pick(path, 0, 1, "click 160 250\nclick 271 255\nclick 152 72\nkey Z\n"), 0);
    EXPECT_EQ(path, many + "f01.bin");
    // The folder column's bar area on an empty folder column does nothing.
    path = many;
    EXPECT_EQ(pick(path, 0, 1, "click 20 250\nkey Z\n"), 0);
    EXPECT_EQ(path, many + "f00.bin");
}

TEST_F(FileSelector, ChoosingAnExistingFileToWriteAlwaysAsks) {
    image("good.gb");
    std::string path = folder;
    EXPECT_EQ(pick(path, 1, 0, "key Z\nshot " + shot("q.bmp") + "\nkey Z\n"), 0);
    EXPECT_EQ(path, folder + "good.gb");
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot("q.bmp")), "  Overwrite   ", "existing file?", 92, 88));
    path = folder;
    EXPECT_EQ(pick(path, 1, 0, "key Z\nkey Right\nkey Z\nkey Esc\n"), 1);
    EXPECT_EQ(qvtest::readbytes(folder + "good.gb"), qvtest::TestImage().bytes) << "the check leaves it whole";
}

TEST_F(FileSelector, NewFileNames) {
    image("good.gb");
    struct Case {
        int appendgb, othertype;
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {
        {1, 0, "game", "game.gb"},
        {1, 0, "game.bin", "game.bin"},     // a dot anywhere: as typed
        {1, 0, "v1.2save", "v1.2save"},
        {0, 0, "game", "game"},
        {1, 1, "pic", "pic.bmp"},           // other files get the caller's extension
        {0, 1, "pic", "pic.bmp"},
        {0, 1, "pic.png", "pic.png"},
        {0, 0, "a/b:c*d?e\"f<g>h|i\\j", "abcdefghij"},   // characters no file name may hold
        {0, 0, "my save", "my save"},
        {0, 0, "a_name_longer_than_the_entry_box_can_show.gb", "a_name_longer_than_the_entry_box_can_show.gb"},
    };
    for (const Case& c : cases) {
        g.appendgb = c.appendgb;
        std::string path = folder;
        EXPECT_EQ(pick(path, 1, c.othertype, std::string("key X\ntype ") + c.typed + "\nkey Enter\n", ".bmp"), 0)
            << c.typed;
        EXPECT_EQ(path, folder + c.chosen) << c.typed;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.typed << ": no question for a new name";
        EXPECT_FALSE(platform::fileExists(path)) << "the check leaves no file behind";
    }
}

TEST_F(FileSelector, TheNameEntry) {
    image("good.gb");
    struct Case {
        const char* input;
        int result;
        const char* chosen;
    };
    const Case cases[] = {
        {"key X\ntype abcx\nkey Backspace\nkey Backspace\ntype d\nkey Enter\n", 0, "abd"},
        {"key X\ntype abc\nclick 100 100\nkey Enter\n", 0, "abc"},    // clicks do nothing
        {"key X\nkey Enter\nkey Esc\n", 1, ""},                      // an empty name: back to the list
        {"key X\ntype abc\nkey Esc\nkey Esc\n", 1, ""},              // Esc abandons the name
        {"click 192 48\ntype new\nkey Enter\n", 0, "new"},           // the button
        {"click 271 63\ntype new\nkey Enter\n", 0, "new"},
        {"key X\ntype good.gb\nkey Enter\nkey Z\n", 0, "good.gb"},   // exists: asks, Yes
        {"key X\ntype good.gb\nkey Enter\nkey Right\nkey Z\nkey Esc\n", 1, ""},
        {"key X\ntype abc\nclose\n", 1, ""},
    };
    for (const Case& c : cases) {
        std::string path = folder;
        EXPECT_EQ(pick(path, 1, 0, c.input), c.result) << c.input;
        EXPECT_EQ(path, *c.chosen ? folder + c.chosen : "") << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
    }
    // While the name is typed, the entry box and its help lines are shown.
    std::string path = folder;
    EXPECT_EQ(pick(path, 1, 0, "key X\ntype ab\nshot " + shot("e.bmp") + "\nkey Esc\nkey Esc\n"), 1);
    platform::GridData s = qvtest::readshot(shot("e.bmp"));
    EXPECT_TRUE(showstext(s, "ab", 24, 32, g.entrytextcolour));
    EXPECT_TRUE(showstext(s, " type a filename", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " enter:done  esc:cancel", 0, 280, g.helplinetextcolour));
}

TEST_F(FileSelector, NewDirectory) {
    subfolder("sub");
    std::string path = folder;
    // The new folder is made and listed (before "sub"); into it, and a new file there.
    EXPECT_EQ(pick(path, 1, 0, "key D\ntype maps\nkey Enter\nkey Z\nkey X\ntype in.gb\nkey Enter\n"), 0);
    EXPECT_TRUE(platform::isDirectory(folder + "maps"));
    EXPECT_EQ(path, folder + "maps/in.gb");
    // An empty name makes nothing; D in load mode does nothing.
    path = folder;
    EXPECT_EQ(pick(path, 1, 0, "key D\nkey Enter\nkey Esc\n"), 1);
    path = folder;
    EXPECT_EQ(pick(path, 0, 0, "key D\ntype qq\nkey Enter\nkey Esc\n"), 1);
    EXPECT_FALSE(platform::fileExists(folder + "qq"));
}

TEST_F(FileSelector, ANewFileInAFolderThatCannotTakeItGivesANotice) {
    // The folder listed has gone (here: it is a file now), so no file can be made in it.
    std::string gone = dir.file("gone/");
    ::mkdir(gone.c_str(), 0755);
    std::string path = gone + "old.gb";
    ::rmdir(gone.c_str());
    qvtest::writefile(dir.file("gone"), "a file");
    EXPECT_EQ(pick(path, 1, 0, "key X\ntype new.gb\nkey Enter\nshot " + shot("n.bmp") + "\nkey Z\nkey Esc\n"), 1);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot("n.bmp")), "  Unable to   ", "  open file   ", 92, 92));
    EXPECT_EQ(qvtest::readfile(dir.file("gone")), "a file");
}

TEST_F(FileSelector, PipesAndDevicesAreNeitherReadNorWritten) {
    // Listed as files that cannot be read; refused with the notice when chosen
    // to read or to write (no Overwrite question), typed as a new name too; a
    // link to an image works as the image does.
    ASSERT_EQ(::mkfifo((folder + "pipe").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", (folder + "zero").c_str()), 0);
    qvtest::TestImage().save(dir.file("real.gb"));
    ASSERT_EQ(::symlink(dir.file("real.gb").c_str(), (folder + "tolink.gb").c_str()), 0);
    struct Case {
        int save;
        const char* input;   // ends where the notice shows
        int result;
        const char* chosen;
    };
    const Case cases[] = {
        {0, "key Z\n", 1, ""},                                        // pipe
        {0, "key Down 2\nkey Z\n", 1, ""},                            // zero
        {1, "key Z\n", 1, ""},
        {1, "key Down 2\nkey Z\n", 1, ""},
        {1, "key X\ntype pipe\nkey Enter\n", 1, ""},
        {1, "key X\ntype zero\nkey Enter\n", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.save) + ": " + c.input);
        std::string path = folder;
        const std::string notice = shot("n.bmp");
        std::remove(notice.c_str());
        EXPECT_EQ(pick(path, c.save, 0, std::string(c.input) + "shot " + notice + "\nkey Enter\nkey Esc\n"), c.result);
        EXPECT_EQ(path, c.chosen);
        EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(notice), "  Unable to   ", "  open file   ", 92, 92));
        EXPECT_EQ(platform::pendingInputs(), 0u);
    }
    std::string path = folder;
    EXPECT_EQ(pick(path, 0, 0, "close\n"), 1);
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "pipe", 160, 88, g.invalidtextcolour));
    EXPECT_TRUE(showstext(s, "tolink.gb", 160, 104, g.validtextcolour));
    EXPECT_TRUE(showstext(s, "zero", 160, 120, g.invalidtextcolour));
    for (int save : {0, 1}) {
        path = folder;
        EXPECT_EQ(pick(path, save, 0, "key Down\nkey Z\nkey Z\n"), 0) << save;   // save: Overwrite? Yes
        EXPECT_EQ(path, folder + "tolink.gb") << save;
    }
    struct stat st;
    ASSERT_EQ(::lstat((folder + "pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(qvtest::readbytes(dir.file("real.gb")), qvtest::TestImage().bytes);
}

TEST_F(FileSelector, NamesWithHighBytesShowTheCheckerNotTheEllipsis) {
    // "°C.gb" and "©....gb" hold the byte 0xC2; only a shortened row has the glyph.
    image("\xC2\xB0" "C.gb");
    image("\xC2\xA9" "12345678901.gb");   // 16 bytes: shortened, the 0xC2 cut away
    image("long_name_\xC2\xA9" "9.gb");   // 16 bytes: the 0xC2 among the cells shown
    subfolder("\xC2\xB0" "dir");
    std::string path = folder;
    EXPECT_EQ(pick(path, 0, 1, "close\n"), 1);
    platform::GridData s = qvtest::shown();
    const int list = g.listtextcolour;
    // The folder: two checkers, then "dir".
    EXPECT_TRUE(showsglyph(s, g.checkerglyph, 24, 88, list));
    EXPECT_TRUE(showsglyph(s, g.checkerglyph, 32, 88, list));
    EXPECT_TRUE(showstext(s, "dir", 40, 88, list));
    // The files, sorted by their bytes: "long_name_..." (0x6C) first, then the two led by 0xC2.
    EXPECT_TRUE(showsglyph(s, g.dotsglyph, 160, 88, list));
    EXPECT_TRUE(showstext(s, "_name_", 168, 88, list));
    EXPECT_TRUE(showsglyph(s, g.checkerglyph, 216, 88, list));
    EXPECT_TRUE(showsglyph(s, g.checkerglyph, 224, 88, list));
    EXPECT_TRUE(showstext(s, "9.gb", 232, 88, list));
    EXPECT_TRUE(showsglyph(s, g.dotsglyph, 160, 104, list));
    EXPECT_TRUE(showstext(s, "345678901.gb", 168, 104, list));
    EXPECT_TRUE(showsglyph(s, g.checkerglyph, 160, 120, list));
    EXPECT_TRUE(showsglyph(s, g.checkerglyph, 168, 120, list));
    EXPECT_TRUE(showstext(s, "C.gb", 176, 120, list));
    for (int y : {88, 104, 120})
        for (int x = 160; x < 264; x += 8)
            if (x != 160 || y == 120) {
                EXPECT_FALSE(showsglyph(s, g.dotsglyph, x, y, list)) << x << "," << y;
            }
    // The highlighted name above the lists: checkers too.
    EXPECT_TRUE(showsglyph(s, g.checkerglyph, 16, 32, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "dir/", 32, 32, g.paneltextcolour));
}

TEST_F(FileSelector, CharactersAllowedInANewName) {
    // Every character code typed into the New File box, one key each, then Enter:
    // the name holds the printable ones but those no file name may hold.
    image("good.gb");
    g.quitflag = 0;
    platform::clearInput();
    script("key X\n");
    std::vector<int> typed;
    for (int ch = 0; ch < 256; ++ch) typed.push_back(ch);
    for (int ch : {0x100, 0x20AC, 0xFFFF}) typed.push_back(ch);
    for (int ch : typed) {
        platform::InputEvent e;
        e.type = platform::InputEvent::Key;
        e.key = ch < 0x80 ? platform::keyStateForChar(char(ch)) : platform::keyWord(0, ch);
        platform::queueInput(e);
    }
    script("key Enter\n");
    std::string path = folder;
    EXPECT_EQ(fileselector(path, 1, 1, ".bin"), 0);
    const std::string allowed =
        " !#$%&'()+,-.0123456789;=@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{}~";
    EXPECT_EQ(path, folder + allowed);
    EXPECT_EQ(platform::pendingInputs(), 0u);
    EXPECT_FALSE(allowedinname(-1));
}

}  // namespace
