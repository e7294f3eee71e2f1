// Start-up and shut-down of the real program, run as a separate process in
// its own folder with a headless script and the console on standard error.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "frame/draw.h"
#include "frame/uifont.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using qvtest::readfile;
using qvtest::TempDir;
using qvtest::writefile;

// The program's folder is run/ inside a fresh folder; the script, the shots and
// the captured standard error lie beside it, so the program's folder holds only
// what a test puts there.
class StartupBinary : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(home()); }

    std::string home() const { return dir.file("run/"); }
    std::string infile(const std::string& name) const { return home() + name; }
    std::string beside(const std::string& name) const { return dir.file(name); }

    // Writes the settings file with a format file it names (both in run/).
    void settings(const std::string& extra = "") {
        writefile(infile("fconfig.txt"), "formatfile = fmt.txt\n" + extra);
        writefile(infile("fmt.txt"), "# nothing but the built-in values\n");
    }

    // Runs the program headless with the script and the console on.
    int script(const std::string& text) {
        writefile(beside("script.txt"), text);
        return invoke("'--headless=" + beside("script.txt") + "' --console");
    }

    // Runs the program with the arguments (after an environment prefix); returns
    // its exit code and keeps its standard error in err.
    int invoke(const std::string& args, const std::string& env = "") {
        std::string cmd = "cd '" + home() + "' && " + env + " '" QV_BINARY "' " + args + " 2>'" +
                          beside("stderr.txt") + "' >/dev/null </dev/null";
        int status = std::system(cmd.c_str());
        err = readfile(beside("stderr.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::istringstream in(err);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }

    TempDir dir;
    std::string err;
};

TEST_F(StartupBinary, MissingSettingsShowsTheNoticeAndACloseEndsCleanly) {
    std::string shot = beside("notice.bmp");
    ASSERT_EQ(script("shot " + shot + "\nkey Enter\nclose\n"), 0) << err;

    platform::GridData pic;
    ASSERT_TRUE(platform::loadBmp(shot, pic));
    ASSERT_EQ(pic.width, 576);
    // Logical pixel (x, y) at window scale 2.
    auto at = [&](int x, int y) { return pic.at(2 * x, 2 * y); };
    const platform::Colour box = qv::palettecolour(129), button = qv::palettecolour(173);
    // The corners of the box and of its OK button, and just outside the box.
    for (auto [x, y] : {std::pair{72, 108}, {215, 108}, {72, 179}, {215, 179}}) EXPECT_EQ(at(x, y), box) << x << "," << y;
    EXPECT_EQ(pic.at(2 * 215 + 1, 2 * 179 + 1), box);
    for (auto [x, y] : {std::pair{71, 108}, {216, 179}, {72, 107}, {215, 180}}) EXPECT_NE(at(x, y), box) << x << "," << y;
    // The hand covers the button's lower left corner; around it lies the box.
    for (auto [x, y] : {std::pair{124, 148}, {163, 148}, {163, 163}}) EXPECT_EQ(at(x, y), button) << x << "," << y;
    for (auto [x, y] : {std::pair{123, 148}, {164, 163}, {163, 147}, {163, 164}}) EXPECT_EQ(at(x, y), box) << x << "," << y;

    std::vector<std::string> l = lines();
    ASSERT_GE(l.size(), 2u) << err;
    EXPECT_EQ(l[l.size() - 2], "end program");
    EXPECT_EQ(l.back(), "ended by winclose");
}

TEST_F(StartupBinary, ConsoleNamesEachFileAsItIsRead) {
    settings();
    ASSERT_EQ(script("close\n"), 0) << err;
    std::vector<std::string> l = lines();
    ASSERT_GE(l.size(), 3u) << err;
    EXPECT_EQ(l[0], "configuring...");
    EXPECT_EQ(l[1], "reading fconfig.txt");
    EXPECT_EQ(l[2], "reading fmt.txt");
}

TEST_F(StartupBinary, ScreenSizeSetsTheWindowScale) {
    struct Case {
        const char* value;
        int side;
    };
    for (Case c : {Case{"3", 864}, Case{"1", 288}, Case{"9", 576}, Case{"0", 576}}) {
        settings(std::string("screensize = ") + c.value + "\n");
        ASSERT_EQ(script("shot " + beside("menu.bmp") + "\nclose\n"), 0) << err;
        platform::GridData pic;
        ASSERT_TRUE(platform::loadBmp(beside("menu.bmp"), pic));
        EXPECT_EQ(pic.width, c.side) << "screensize = " << c.value;
        EXPECT_EQ(pic.height, c.side) << "screensize = " << c.value;
    }
}

TEST_F(StartupBinary, BadScriptLineStopsBeforeStartUp) {
    struct Case {
        const char* script;
        int line;
    };
    const Case cases[] = {
        {"key Nope\n", 1},
        {"# a comment\n\nclick 10\n", 3},
        {"key Enter\nwait -5\n", 2},
        {"key Down\nfly 1 2\n", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(script(c.script), 2) << c.script;
        EXPECT_NE(err.find("script line " + std::to_string(c.line) + ": "), std::string::npos) << err;
        EXPECT_EQ(err.find("configuring..."), std::string::npos) << "the program started: " << err;
    }
}

TEST_F(StartupBinary, BadCommandLineExitsWithTwo) {
    struct Case {
        const char* args;
        const char* env;
        const char* says;
    };
    const Case cases[] = {
        {"--bogus", "", "usage: quorvantel"},
        {"--headless=", "", "usage: quorvantel"},
        {"--headless=/nonexistent/script.txt", "", "cannot read script"},
        {"", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "no display: use --headless"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(invoke(c.args, c.env), 2) << c.args;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.args << ": " << err;
    }
}

TEST_F(StartupBinary, ExhaustedInputEndsWithThree) {
    // With an edited image every close is answered by the question about the
    // edits, so the closes that follow the script never end the program.
    qvtest::TestImage img;
    img.save(infile("a.gb"));
    const char* edit =
        "key Enter\n"                    // the config notice
        "key Enter\nkey Enter\n"         // Load ROM, the only file
        "key Down\nkey Enter\n"          // Edit ROM
        "key Down\nkey Right\nkey Down 4\nkey Enter\n"  // Misc
        "key Right\nkey Enter\n"         // next page, Edit hex
        "key Enter\ntype 12\nkey Enter\n";  // a new value for the first byte
    EXPECT_EQ(script(edit), 3) << err;
    EXPECT_NE(err.find("headless: input exhausted"), std::string::npos) << err;
}

TEST_F(StartupBinary, WorkingCopyFromBeforeTheRunSurvives) {
    // A file of the working copy's name that this run never loaded into is
    // another run's (or a kept) working copy: it stays as it was.
    for (bool withsettings : {false, true}) {
        std::filesystem::remove_all(home());
        std::filesystem::create_directory(home());
        if (withsettings) settings();
        writefile(infile("editrom.tmp"), "another run's working copy");
        EXPECT_EQ(script("key Enter\nclose\n"), 0) << err;
        EXPECT_EQ(readfile(infile("editrom.tmp")), "another run's working copy") << "settings: " << withsettings;
    }
}

TEST_F(StartupBinary, WorkingCopyOfThisRunIsDeletedAtTheEnd) {
    settings();
    writefile(infile("editrom.tmp"), "kept");
    qvtest::TestImage img;
    img.save(infile("a.gb"));
    // The existing name is taken, so the image is loaded into temp0000.tmp.
    ASSERT_EQ(script("key Enter\nkey Enter\nclose\n"), 0) << err;
    EXPECT_NE(err.find("generating alternative tempfile path"), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::exists(infile("lastpath.txt"))) << "the image was not loaded";
    EXPECT_FALSE(std::filesystem::exists(infile("temp0000.tmp")));
    EXPECT_EQ(readfile(infile("editrom.tmp")), "kept");
}

TEST_F(StartupBinary, APipeAndADeviceAreListedRefusedAndTheProgramStillQuits) {
    // Load lists a folder holding a named pipe, a link to a character device
    // and a link to an image. Listing them opens neither; choosing either gives
    // the notice; the link to the image loads. A hang or an endless copy would
    // run into the time limit.
    settings();
    std::string files = dir.file("files/");
    std::filesystem::create_directory(files);
    ASSERT_EQ(::mkfifo((files + "pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", files + "zero");
    qvtest::TestImage img;
    img.save(dir.file("real.gb"));
    std::filesystem::create_symlink(dir.file("real.gb"), files + "tolink.gb");
    writefile(infile("lastpath.txt"), files + "\n");
    const std::string list = beside("list.bmp"), pipe = beside("pipe.bmp"), zero = beside("zero.bmp");
    writefile(beside("script.txt"),
              "key Enter\nshot " + list + "\n"                      // Load ROM: the listing
              "key Z\nshot " + pipe + "\nkey Enter\n"                // pipe: the notice, OK
              "key Down 2\nkey Z\nshot " + zero + "\nkey Enter\n"    // zero: the notice, OK
              "key Up\nkey Z\n"                                      // the link to the image loads
              "key Up\nkey Enter\n");                                // Quit
    ASSERT_EQ(invoke("'--headless=" + beside("script.txt") + "' --console", "timeout 30"), 0) << err;

    qv::zerovalues();
    qv::setbuiltins();
    qv::buildfont();
    platform::GridData s = qvtest::readshot(list);
    EXPECT_TRUE(qvtest::showstext(s, "pipe", 160, 88, qv::g.invalidtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "tolink.gb", 160, 104, qv::g.validtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "zero", 160, 120, qv::g.invalidtextcolour));
    for (const std::string& shot : {pipe, zero})
        EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot), "  Unable to   ", "  open file   ", 92, 92)) << shot;
    EXPECT_EQ(readfile(infile("lastpath.txt")), files + "tolink.gb\n") << "the link to the image was loaded";
    std::vector<std::string> l = lines();
    ASSERT_GE(l.size(), 2u) << err;
    EXPECT_EQ(l[l.size() - 2], "quitting main menu");
    EXPECT_EQ(l.back(), "end program");
    struct stat st;
    ASSERT_EQ(::lstat((files + "pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(StartupBinary, ALastPathFileThatIsAPipeIsNeitherReadNorWritten) {
    // Load starts in the program folder and loads; remembering the path skips the pipe.
    settings("pathfile = lastpath.fifo\n");
    ASSERT_EQ(::mkfifo(infile("lastpath.fifo").c_str(), 0644), 0);
    qvtest::TestImage img;
    img.save(infile("a.gb"));
    writefile(beside("script.txt"), "key Enter\nkey Right\nkey Z\nkey Up\nkey Enter\n");
    ASSERT_EQ(invoke("'--headless=" + beside("script.txt") + "' --console", "timeout 30"), 0) << err;
    EXPECT_NE(err.find("quitting main menu"), std::string::npos) << err;
    struct stat st;
    ASSERT_EQ(::lstat(infile("lastpath.fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
