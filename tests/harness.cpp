/*
 * Gives each screen test a fresh program state and the means to drive and inspect it. SetUp resets
 * the program-wide values in g, which outlive a single test, so a fixture with its own SetUp has
 * to call this one before changing them. Input goes through script into the platform's queue,
 * where the screens take it; results come back from the console lines, the display grid and the
 * working copy. loadimage and workingcopy share g.tempfile, so an image must be loaded before its
 * bytes are read back.
 */
#include "tests/harness.h"

#include <fstream>
#include <random>
#include <sstream>

#include "frame/draw.h"
#include "frame/editmenu.h"
#include "frame/input.h"
#include "frame/optionchooser.h"
#include "frame/program.h"
#include "frame/uifont.h"
#include "graphics/animmenu.h"
#include "misc/misctools.h"
#include "rooms/maphook.h"
#include "rooms/textresponses.h"

namespace qvtest {

TempDir::TempDir() {
    static std::mt19937_64 rng(std::random_device{}());
    std::filesystem::path base = std::filesystem::temp_directory_path() / "qvtest";
    std::filesystem::create_directories(base);
    // create_directory returns false for a name already in use, so the loop draws another number;
    // other errors throw and end it.
    for (;;) {
        std::string name(1, 't');   // not "t" + std::string: GCC 12 warns falsely on it in Release builds
        name += std::to_string(rng() % 1000000000);
        std::filesystem::path p = base / name;
        if (std::filesystem::create_directory(p)) {
            path_ = p.string() + "/";
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken write permission from the folder, which would stop the removal. The
    // error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void writefile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

void writefile(const std::string& path, const std::vector<uint8_t>& bytes) {
    writefile(path, std::string(bytes.begin(), bytes.end()));
}

// A file that can't be opened gives an empty string, just as an empty file does.
std::string readfile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<uint8_t> readbytes(const std::string& path) {
    std::string s = readfile(path);
    return std::vector<uint8_t>(s.begin(), s.end());
}

void ScreenTest::SetUp() {
    using namespace qv;
    // The platform is started once per process; the steps after it run again for every test.
    static bool started = false;
    if (!started) {
        platform::start(platform::Backend::Headless);
        started = true;
    }
    platform::clearInput();
    platform::clearConsoleLines();
    platform::resetExhaustedCount();
    platform::setExhaustedHandler([] { throw InputExhausted(); });
    zerovalues();
    g.programdir = dir.path();
    g.settingsfile = "fconfig.txt";
    setbuiltins();
    // One entry more than roommax, so that roommax itself is a valid index.
    g.roomnames.assign(size_t(g.roommax) + 1, std::string());
    // Every test starts with nothing wired, as its own process would: a test
    // that needs the program's screens calls wirescreens() itself.
    editmenuscreens() = EditMenuScreens{};
    optionnames() = OptionNames{};
    animationscreens() = AnimationScreens{};
    misctools() = MiscTools{};
    texteditors() = TextEditors{};
    mapeditorhook() = nullptr;
    // A failure here makes the test framework skip the test body, though TearDown still runs.
    ASSERT_EQ(startscreens(), 0);
}

void ScreenTest::TearDown() {
    qv::closewindow();
    platform::clearInput();
}

// A rejected script fails the test but returns only from this function, so the caller goes on.
void ScreenTest::script(const std::string& text) {
    std::string error;
    ASSERT_TRUE(platform::queueScript(text, error)) << error;
}

// "Down Z" becomes two key lines. Repeat counts don't work here, since "Down 3" would ask for a
// key named 3.
void ScreenTest::keys(const std::string& names) {
    std::istringstream in(names);
    std::string text;
    for (std::string k; in >> k;) text += "key " + k + "\n";
    script(text);
}

bool ScreenTest::console(const std::string& line) const { return countconsole(line) > 0; }

bool ScreenTest::consolehas(const std::string& part) const {
    for (const std::string& l : platform::consoleLines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

int ScreenTest::countconsole(const std::string& line) const {
    int n = 0;
    for (const std::string& l : platform::consoleLines()) n += l == line;
    return n;
}

platform::Colour ScreenTest::pixel(int x, int y) const { return platform::getPoint(qv::g.displaygrid, x, y); }

platform::Colour ScreenTest::colour(int index) const { return qv::palettecolour(index); }

void ScreenTest::loadimage(const TestImage& img) {
    qv::g.tempfile = dir.file("work.tmp");
    qv::g.currentfile = "x.gb";
    img.save(qv::g.tempfile);
    qv::g.editedflag = 0;
    // Glyphs cached from an earlier image must not be drawn for this one.
    qv::g.glyphcachevalid = 0;
}

std::vector<uint8_t> ScreenTest::workingcopy() const { return readbytes(qv::g.tempfile); }

}  // namespace qvtest
