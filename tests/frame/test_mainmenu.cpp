// The title and main menu, Load and Save: the whole road through the real
// program, and each step's edge cases in the test process.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "frame/config.h"
#include "frame/mainmenu.h"
#include "frame/romfile.h"
#include "frame/workingcopy.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::readshot;
using qvtest::ScreenTest;
using qvtest::showsdialog;
using qvtest::showsglyph;
using qvtest::showstext;
using qvtest::TestImage;

// The global checksum worked out here, apart from the program's own routine.
uint16_t checksumof(const std::vector<uint8_t>& bytes) {
    uint32_t sum = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (i != 0x14E && i != 0x14F) sum += bytes[i];
    return uint16_t(sum);
}

bool menushown(const platform::GridData& s) { return showstext(s, "Q U O R V A N T E L", 68, 48, g.paneltextcolour); }
bool selectorshown(const platform::GridData& s) { return showstext(s, "  Cancel  ", 104, 52, g.buttontextcolour); }

// The file line as the menu draws it: the last 19 characters, after the
// ellipsis glyph when the path is longer.
bool showsfileline(const platform::GridData& s, const std::string& path) {
    if (path.size() <= 19) return showstext(s, path, 64, 224, g.paneltextcolour);
    return showsglyph(s, g.dotsglyph, 64, 224, g.paneltextcolour) &&
           showstext(s, path.substr(path.size() - 19), 72, 224, g.paneltextcolour);
}

int run(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> filesin(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// ---------------------------------------------------------------- the real program

// The program folder is the fixture's own; the test process's values only read the shots.
class MainMenuProgram : public ScreenTest {
protected:
    qvtest::TempDir& prog = dir;
    qvtest::TempDir elsewhere;
    std::string output;
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::writefile(prog.file("fconfig.txt"), "formatfile=format.txt\n");
        qvtest::writefile(prog.file("format.txt"), "filesize=0x20000\n");
    }
    // Runs the program headless in its folder; the exit code.
    int start(const std::string& input) {
        qvtest::writefile(prog.file("script.txt"), input);
        int code = run("cd '" + prog.path() + "' && '" QV_BINARY "' --headless=script.txt --console >out.txt 2>err.txt");
        output = qvtest::readfile(prog.file("err.txt"));
        return code;
    }
};

TEST_F(MainMenuProgram, LoadEditSaveQuit) {
    // The image lives in another folder, named by the last-path file.
    TestImage img;
    img.fixchecksum();
    std::string input = elsewhere.file("game.gb");
    img.save(input);
    qvtest::writefile(prog.file("lastpath.txt"), input + "\n");
    const int edited = 0x1234;
    ASSERT_NE(img.bytes[edited], 0xA5);

    auto shot = [&](const std::string& name) { return "shot " + prog.file(name) + "\n"; };
    std::string script = shot("title.bmp") +
                         "key Z\n" + shot("load.bmp") +          // Load: the selector on the image's folder
                         "key Z\n" + shot("loaded.bmp") +        // its only file
                         "key Down\nkey Z\n"                     // Edit ROM
                         "key Down\nkey Right\nkey Down 4\nkey Z\n"   // Misc
                         "key Right\nkey Z\n"                    // More, Edit hex
                         "key Tab\ntype 1234\nkey Enter\n"       // Jump
                         "key Z\ntype A5\nkey Enter\n"           // one byte
                         "key Esc\nkey Esc\nkey Esc\n" + shot("edited.bmp") +
                         "key Down\nkey Z\n" + shot("fix.bmp") +  // Save: fix the checksum first?
                         "key Z\n" + shot("save.bmp") +
                         "key X\ntype saved.gb\nkey Enter\n" + shot("saved.bmp") +
                         "key Down\nkey Z\n";                    // Quit: no question
    ASSERT_EQ(start(script), 0) << output;
    EXPECT_NE(output.find("quitting main menu"), std::string::npos) << output;
    EXPECT_EQ(output.find("ended by winclose"), std::string::npos) << output;
    EXPECT_EQ(output.find("input exhausted"), std::string::npos) << output;

    // The saved file: the input with the edited byte and the two check bytes.
    std::vector<uint8_t> want = img.bytes;
    want[edited] = 0xA5;
    uint16_t sum = checksumof(want);
    want[0x14E] = uint8_t(sum >> 8);
    want[0x14F] = uint8_t(sum & 0xFF);
    std::string saved = elsewhere.file("saved.gb");
    EXPECT_EQ(qvtest::readbytes(saved), want);
    EXPECT_EQ(qvtest::readbytes(input), img.bytes) << "the loaded file is not touched";
    EXPECT_EQ(qvtest::readfile(prog.file("lastpath.txt")), saved + "\n");
    // The working copy this run made is gone; nothing else was left behind.
    EXPECT_EQ(filesin(prog.path()), (std::vector<std::string>{"edited.bmp", "err.txt", "fconfig.txt", "fix.bmp",
                                                                "format.txt", "lastpath.txt", "load.bmp", "loaded.bmp",
                                                                "out.txt", "save.bmp", "saved.bmp", "script.txt",
                                                                "title.bmp"}));
    EXPECT_EQ(filesin(elsewhere.path()), (std::vector<std::string>{"game.gb", "saved.gb"}));

    // What the user saw on the way.
    platform::GridData s = readshot(prog.file("title.bmp"));
    EXPECT_TRUE(menushown(s));
    EXPECT_TRUE(showstext(s, "none", 64, 224, g.paneltextcolour));
    s = readshot(prog.file("load.bmp"));
    EXPECT_TRUE(selectorshown(s));
    EXPECT_TRUE(showstext(s, elsewhere.path().substr(0, 32), 16, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "game.gb", 160, 88, g.validtextcolour));
    s = readshot(prog.file("loaded.bmp"));
    EXPECT_TRUE(menushown(s));
    EXPECT_TRUE(showsfileline(s, input));
    EXPECT_FALSE(showstext(s, "edited", 64, 232, g.warningcolour));
    s = readshot(prog.file("edited.bmp"));
    EXPECT_TRUE(menushown(s));
    EXPECT_TRUE(showstext(s, "edited", 64, 232, g.warningcolour));
    s = readshot(prog.file("fix.bmp"));
    EXPECT_TRUE(showsdialog(s, " Fix checksum ", "before saving?", 88, 88));
    EXPECT_EQ(s.at(50, 42), palettecolour(g.backgroundcolour)) << "the Working notice cleared the menu";
    EXPECT_TRUE(selectorshown(readshot(prog.file("save.bmp"))));
    s = readshot(prog.file("saved.bmp"));
    EXPECT_TRUE(menushown(s));
    EXPECT_TRUE(showsfileline(s, saved));
    EXPECT_FALSE(showstext(s, "edited", 64, 232, g.warningcolour));
}

TEST_F(MainMenuProgram, AWorkingCopyOfAnotherRunIsLeftAlone) {
    TestImage img;
    img.fixchecksum();
    img.save(elsewhere.file("game.gb"));
    qvtest::writefile(prog.file("lastpath.txt"), elsewhere.file("game.gb") + "\n");
    qvtest::writefile(prog.file("editrom.tmp"), "another run's copy");
    // Load and quit: this run's working copy has the next free name and goes at the end.
    ASSERT_EQ(start("key Z\nkey Z\nkey Up\nkey Z\n"), 0) << output;
    EXPECT_EQ(qvtest::readfile(prog.file("editrom.tmp")), "another run's copy");
    EXPECT_FALSE(platform::fileExists(prog.file("temp0000.tmp")));
    EXPECT_NE(output.find("generating alternative tempfile path"), std::string::npos);

    // With keeptemp the working copy stays, holding the image.
    qvtest::writefile(prog.file("fconfig.txt"), "formatfile=format.txt\nkeeptemp=1\n");
    ASSERT_EQ(start("key Z\nkey Z\nkey Up\nkey Z\n"), 0) << output;
    EXPECT_EQ(qvtest::readbytes(prog.file("temp0000.tmp")), img.bytes);
    EXPECT_EQ(qvtest::readfile(prog.file("editrom.tmp")), "another run's copy");
}

// ---------------------------------------------------------------- in the test process

class MainMenu : public ScreenTest {
protected:
    std::string images;
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::writefile(dir.file("fconfig.txt"), "formatfile=format.txt\n");
        qvtest::writefile(dir.file("format.txt"), "filesize=0x20000\n");
        ASSERT_EQ(readconfig(), 0);
        g.standalone = 1;
        wirescreens();
        images = dir.file("images/");
        ::mkdir(images.c_str(), 0755);
    }
    std::string save(const std::string& name, const TestImage& img) {
        img.save(images + name);
        return images + name;
    }
    void remember(const std::string& text) { qvtest::writefile(g.pathfile, text); }
    void menu(const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        mainmenu();
    }
    // Loads an image through Load's own selector, started on the image's folder.
    void load(const std::string& path) {
        remember(path + "\n");
        g.currentfile.clear();
        g.quitflag = 0;
        platform::clearInput();
        script(choosing(path));
        ASSERT_EQ(loadrom(), 0);
        ASSERT_EQ(g.currentfile, path);
    }
    // The keys that choose a file in the selector listing its folder.
    static std::string choosing(const std::string& path) {
        std::string folder = path.substr(0, path.find_last_of('/') + 1), name = path.substr(folder.size());
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (!e.is_directory()) files.push_back(e.path().filename().string());
        std::sort(files.begin(), files.end());
        size_t row = size_t(std::find(files.begin(), files.end(), name) - files.begin());
        return "key Right\n" + (row ? "key Down " + std::to_string(row) + "\n" : std::string()) + "key Z\n";
    }
    std::string shot(const std::string& name) { return "shot " + dir.file(name) + "\n"; }
    platform::GridData shotof(const std::string& name) { return readshot(dir.file(name)); }
    std::vector<uint8_t> workingcopy() { return qvtest::readbytes(g.tempfile); }
};

// Ends the menu: a click on Quit, and Yes when it asks.
const std::string quit = "click 150 180\n";
const std::string quitanyway = "click 150 180\nkey Z\n";

TEST_F(MainMenu, TheFileLine) {
    struct Case {
        std::string file;
        bool loaded;
    };
    const Case cases[] = {
        {"", false},
        {"C:\\games\\roms\\legend.gb", true},   // 23: the glyph, then ames\roms\legend.gb
        {"C:\\roms\\legend01.gb", true},        // exactly 19: whole
        {"C:\\roms\\legend012.gb", true},       // 20
        {"a.gb", true},
    };
    for (const Case& c : cases) {
        g.currentfile = c.file;
        menu("close\n");
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(menushown(s));
        EXPECT_TRUE(showstext(s, "current file:", 64, 216, g.paneltextcolour));
        if (c.file.empty()) {
            EXPECT_TRUE(showstext(s, "none", 64, 224, g.paneltextcolour));
        } else {
            EXPECT_TRUE(showsfileline(s, c.file)) << c.file;
            EXPECT_EQ(showsglyph(s, g.dotsglyph, 64, 224, g.paneltextcolour), c.file.size() > 19) << c.file;
        }
        // Edit and Save look disabled while no image is loaded.
        int button = c.loaded ? g.buttoncolour : g.disabledcolour;
        int text = c.loaded ? g.buttontextcolour : g.disabledtextcolour;
        EXPECT_EQ(s.at(105, 129), colour(button)) << c.file;
        EXPECT_EQ(s.at(105, 153), colour(button)) << c.file;
        EXPECT_TRUE(showstext(s, " Edit ROM ", 104, 132, text)) << c.file;
        EXPECT_TRUE(showstext(s, " Save ROM ", 104, 156, text)) << c.file;
        EXPECT_TRUE(showstext(s, " Load ROM ", 104, 108, g.buttontextcolour)) << c.file;
        EXPECT_TRUE(showstext(s, " arrows:move  Z:select  LMB:select", 0, 280, g.helplinetextcolour));
    }
}

TEST_F(MainMenu, MovesAndClicks) {
    // What the input reached: the selector (Load), the question (Edit with no
    // image does nothing, so the menu), or the end (Quit).
    enum Outcome { Menu, Load, Quit };
    struct Case {
        const char* input;
        Outcome outcome;
    };
    const Case cases[] = {
        {"key Z\n", Load},
        {"key Enter\n", Load},
        {"key Up\nkey Z\n", Quit},             // Up on Load: Quit
        {"key Up\nkey Down\nkey Z\n", Load},   // Down on Quit: Load
        {"key Down 4\nkey Z\n", Load},
        {"key Down 3\nkey Enter\n", Quit},
        {"key Down\nkey Z\n", Menu},           // Edit: nothing without an image
        {"key Down 2\nkey Z\n", Menu},         // Save: the same
        {"click 150 130\n", Menu},
        {"click 150 154\n", Menu},
        {"click 104 120\n", Menu},             // y - 104 = 16: between buttons
        {"click 183 119\n", Load},
        {"click 184 110\n", Menu},
        {"click 103 110\n", Menu},
        {"click 104 104\n", Load},
        {"click 150 176\n", Quit},
        {"click 150 191\n", Quit},
        {"click 150 192\n", Menu},
        {"click 150 200\n", Menu},             // below Quit: no fifth button
        {"click 150 103\n", Menu},
        {"key A\n", Menu},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir.file("s.bmp"));
        platform::clearConsoleLines();
        g.currentfile.clear();
        menu(std::string(c.input) + shot("s.bmp") + "key Esc\n");
        bool shotexists = platform::fileExists(dir.file("s.bmp"));
        Outcome got = !shotexists ? Quit : selectorshown(shotof("s.bmp")) ? Load : Menu;
        if (got == Menu) {
            EXPECT_TRUE(menushown(shotof("s.bmp"))) << c.input;
        }
        EXPECT_EQ(got, c.outcome) << c.input;
        EXPECT_TRUE(console("quitting main menu")) << c.input;
    }
}

TEST_F(MainMenu, QuitWithEditsAsks) {
    g.currentfile = "x.gb";
    g.editedflag = 1;
    menu("key Up\nkey Z\n" + shot("q.bmp") + "key Right\nkey Z\n" + shot("m.bmp") + "key Z\nkey Z\n");
    EXPECT_TRUE(showsdialog(shotof("q.bmp"), "   Abandon    ", "current edits?", 92, 88));
    EXPECT_TRUE(menushown(shotof("m.bmp"))) << "No: the menu goes on";
    EXPECT_EQ(countconsole("quitting main menu"), 1);
    EXPECT_EQ(platform::pendingInputs(), 0u);
}

TEST_F(MainMenu, ClosingTheWindowWithEditsAsks) {
    g.currentfile = "x.gb";
    g.editedflag = 1;
    menu("close\n" + shot("q.bmp") + "key Right\nkey Z\n" + shot("m.bmp") + "close\nkey Z\n");
    EXPECT_TRUE(showsdialog(shotof("q.bmp"), "   Abandon    ", "current edits?", 92, 88));
    EXPECT_TRUE(menushown(shotof("m.bmp")));
    EXPECT_EQ(platform::pendingInputs(), 0u);
    EXPECT_EQ(g.quitflag, 0) << "the question cleared the close";
    // Without edits a close ends the menu at once.
    g.editedflag = 0;
    menu("close\nkey Z\n");
    EXPECT_EQ(g.quitflag, 1);
    EXPECT_EQ(platform::pendingInputs(), 1u);
}

TEST_F(MainMenu, LoadThenSaveUneditedGivesTheSameBytes) {
    for (bool goodsum : {true, false}) {
        TestImage img;
        if (goodsum)
            img.fixchecksum();
        else
            img.breakchecksum();
        std::string path = save("game.gb", img);
        load(path);
        EXPECT_EQ(g.checksumgood, goodsum ? 1 : 0);
        EXPECT_EQ(g.editedflag, 0);
        // A good checksum is not summed again; a wrong one is offered a fix (No here).
        menu("key Down 2\nkey Z\n" + std::string(goodsum ? "" : "key Right\nkey Z\n") +
             "key X\ntype copy.gb\nkey Enter\n" + quit);
        EXPECT_EQ(qvtest::readbytes(images + "copy.gb"), img.bytes) << goodsum;
        EXPECT_EQ(g.currentfile, images + "copy.gb");
        EXPECT_EQ(qvtest::readfile(g.pathfile), images + "copy.gb\n");
        EXPECT_EQ(g.editedflag, 0);
        EXPECT_EQ(platform::pendingInputs(), 0u);
        std::filesystem::remove(images + "copy.gb");
    }
}

TEST_F(MainMenu, SavingOverTheLoadedFile) {
    TestImage img;
    img.fixchecksum();
    std::string path = save("game.gb", img);
    ::chmod(path.c_str(), 0640);
    load(path);
    ASSERT_NE(img.bytes[0x300], 0x12);
    writerombyte(0x300, 0x12);
    g.dontcheck = 1;
    menu("key Down 2\nkey Z\n" + choosing(path) + shot("q.bmp") + "key Z\n" + quit);
    EXPECT_TRUE(showsdialog(shotof("q.bmp"), "  Overwrite   ", "existing file?", 92, 88));
    std::vector<uint8_t> want = img.bytes;
    want[0x300] = 0x12;
    EXPECT_EQ(qvtest::readbytes(path), want);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the file keeps its permissions";
    EXPECT_EQ(g.editedflag, 0);
    EXPECT_EQ(filesin(images), std::vector<std::string>{"game.gb"});
    EXPECT_EQ(platform::pendingInputs(), 0u);
}

TEST_F(MainMenu, LoadingTheSameFileTwiceGivesAFreshWorkingCopy) {
    TestImage img;
    img.fixchecksum();
    std::string path = save("game.gb", img);
    load(path);
    writerombyte(0x100, 0x00);
    writerombyte(0x1FFFF, 0x00);
    ASSERT_EQ(g.editedflag, 1);
    // Load again: "Abandon current edits?" Yes, the same file.
    menu("key Z\n" + shot("q.bmp") + "key Z\nkey Z\n" + quit);
    EXPECT_TRUE(showsdialog(shotof("q.bmp"), "   Abandon    ", "current edits?", 92, 88));
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
    EXPECT_EQ(g.checksumgood, 1);
    // No to the question leaves the edits.
    writerombyte(0x100, 0x00);
    menu("key Z\nkey Right\nkey Z\n" + quitanyway);
    EXPECT_EQ(workingcopy()[0x100], 0x00);
    EXPECT_EQ(g.editedflag, 1);
}

TEST_F(MainMenu, SaveOffersToFixAWrongChecksum) {
    TestImage img;
    img.breakchecksum();
    load(save("game.gb", img));
    // Yes to the fix, then the selector is cancelled: edited, with the right bytes.
    menu("key Down 2\nkey Z\n" + shot("fix.bmp") + "key Z\n" + shot("sel.bmp") + "key Esc\n" + quitanyway);
    platform::GridData s = shotof("fix.bmp");
    EXPECT_TRUE(showsdialog(s, " Fix checksum ", "before saving?", 88, 88));
    EXPECT_EQ(s.at(50, 42), colour(g.backgroundcolour)) << "the Working notice replaced the menu";
    EXPECT_TRUE(showstext(shotof("sel.bmp"), " New File ", 192, 52, g.buttontextcolour));
    uint16_t sum = checksumof(img.bytes);
    std::vector<uint8_t> want = img.bytes;
    want[0x14E] = uint8_t(sum >> 8);
    want[0x14F] = uint8_t(sum);
    EXPECT_EQ(workingcopy(), want);
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 1);
    EXPECT_EQ(g.currentfile, images + "game.gb");
    EXPECT_EQ(platform::pendingInputs(), 0u);
}

TEST_F(MainMenu, SaveWithoutTheChecksumQuestion) {
    TestImage img;
    img.breakchecksum();
    load(save("game.gb", img));
    // dontcheck: straight to the selector.
    g.dontcheck = 1;
    menu("key Down 2\nkey Z\n" + shot("sel.bmp") + "key Esc\n" + quit);
    EXPECT_TRUE(selectorshown(shotof("sel.bmp")));
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
    // A checksum found right after all: said on the console, no question.
    g.dontcheck = 0;
    img.fixchecksum();
    load(save("good.gb", img));
    g.checksumgood = 0;
    menu("key Down 2\nkey Z\n" + shot("sel.bmp") + "key Esc\n" + quit);
    EXPECT_TRUE(selectorshown(shotof("sel.bmp")));
    EXPECT_TRUE(console("checksum already fine, proceeding to save menu"));
    EXPECT_EQ(g.checksumgood, 0) << "the next Save sums again";
}

TEST_F(MainMenu, AShortImageIsLoadedAnywayAndNeverGrows) {
    TestImage img(0x100);
    std::string path = save("short.gb", img);
    remember(path + "\n");
    // Load ("Load anyway?" Yes), then the hex editor: writes at and past the end.
    menu("key Z\nkey Z\n" + shot("q.bmp") + "key Z\n"
         "key Down\nkey Z\nkey Down\nkey Right\nkey Down 4\nkey Z\nkey Right\nkey Z\n"
         "key Tab\ntype FF\nkey Enter\nkey Z\ntype 11\nkey Enter\n"     // the last byte: written
         "key Down\nkey Z\ntype AA\nkey Enter\nkey X\nkey C\n"          // 0x100: past the end
         "key Tab\ntype 1FFFF\nkey Enter\nkey Z\ntype BB\nkey Enter\nkey C\n"
         "key Esc\nkey Esc\nkey Esc\n" + quitanyway);
    EXPECT_TRUE(showsdialog(shotof("q.bmp"), "Bad file size ", " Load anyway? ", 92, 88));
    EXPECT_EQ(g.currentfile, path);
    std::vector<uint8_t> want = img.bytes;
    want[0xFF] = 0x11;
    EXPECT_EQ(workingcopy(), want);
    EXPECT_TRUE(consolehas("warning: writerombyte"));
    EXPECT_EQ(platform::pendingInputs(), 0u);
}

TEST_F(MainMenu, AFixThatCannotLandLeavesTheChecksumToBeSummedAgain) {
    // The check bytes lie past the end of a short image: Yes to the fix writes
    // nothing, so the checksum is not called good and the next Save asks again.
    TestImage img(0x100);
    std::string path = save("short.gb", img);
    remember(path + "\n");
    menu("key Z\nkey Z\nkey Z\n"                         // Load, the only file, Load anyway
         "key Down 2\nkey Z\nkey Z\nkey Esc\n"            // Save: Fix? Yes; the selector cancelled
         "key Z\n" + shot("again.bmp") + "key Right\nkey Z\nkey Esc\n" + quitanyway);
    EXPECT_EQ(g.currentfile, path);
    EXPECT_TRUE(showsdialog(shotof("again.bmp"), " Fix checksum ", "before saving?", 88, 88));
    EXPECT_EQ(g.checksumgood, 0);
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_TRUE(consolehas("warning: writerombyte past the end of the image"));
    EXPECT_EQ(platform::pendingInputs(), 0u);
}

TEST_F(MainMenu, AnImageThatCannotBeReadIsNotLoaded) {
    TestImage img;
    img.fixchecksum();
    std::string path = save("game.gb", img);
    ASSERT_EQ(::symlink((images + "gone.gb").c_str(), (images + "broken.gb").c_str()), 0);
    remember(path + "\n");
    // broken.gb is row 0: the selector's notice, then Esc.
    menu("key Z\nkey Z\n" + shot("n.bmp") + "key Z\nkey Esc\n" + quit);
    EXPECT_TRUE(showsdialog(shotof("n.bmp"), "  Unable to   ", "  open file   ", 92, 92));
    EXPECT_EQ(g.currentfile, "");
    EXPECT_EQ(qvtest::readfile(g.pathfile), path + "\n");
    EXPECT_FALSE(platform::fileExists(g.tempfile));

    // The working copy cannot be written: Load's own notice, nothing changes.
    g.tempfile = dir.file("nofolder/editrom.tmp");
    menu("key Z\nkey Down\nkey Z\n" + shot("n.bmp") + "key Z\n" + quit);
    EXPECT_TRUE(showsdialog(shotof("n.bmp"), "  Unable to   ", "  open file   ", 92, 92));
    EXPECT_EQ(g.currentfile, "");
    EXPECT_EQ(qvtest::readfile(g.pathfile), path + "\n");
    EXPECT_EQ(g.tempcreated, 0);
}

TEST_F(MainMenu, AFailedSaveKeepsTheEdits) {
    // The image's folder is gone (a file of its name stands there) by the time of Save.
    std::string sub = images + "sub/";
    ::mkdir(sub.c_str(), 0755);
    TestImage img;
    img.fixchecksum();
    img.save(sub + "game.gb");
    load(sub + "game.gb");
    writerombyte(0x4000, 0x99);
    std::filesystem::remove_all(sub);
    qvtest::writefile(images + "sub", "in the way");
    g.dontcheck = 1;
    // The selector's check refuses the new file; Esc; then Quit still asks (No).
    menu("key Down 2\nkey Z\nkey X\ntype new.gb\nkey Enter\n" + shot("n.bmp") + "key Z\nkey Esc\n" + quit +
         shot("q.bmp") + "key Right\nkey Z\n" + quitanyway);
    EXPECT_TRUE(showsdialog(shotof("n.bmp"), "  Unable to   ", "  open file   ", 92, 92));
    EXPECT_TRUE(showsdialog(shotof("q.bmp"), "   Abandon    ", "current edits?", 92, 88));
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.currentfile, sub + "game.gb");
    EXPECT_EQ(qvtest::readfile(g.pathfile), sub + "game.gb\n");
    EXPECT_EQ(workingcopy()[0x4000], 0x99);
    EXPECT_EQ(qvtest::readfile(images + "sub"), "in the way");
    EXPECT_EQ(platform::pendingInputs(), 0u);

    // The copy itself fails (a name the file system takes, but not the copy's
    // temporary name beside it): Save's own notice, and again nothing changes.
    std::string longname(250, 'n');
    g.currentfile = images + "x.gb";
    menu("key Down 2\nkey Z\nkey X\ntype " + longname + "\nkey Enter\n" + shot("n.bmp") + "key Z\n" + quitanyway);
    EXPECT_TRUE(showsdialog(shotof("n.bmp"), "  Unable to   ", "  save file   ", 92, 92));
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.currentfile, images + "x.gb");
    EXPECT_EQ(qvtest::readfile(g.pathfile), sub + "game.gb\n");
    EXPECT_FALSE(platform::fileExists(images + longname));
    EXPECT_EQ(filesin(images), std::vector<std::string>{"sub"}) << "no half-written file";
    EXPECT_EQ(platform::pendingInputs(), 0u);
}

TEST_F(MainMenu, TheWorkingCopyItselfIsNeverLoadedOrSavedOver) {
    // The image sits in the program folder, reached as "..././game.gb".
    TestImage img;
    img.fixchecksum();
    img.save(dir.file("game.gb"));
    load(dir.path() + "./game.gb");
    ASSERT_EQ(g.tempfile, dir.file("editrom.tmp"));
    writerombyte(0x200, 0x42);
    std::vector<uint8_t> before = workingcopy();
    // Load from the same folder: the working copy is its first file (row 0).
    remember("unchanged\n");
    g.quitflag = 0;
    platform::clearInput();
    script("key Right\nkey Z\n");
    EXPECT_EQ(loadrom(), 1);
    EXPECT_EQ(platform::pendingInputs(), 0u);
    // Save with a doubled separator in the folder: Overwrite? Yes; still nothing.
    g.currentfile = dir.path() + "/game.gb";
    platform::clearInput();
    script("key Right\nkey Z\nkey Z\n");
    EXPECT_EQ(saverom(), 1);
    EXPECT_EQ(platform::pendingInputs(), 0u);
    EXPECT_EQ(workingcopy(), before);
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.currentfile, dir.path() + "/game.gb");
    EXPECT_EQ(qvtest::readfile(g.pathfile), "unchanged\n");
    EXPECT_EQ(qvtest::readbytes(dir.file("game.gb")), img.bytes);
}

TEST_F(MainMenu, LoadRefusesWhenNoWorkingCopyNameWasFree) {
    std::string path = save("game.gb", TestImage());
    remember(path + "\n");
    g.tempnamefree = 0;
    g.tempfile = dir.file("temp9999.tmp");
    qvtest::writefile(g.tempfile, "someone else's");
    platform::clearInput();
    script("key Z\n" + shot("n.bmp") + "key Z\n");
    EXPECT_EQ(loadrom(), 1);
    EXPECT_TRUE(showsdialog(shotof("n.bmp"), "  Unable to   ", "  open file   ", 92, 92));
    EXPECT_EQ(qvtest::readfile(g.tempfile), "someone else's");
    EXPECT_EQ(g.currentfile, "");
    EXPECT_EQ(g.tempcreated, 0);
    EXPECT_EQ(qvtest::readfile(g.pathfile), path + "\n");
}

TEST_F(MainMenu, WhereLoadStarts) {
    std::string path = save("game.gb", TestImage());
    struct Case {
        const char* lastpath;   // nullptr: no last-path file
        std::string current;
        std::string listed;
    };
    const Case cases[] = {
        {nullptr, "", dir.path()},                              // stand-alone: the program folder
        {"", "", dir.path()},                                   // an empty last-path file
        {"\nsomewhere/else.gb\n", "", dir.path()},              // only the first line counts
        {"IMAGES", "", images},
        {"IMAGES\r\n/other/x.gb\n", "", images},
        {"IMAGES", dir.path() + "cur/x.gb", dir.path() + "cur/"},   // the loaded image's folder first
    };
    for (const Case& c : cases) {
        std::filesystem::remove(g.pathfile);
        if (c.lastpath) {
            std::string text = c.lastpath;
            if (size_t p = text.find("IMAGES"); p != std::string::npos) text.replace(p, 6, path);
            remember(text);
        }
        g.currentfile = c.current;
        platform::clearInput();
        script(shot("s.bmp") + "key Esc\n");
        EXPECT_EQ(loadrom(), 1);
        EXPECT_TRUE(showstext(shotof("s.bmp"), c.listed.substr(0, 32), 16, 16, g.paneltextcolour)) << c.listed;
    }
}

TEST_F(MainMenu, TheLastPathFileHoldsOneLine) {
    g.currentfile = "/some/where/game.gb";
    rememberpath();
    EXPECT_EQ(qvtest::readfile(g.pathfile), "/some/where/game.gb\n");
    g.currentfile = "/b.gb";
    rememberpath();
    EXPECT_EQ(qvtest::readfile(g.pathfile), "/b.gb\n") << "the old content is discarded";
    g.pathfile = dir.file("nofolder/lastpath.txt");
    rememberpath();
    EXPECT_FALSE(platform::fileExists(g.pathfile));
}

TEST_F(MainMenu, RewindowPutsTheWindowBack) {
    for (const char* key : {"F5", "R"}) {
        platform::setWindowPositionAndSize(g.mainwindow, 7, 9, 300, 200);
        platform::clearConsoleLines();
        menu(std::string("key ") + key + "\nclose\n");
        int x, y;
        platform::windowPosition(g.mainwindow, x, y);
        EXPECT_EQ(x, 100) << key;
        EXPECT_EQ(y, 50) << key;
        EXPECT_EQ(platform::gridWidth(g.windowgrid), 288 * g.screensize) << key;
        EXPECT_EQ(platform::gridHeight(g.windowgrid), 288 * g.screensize) << key;
        EXPECT_TRUE(console("rewindow")) << key;
    }
}

}  // namespace
