// Reading the settings, format, keys and room-name files at start-up.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "tests/harness.h"

namespace {

using qv::g;
using qv::Globals;
using Lines = std::vector<std::string>;

// Turns line feeds and carriage returns into visible \n and \r, so a case's text stays on one line
// in a failure trace: a two-line case with CRLF ends reads as one string, and the two kinds of
// line end can be told apart.
std::string shown(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return out;
}

// Fixture for start-up reading. A test writes its files into a temporary program folder with put,
// one of the run functions reads them, and the results are then checked in the global g and in the
// console lines. The files stay in the folder between runs of one test, so a file written for an
// earlier case is still there for the next unless it is overwritten or cleared.
class ConfigTest : public ::testing::Test {
protected:
    void put(const std::string& name, const std::string& bytes) {
        // The parent folder has to exist before the write, for names such as "sub/f.txt" or
        // "work/w.tmp". For a plain name it is the program folder itself, and creating a folder
        // that exists is no error.
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        qvtest::writefile(dir.file(name), bytes);
    }
    // Reads the program folder as start-up does.
    int run() {
        // Console lines and values are reset here because table tests call run once per case: a
        // line left over from the case before would break the exact console comparisons, and a
        // kept value would hide a refused line.
        platform::clearConsoleLines();
        qv::zerovalues();
        g.programdir = dir.path();
        g.settingsfile = "fconfig.txt";
        return qv::readconfig();
    }
    // A settings file naming the format file f.txt, and that format file.
    int run(const std::string& settings, const std::string& format) {
        // The formatfile line goes first, with its own line end, so a settings text that lacks its
        // last line end, or that is refused, cannot harm it. The format file is thus found
        // whatever the case puts in the settings.
        put("fconfig.txt", "formatfile = f.txt\n" + settings);
        put("f.txt", format);
        return run();
    }
    // For tests of the format file alone: the settings file then holds nothing but the formatfile
    // line, so the settings keep their built-in values.
    int runformat(const std::string& format) { return run("", format); }
    // Empties the program folder.
    void clear() {
        // Subfolders go with their contents, while the program folder itself stays for the next
        // put.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    }
    // This is a reference to the platform's own list, which the next run empties. Check it, or
    // copy it, before running again.
    static const Lines& console() { return platform::consoleLines(); }

    // GoogleTest builds a new fixture for each test, so tests share no files.
    qvtest::TempDir dir;
};

// ---------------------------------------------------------------- line grammar

struct LineCase {
    // 'S' puts the text in the settings file; the test treats any other letter as the format file.
    char file;
    const char* text;
    // A pointer to the field of Globals to check. It is applied to g after the run, which lets one
    // table cover many settings.
    int Globals::*value;
    int expected;
};

// An expected value equal to the built-in one (2 for screensize, 0 for keeptemp) means the line
// had no effect. With two "=" the text after the last one counts, so "4 = 7" gives 7. A key line
// without a line end is not taken, hence 2 for a bare "screensize = 4". screensize and windowsize
// set the same field, so the later valid line wins. A switch is on for numbers above zero:
// gbfilter gives 1 for 0x10 and 0 for -1, while suspend stores -1 when on.
const LineCase linecases[] = {
    // comments
    {'S', "screensize = 4 # four\n", &Globals::screensize, 4},
    {'S', "screensize = 4#\n", &Globals::screensize, 4},
    {'S', "# screensize = 4\n", &Globals::screensize, 2},
    {'S', "screensize # = 4\n", &Globals::screensize, 2},
    {'S', "screen#size = 4\n", &Globals::screensize, 2},
    {'S', "# note = 1\nscreensize = 4\n", &Globals::screensize, 4},
    {'S', "screensize = 4 # x = 6\n", &Globals::screensize, 4},
    // line ends
    {'S', "screensize = 4\r\n", &Globals::screensize, 4},
    {'S', "screensize = 4\r", &Globals::screensize, 4},
    {'S', "keeptemp = 1", &Globals::keeptemp, 0},
    {'S', "keeptemp = 1\r\nscreensize = 3", &Globals::screensize, 2},
    {'S', "screensize = 4", &Globals::screensize, 2},
    // blanks, "=" and case
    {'S', " \t screensize \t=\t 6 \t\n", &Globals::screensize, 6},
    {'S', "screensize=5\n", &Globals::screensize, 5},
    {'S', "screensize = 4 = 7\n", &Globals::screensize, 7},
    {'S', "screensize 4\n", &Globals::screensize, 2},
    {'S', "Screensize = 4\n", &Globals::screensize, 2},
    {'S', "SCREENSIZE = 4\n", &Globals::screensize, 2},
    {'S', "screen size = 4\n", &Globals::screensize, 2},
    // the last valid line wins; a refused line keeps the earlier value
    {'S', "screensize = 5\nscreensize = 9\n", &Globals::screensize, 5},
    {'S', "screensize = 5\nwindowsize = 3\n", &Globals::screensize, 3},
    {'S', "windowsize = 3\nscreensize = 5\n", &Globals::screensize, 5},
    {'S', "screensize = 6\nscreensize = -1\n", &Globals::screensize, 6},
    {'F', "space = 256\n", &Globals::space, 0xFF},
    {'F', "space = 0x20\nspace = 256\n", &Globals::space, 0x20},
    // switches and numbers
    {'S', "gbfilter = 0x10\n", &Globals::gbfilter, 1},
    {'S', "gbfilter = -1\n", &Globals::gbfilter, 0},
    {'S', "gbfilter = 1\ngbfilter = 0\n", &Globals::gbfilter, 0},
    {'S', "suspend = 5\n", &Globals::suspend, -1},
    {'S', "suspend = 1\nsuspend = 0\n", &Globals::suspend, 0},
    {'S', "framedelay = 0x1F\n", &Globals::framedelay, 31},
    {'F', "charmax = 99\n", &Globals::charmax, 99},
    {'F', "charmax = 99\r\n\r\nabilmax = 0x7F\r\n", &Globals::abilmax, 0x7F},
};

TEST_F(ConfigTest, LineGrammar) {
    for (const LineCase& c : linecases) {
        SCOPED_TRACE(std::string(1, c.file) + ": " + shown(c.text));
        if (c.file == 'S')
            run(c.text, "");
        else
            runformat(c.text);
        EXPECT_EQ(g.*c.value, c.expected);
    }
}

// Text values follow the same rule as numbers: what stands after the last "=" counts, and the name
// is then placed in the program folder.
TEST_F(ConfigTest, TempfileWithTwoEqualsTakesTheLastValue) {
    run("tempfile = a = b.tmp\n", "");
    EXPECT_EQ(g.tempfile, dir.path() + "b.tmp");
}

// ---------------------------------------------------------------- files and results

TEST_F(ConfigTest, BothFilesReadGiveZero) {
    EXPECT_EQ(run("screensize = 4\n", "charmax = 99\n"), 0);
    EXPECT_EQ(console(), (Lines{"configuring...", "reading fconfig.txt", "reading f.txt"}));
    EXPECT_EQ(g.screensize, 4);
    EXPECT_EQ(g.charmax, 99);
    EXPECT_EQ(g.tempfile, dir.path() + "editrom.tmp");
    EXPECT_EQ(g.pathfile, dir.path() + "lastpath.txt");
    // Even with no room-name file the list is sized to roommax + 1, here 199 + 1 empty names, so a
    // room number up to roommax can be used as an index.
    EXPECT_EQ(g.roomnames, Lines(200));
}

// Without the settings file the reading stops at once with result 1. f.txt is present but stays
// unread, since its name could come only from the settings. The existing editrom.tmp does not lead
// to another working-copy name either, and the room names are not even sized.
TEST_F(ConfigTest, MissingSettingsFileReadsNothing) {
    put("editrom.tmp", "x");
    put("f.txt", "charmax = 99\n");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(console(), Lines{"configuring..."});
    EXPECT_EQ(g.tempfile, dir.path() + "editrom.tmp");
    EXPECT_EQ(g.charmax, 199);
    EXPECT_EQ(g.formatfile, "");
    EXPECT_TRUE(g.roomnames.empty());
}

// A format file that is not named, named with nothing, commented out or not there gives result 1,
// but settings already read stay in force (screensize is 4). The room names stay empty because
// sizing them comes later. f.txt and r.txt exist to show that neither is picked up unasked.
TEST_F(ConfigTest, MissingOrUnnamedFormatFileFails) {
    const char* settings[] = {
        "screensize = 4\n",
        "screensize = 4\nformatfile =\n",
        "screensize = 4\nformatfile = none.txt\n",
        "screensize = 4\n# formatfile = f.txt\n",
    };
    put("f.txt", "charmax = 99\nroomfile = r.txt\n");
    put("r.txt", "room01 = Hall\n");
    for (const char* s : settings) {
        SCOPED_TRACE(shown(s));
        // Written by hand, since the two-argument run would add a valid formatfile line and so
        // defeat these cases.
        put("fconfig.txt", s);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(console(), (Lines{"configuring...", "reading fconfig.txt"}));
        EXPECT_EQ(g.screensize, 4);
        EXPECT_EQ(g.charmax, 199);
        EXPECT_TRUE(g.roomnames.empty());
    }
}

// The rule holds for names in both the settings and the format file. Only the opening of the file
// treats the backslash as a slash; the console shows the name as it was written.
TEST_F(ConfigTest, BackslashInFileNamesCountsAsSlash) {
    put("fconfig.txt", "formatfile = sub\\f.txt\n");
    put("sub/f.txt", "charmax = 7\nroomfile = sub\\r.txt\n");
    put("sub/r.txt", "room03 = Cave\n");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g.charmax, 7);
    EXPECT_EQ(g.roomnames[3], "Cave");
    EXPECT_EQ(console(), (Lines{"configuring...", "reading fconfig.txt", "reading sub\\f.txt", "reading sub\\r.txt"}));
}

// A refused roommax still gives result 0, exactly one warning, and a name list that fits the value
// kept: after 50 and then 4096, roommax stays 50 and there are 51 names.
TEST_F(ConfigTest, RoommaxOutsideItsRangeIsRefusedWithAWarning) {
    const std::pair<const char*, int> cases[] = {
        {"roommax = -1\n", 199}, {"roommax = 0x1000\n", 199}, {"roommax = 50\nroommax = 4096\n", 50}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(shown(text));
        EXPECT_EQ(runformat(text), 0);
        EXPECT_EQ(g.roommax, expected);
        EXPECT_EQ(g.roomnames.size(), size_t(expected + 1));
        int warnings = 0;
        // Searching backwards from position 0 can match only at the start of the line, so this
        // counts the lines that begin with "warning: ".
        for (const std::string& line : console()) warnings += line.rfind("warning: ", 0) == 0;
        EXPECT_EQ(warnings, 1);
    }
    // The upper limit is itself allowed: 0xFFF gives 0x1000 names, one for each number from 0.
    EXPECT_EQ(runformat("roommax = 0xFFF\n"), 0);
    EXPECT_EQ(g.roommax, 0xFFF);
    EXPECT_EQ(g.roomnames.size(), 0x1000u);
}

// ---------------------------------------------------------------- numbers that do not fit

// A line of one of the four files and what it leaves: the number read back
// and the console line it gives ("" none).
struct FitCase {
    char file;   // S settings, F format, K keys, R room names
    const char* lines;
    // A function rather than a field pointer, because the results lie in different places: number
    // fields, the key table and the room names.
    std::function<long long()> value;
    long long expected;
    const char* warning;
};

// The table has 128 entries, so k must be 0 to 0x7F.
long long keyentry(int k) { return g.keytable[size_t(k)]; }
// The length stands in for the name: 0 means the room got none, 4 that "Near" arrived. The list
// must already be sized, so call it only after a successful run.
long long named(int room) { return (long long)g.roomnames[size_t(room)].size(); }

TEST_F(ConfigTest, NumbersThatDoNotFitTheirValueAreRefusedNeverWrapped) {
    // The lambda keeps just the field pointer and reads g when it is called. The table is built
    // before the first run, so a value read here would be out of date.
    auto v = [](int Globals::*m) { return [m] { return (long long)(g.*m); }; };
    // Many of these numbers are an acceptable one plus or minus a multiple of 2^32: 4294967299 is
    // 2^32 + 3, which cut to 32 bits would pass as screensize 3. For framedelay, 4294967311 would
    // wrap to 15, the built-in value, so there only the warning shows the refusal. framedelay
    // takes the whole int range, and its two ends are accepted. The long runs of zeros in the last
    // groups show that the value decides, not the number of digits.
    const FitCase cases[] = {
        // settings file
        {'S', "screensize = 4294967299\n", v(&Globals::screensize), 2, ""},   // wrapped: 3
        {'S', "screensize = 3\nwindowsize = -4294967292\n", v(&Globals::screensize), 3, ""},
        {'S', "screensize = 0x100000005\n", v(&Globals::screensize), 2, ""},
        {'S', "framedelay = 2147483647\n", v(&Globals::framedelay), 2147483647, ""},
        {'S', "framedelay = -2147483648\n", v(&Globals::framedelay), -2147483647LL - 1, ""},
        {'S', "framedelay = 2147483648\n", v(&Globals::framedelay), 15, "warning: framedelay out of range, kept 15"},
        {'S', "framedelay = 4294967311\n", v(&Globals::framedelay), 15, "warning: framedelay out of range, kept 15"},
        {'S', "largesize = -0x80000001\n", v(&Globals::largesize), 2, "warning: largesize out of range, kept 2"},
        {'S', "framedelay = 99999999999999999999999999\n", v(&Globals::framedelay), 15,
         "warning: framedelay out of range, kept 15"},
        {'S', "keeptemp = 1\nkeeptemp = 0x100000000\n", v(&Globals::keeptemp), 1, "warning: keeptemp out of range, kept 1"},
        {'S', "suspend = -4294967295\n", v(&Globals::suspend), 0, "warning: suspend out of range, kept 0"},
        // format file
        {'F', "roommax = 4294967301\n", v(&Globals::roommax), 199, "warning: roommax out of range, kept 199"},
        {'F', "filesize = 0x100020000\n", v(&Globals::filesize), 0x20000, "warning: filesize out of range, kept 131072"},
        {'F', "charmax = 4294967395\n", v(&Globals::charmax), 199, "warning: charmax out of range, kept 199"},
        {'F', "space = 0x100000020\n", v(&Globals::space), 0xFF, ""},
        {'F', "usesdte = 0x100000000\n", v(&Globals::usesdte), 1, "warning: usesdte out of range, kept 1"},
        {'F', "titletype = 0x100000001\n", v(&Globals::titletype), 0, "warning: titletype out of range, kept 0"},
        {'F', "walktiles = 0x100001234\n", v(&Globals::walktiles), 0, "warning: walktiles out of range, kept 0"},
        {'F', "walktiles = 0x100001234\n", v(&Globals::walktilesgiven), 0, "warning: walktiles out of range, kept 0"},
        {'F', "cdatapos = 0x10001AAE8\n", v(&Globals::cdatapos), 0x1AAE8, "warning: cdatapos out of range, kept 109288"},
        // keys file: both sides hexadecimal
        {'K', "100000041=80\n", [] { return keyentry(0x41); }, 0, ""},
        {'K', "41=100000080\n", [] { return keyentry(0x41); }, 0, ""},
        {'K', "0000000000041=00000000080\n", [] { return keyentry(0x41); }, 0x80, ""},
        // room-name file
        {'R', "room100000005 = Far\n", [] { return named(5); }, 0, ""},
        {'R', "room0000000005 = Near\n", [] { return named(5); }, 4, ""},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.file) + ": " + shown(c.lines));
        // Both files are written for each case, empty unless the case is theirs. The format text
        // names both, and lines from the case before must not remain.
        put("k.txt", c.file == 'K' ? c.lines : "");
        put("r.txt", c.file == 'R' ? c.lines : "");
        // typenames must be on, or the keys file would not be read and its cases would pass
        // without testing anything.
        std::string format = "typenames = 1\nkeysfile = k.txt\nroomfile = r.txt\n";
        if (c.file == 'F') format += c.lines;
        // A refused number does not make start-up fail: the result is 0 with or without a warning.
        EXPECT_EQ(run(c.file == 'S' ? c.lines : "", format), 0);
        EXPECT_EQ(c.value(), c.expected);
        Lines warnings;
        for (const std::string& line : console())
            if (line.rfind("warning: ", 0) == 0) warnings.push_back(line);
        // The whole list is compared, so a second warning, or one where none is due, fails as
        // well. An empty text in the case means that no warning is expected.
        EXPECT_EQ(warnings, *c.warning ? Lines{c.warning} : Lines{});
        // Nothing else moved: the key table and the room names hold only what the case set.
        int keys = 0, rooms = 0;
        for (uint8_t b : g.keytable) keys += b != 0;
        for (const std::string& n : g.roomnames) rooms += !n.empty();
        // At most one rather than exactly one, because a refused keys or room line leaves none.
        EXPECT_LE(keys, c.file == 'K' ? 1 : 0);
        EXPECT_LE(rooms, c.file == 'R' ? 1 : 0);
    }
}

// ---------------------------------------------------------------- extreme format values

TEST_F(ConfigTest, ExtremeFormatValuesAreRefusedAndTheEarlierValueKept) {
    struct Case {
        const char* line;
        int Globals::*value;
        int expected;
        const char* warning;
    };
    // Limits are tested from both sides: a position may be 0x7FFFFF but not 0x800000, while
    // filesize, being a size, may be 0x800000 but not 0. Warnings name the key as the file spells
    // it, even where the field is called otherwise (spherepos sets crystalpos), and give the kept
    // value in decimal. The "given" flags are set only by an accepted line: fcaddr1pos = -1 leaves
    // its flag at 0.
    const Case cases[] = {
        {"charmax = 0x7FFFFFFF\n", &Globals::charmax, 199, "warning: charmax out of range, kept 199"},
        {"filesize = -2147483648\n", &Globals::filesize, 0x20000, "warning: filesize out of range, kept 131072"},
        {"cdatapos = 0x7FFFFFFF\n", &Globals::cdatapos, 0x1AAE8, "warning: cdatapos out of range, kept 109288"},
        {"hpvalues = 0x7FFFFFFF\n", &Globals::hpvalues, 0x1B254, "warning: hpvalues out of range, kept 111188"},
        {"movesstart = -0x80000000\n", &Globals::movesstart, 0x1B321, "warning: movesstart out of range, kept 111393"},
        {"movesstart = -1\n", &Globals::movesstart, 0x1B321, "warning: movesstart out of range, kept 111393"},
        {"filesize = 0\n", &Globals::filesize, 0x20000, "warning: filesize out of range, kept 131072"},
        {"filesize = 0x800001\n", &Globals::filesize, 0x20000, "warning: filesize out of range, kept 131072"},
        {"filesize = 0x800000\n", &Globals::filesize, 0x800000, ""},
        {"filesize = 1\n", &Globals::filesize, 1, ""},
        {"cdatapos = 0x7FFFFF\n", &Globals::cdatapos, 0x7FFFFF, ""},
        {"cdatapos = 0x800000\n", &Globals::cdatapos, 0x1AAE8, "warning: cdatapos out of range, kept 109288"},
        {"cdatapos = 0\n", &Globals::cdatapos, 0, ""},
        {"charmax = 0xFF\n", &Globals::charmax, 0xFF, ""},
        {"charmax = 0x100\n", &Globals::charmax, 199, "warning: charmax out of range, kept 199"},
        {"charmax = -1\n", &Globals::charmax, 199, "warning: charmax out of range, kept 199"},
        {"abilmax = 0x100\n", &Globals::abilmax, 255, "warning: abilmax out of range, kept 255"},
        {"charmax = 5\ncharmax = 0x7FFFFFFF\n", &Globals::charmax, 5, "warning: charmax out of range, kept 5"},
        {"encformmax = 0x20\n", &Globals::encformmax, 30, "warning: encformmax out of range, kept 30"},
        {"stextlast = 0x1FF\n", &Globals::stextlast, 0x1FF, ""},
        {"stextlast = 0x200\n", &Globals::stextlast, 270, "warning: stextlast out of range, kept 270"},
        {"sfxlast = 0x40\n", &Globals::sfxlast, 36, "warning: sfxlast out of range, kept 36"},
        {"exitmax = 0x1FF\n", &Globals::exitmax, 0x1FF, ""},
        {"mccapwrite = 0x800000\n", &Globals::mccapwrite, 0x1E3, "warning: mccapwrite out of range, kept 483"},
        {"fcaddr1pos = -1\n", &Globals::fcaddrgiven, 0, "warning: fcaddr1pos out of range, kept 0"},
        {"lflavpos = 0x7FFFFF\n", &Globals::lflavposgiven, 1, ""},
        {"spherepos = 0x800000\n", &Globals::crystalpos, 0xBE00, "warning: spherepos out of range, kept 48640"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.line));
        EXPECT_EQ(runformat(c.line), 0);
        EXPECT_EQ(g.*c.value, c.expected);
        Lines warnings;
        for (const std::string& line : console())
            if (line.rfind("warning: ", 0) == 0) warnings.push_back(line);
        EXPECT_EQ(warnings, *c.warning ? Lines{c.warning} : Lines{});
    }
}

// Every format number names an offset, an address or a size in the largest
// cartridge, unless it is one of the ids, the switches or the bytes below.
TEST_F(ConfigTest, EveryFormatPositionIsHeldToTheLargestCartridge) {
    // The highest accepted value of each key that is not held to the position limit. A number key
    // missing from this list is tested against 0x7FFFFF.
    const std::map<std::string, int> ids = {
        {"filesize", 0x800000}, {"roommax", 0xFFF}, {"charmax", 0xFF}, {"abilmax", 0xFF}, {"piclistmax", 0xFF},
        {"ssetmax", 0xFF}, {"enclistmax", 0xFF}, {"encformmax", 0x1F}, {"flavourmax", 0xFF}, {"eatermax", 0xFF},
        {"outcomemax", 0xFF}, {"exitmax", 0x1FF}, {"fca1base", 0xFF}, {"fca1max", 0xFF}, {"fca2base", 0xFF},
        {"fca2max", 0xFF}, {"shopfirst", 0xFF}, {"shoplast", 0xFF}, {"guildfirst", 0xFF}, {"guildlast", 0xFF},
        {"mtextfirst", 0x1FF}, {"mtextlast", 0x1FF}, {"stextfirst", 0x1FF}, {"stextlast", 0x1FF},
        {"ftextfirst", 0x1FF}, {"ftextlast", 0x1FF}, {"musicfirst", 0x3F}, {"musiclast", 0x3F},
        {"sfxfirst", 0x3F}, {"sfxlast", 0x3F}};
    // Left out of the test altogether, since neither the position limit nor a limit in ids is
    // meant to apply to it.
    const std::set<std::string> others = {"titletype"};
    // The loop walks the program's own key list, so a new numeric format key is tested here
    // without further work. If it is not a position, a switch or a byte, it needs an entry in ids
    // or others, or the test will expect the limit 0x7FFFFF.
    for (const qv::KeyEntry& k : qv::keyentries()) {
        if (k.file != 'F' || !k.number || k.kind == qv::KeyKind::Switch || k.kind == qv::KeyKind::Byte ||
            others.count(k.key))
            continue;
        SCOPED_TRACE(k.key);
        auto it = ids.find(k.key);
        int hi = it == ids.end() ? 0x7FFFFF : it->second;
        // filesize alone starts at 1; the other keys accept 0.
        int lo = std::string(k.key) == "filesize" ? 1 : 0;
        EXPECT_EQ(runformat(std::string(k.key) + " = " + std::to_string(hi) + "\n"), 0);
        EXPECT_EQ(g.*k.number, hi);
        EXPECT_EQ(runformat(std::string(k.key) + " = " + std::to_string(lo) + "\n"), 0);
        EXPECT_EQ(g.*k.number, lo);
        // The nearest values outside the range on either side: for filesize 0x800001 and 0, for a
        // position 0x800000 and -1.
        for (long long out : {(long long)hi + 1, (long long)lo - 1}) {
            runformat(std::string(k.key) + " = " + std::to_string(out) + "\n");
            // The result is copied first, because g is then rebuilt with nothing but the built-in
            // values to learn what should have been kept. From here on g holds the expected
            // number, which is also the one the warning must show. The console still has the lines
            // of the run above.
            qv::Globals now = g;
            qv::zerovalues();
            g.programdir = dir.path();
            qv::setbuiltins();
            EXPECT_EQ(now.*k.number, g.*k.number) << out;
            EXPECT_TRUE(std::find(console().begin(), console().end(),
                                  std::string("warning: ") + k.key + " out of range, kept " +
                                      std::to_string(g.*k.number)) != console().end())
                << out;
        }
    }
}

// ---------------------------------------------------------------- malformed keys

TEST_F(ConfigTest, KeysThatAreNotPlainHexDigitsChangeNoEntry) {
    // Signs, blanks between digits, a 0x prefix, other letters and an empty side each spoil the
    // line, although 0x is accepted for numbers in the settings and format files. Only the last
    // line, 45=80, is valid; it shows that reading goes on after the bad ones.
    put("k.txt", "-1=05\n0x42=99\n+1=05\n4 1=05\n=05\ng1=05\n41=0x80\n42=-1\n43=8G\n44=\n45=80\n");
    // The same rule for the digits after "room": they may not be missing, signed, prefixed, set
    // apart by a blank or followed by another letter. Only room06 gets its name.
    put("r.txt", "room=Hall\nroom-1=Hall\nroom0x2=Hall\nroom+2=Hall\nroom 3=Hall\nroomG=Hall\nroom4h=Hall\n"
                 "room06=Inn\n");
    EXPECT_EQ(runformat("typenames = 1\nkeysfile = k.txt\nroomfile = r.txt\n"), 0);
    std::array<uint8_t, 128> expected{};
    expected[0x45] = 0x80;
    EXPECT_EQ(g.keytable, expected);
    Lines rooms(200);
    rooms[6] = "Inn";
    EXPECT_EQ(g.roomnames, rooms);
}

// ---------------------------------------------------------------- working copy

struct TempCase {
    // Files that exist in the program folder before the run; their contents do not matter.
    std::vector<std::string> present;
    const char* settings;
    const char* expected;  // in the program folder
    // Whether the console must report that another name was chosen.
    bool replaced;
};

// Another name is sought only if the configured file exists, so temp0000.tmp on its own changes
// nothing. The lowest free number is taken: with 0000, 0001 and 0003 in use it is 0002. The
// replacement lies directly in the program folder, even when the configured name was in work/.
TEST_F(ConfigTest, AlternativeWorkingCopyName) {
    const TempCase cases[] = {
        {{}, "", "editrom.tmp", false},
        {{"editrom.tmp"}, "", "temp0000.tmp", true},
        {{"editrom.tmp", "temp0000.tmp"}, "", "temp0001.tmp", true},
        {{"editrom.tmp", "temp0000.tmp", "temp0001.tmp", "temp0003.tmp"}, "", "temp0002.tmp", true},
        {{"temp0000.tmp"}, "", "editrom.tmp", false},
        {{"work/w.tmp"}, "tempfile = work/w.tmp\n", "temp0000.tmp", true},
        {{}, "tempfile = work/w.tmp\n", "work/w.tmp", false},
    };
    for (const TempCase& c : cases) {
        // Files of the case before would count as names in use and shift the expected number.
        clear();
        SCOPED_TRACE(shown(c.settings) + " -> " + c.expected);
        for (const std::string& name : c.present) put(name, "x");
        EXPECT_EQ(run(c.settings, ""), 0);
        EXPECT_EQ(g.tempfile, dir.path() + c.expected);
        Lines expected = {"configuring...", "reading fconfig.txt"};
        // The report stands between the two reading lines: the name is settled after the settings
        // and before the format file is read.
        if (c.replaced) expected.push_back("generating alternative tempfile path");
        expected.push_back("reading f.txt");
        EXPECT_EQ(console(), expected);
    }
}

// ---------------------------------------------------------------- font-matrix block

std::vector<int> builtinkinds() {
    std::vector<int> k(256);
    // The built-in kinds by range: 0x00-0x3F are 3, 0x40-0x4D are 2, 0x4E-0x7F are 0, 0x80-0xF6
    // are 1 and the rest are 4. Tests start from this list and overwrite the entries their block
    // sets, so entries beyond a short block are checked too.
    for (int i = 0; i < 256; ++i) k[size_t(i)] = i <= 0x3F ? 3 : i <= 0x4D ? 2 : i <= 0x7F ? 0 : i <= 0xF6 ? 1 : 4;
    return k;
}

// Copied to a vector of ints so that it compares directly with the expected lists.
std::vector<int> kinds() { return std::vector<int>(g.fontmatrix.begin(), g.fontmatrix.end()); }

// Letters fill the entries in order, whatever the blanks and line ends between them: 64 "c", 14
// "f" and 48 "n" make 126, so entries 0 to 0x7D are set. 0x7E and 0x7F keep their built-in 0,
// which shows that the count did not slip. The block may also end with the file, well short of 256
// letters.
TEST_F(ConfigTest, FontMatrixBlockOverSeveralLines) {
    std::string block = "fontmatrix = :\n";
    for (int i = 0; i < 64; ++i) block += i % 16 == 15 ? "c\n" : "c ";
    block += "ffffffffffffff\r\n";
    for (int i = 0; i < 48; ++i) block += i % 8 == 7 ? "n\n" : "n";
    EXPECT_EQ(runformat(block), 0);
    std::vector<int> expected = builtinkinds();
    for (int i = 0; i < 0x40; ++i) expected[size_t(i)] = 3;
    for (int i = 0x40; i < 0x4E; ++i) expected[size_t(i)] = 2;
    for (int i = 0x4E; i < 0x7E; ++i) expected[size_t(i)] = 1;
    EXPECT_EQ(kinds(), expected);
}

struct BlockCase {
    const char* text;
    std::vector<int> first;  // the kinds of entries 0.. that the block sets
};

TEST_F(ConfigTest, FontMatrixLetters) {
    // The first case gives each accepted character its kind: c 3, f 2, 1 5, 2 6, n 1, b 4, d 7, h
    // 8. Other characters, capitals included, are passed over without using up an entry, so the
    // third case sets just entry 0. Inside the block "#" starts no comment, though on the opening
    // line it does. Letters on a last line without a line end still count, unlike a key line
    // there.
    const BlockCase cases[] = {
        {"fontmatrix = :\ncf12nbdh\n", {3, 2, 5, 6, 1, 4, 7, 8}},
        {"fontmatrix = :\n#cn b\n", {3, 1, 4}},
        {"fontmatrix = :\nC F N 0 3 9 x = . ; n\n", {1}},
        {"fontmatrix = : # the block\nnn\n", {1, 1}},
        {"fontmatrix=:\r\nbb", {4, 4}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(shown(c.text));
        runformat(c.text);
        std::vector<int> expected = builtinkinds();
        for (size_t i = 0; i < c.first.size(); ++i) expected[i] = c.first[i];
        EXPECT_EQ(kinds(), expected);
    }
}

// A block opens only when the value is exactly ":" and the key is in lower case. The charmax line
// after it is the proof: in an open block it would be taken as letters and charmax would stay 199.
TEST_F(ConfigTest, FontMatrixLinesWithOtherValuesStartNoBlock) {
    for (const char* text : {"fontmatrix = x\ncharmax = 5\n", "fontmatrix = ::\ncharmax = 5\n",
                             "fontmatrix = :n\ncharmax = 5\n", "Fontmatrix = :\ncharmax = 5\n",
                             "fontmatrix : \ncharmax = 5\n"}) {
        SCOPED_TRACE(shown(text));
        runformat(text);
        EXPECT_EQ(g.charmax, 5);
        EXPECT_EQ(kinds(), builtinkinds());
    }
    // Only the format file has the block.
    run("fontmatrix = :\nscreensize = 4\n", "");
    EXPECT_EQ(g.screensize, 4);
    EXPECT_EQ(kinds(), builtinkinds());
}

TEST_F(ConfigTest, FullBlockEndsOnTheLineOfItsLastLetter) {
    std::string block = "fontmatrix = :\n";
    // 255 letters in rows of 32 leave the last row one short and without a line end, so the "n"
    // added next is the 256th letter and shares its line with the charmax text.
    for (int i = 0; i < 255; ++i) block += i % 32 == 31 ? "d\n" : "d";
    block += "n charmax=5 # x\nabilmax = 9\n";
    EXPECT_EQ(runformat(block), 0);
    std::vector<int> expected(256, 7);
    expected[255] = 1;
    EXPECT_EQ(kinds(), expected);
    // What follows the last letter on its line is dropped, so charmax keeps its built-in value;
    // the next line is read as a key line again, and abilmax becomes 9.
    EXPECT_EQ(g.charmax, 199);
    EXPECT_EQ(g.abilmax, 9);
}

TEST_F(ConfigTest, ShortBlockReadsTheRestOfTheFileAsLetters) {
    // The block is still open, so the next line's "c" and "h" are letters, not a key.
    EXPECT_EQ(runformat("fontmatrix = :\nnnnnnnnnnn\ncharmax = 5\n"), 0);
    std::vector<int> expected = builtinkinds();
    for (int i = 0; i < 10; ++i) expected[size_t(i)] = 1;
    // Of "charmax = 5" only "c" and "h" are block letters, so they land in entries 10 and 11 as
    // kinds 3 and 8, and the other characters use up no entry.
    expected[10] = 3;
    expected[11] = 8;
    EXPECT_EQ(kinds(), expected);
    EXPECT_EQ(g.charmax, 199);
}

// ---------------------------------------------------------------- keys file

TEST_F(ConfigTest, KeysFile) {
    // Entries run to 7F and values to FF, so 80=41, 100=01 and 05 = 100 are refused. Blanks, small
    // hex digits and a comment after the value are accepted, as 2a = c3 shows.
    put("k.txt", "41=80\n80=41\n7F=FF\n05 = 100\n100=01\n# 06=07\n 2a = c3 # star\n");
    EXPECT_EQ(runformat("typenames = 1\nkeysfile = k.txt\n"), 0);
    std::array<uint8_t, 128> expected{};
    expected[0x41] = 0x80;
    expected[0x7F] = 0xFF;
    expected[0x2A] = 0xC3;
    EXPECT_EQ(g.keytable, expected);
    EXPECT_EQ(console().back(), "reading k.txt");
}

TEST_F(ConfigTest, KeysFileIsReadOnlyWithTypenames) {
    put("k.txt", "41=80\n");
    // The file is read only if typenames is on and the file is named and present. Otherwise it is
    // skipped without a console line, and start-up still succeeds.
    for (const char* text : {"keysfile = k.txt\n", "typenames = 0\nkeysfile = k.txt\n", "typenames = 1\nkeysfile = none.txt\n",
                             "typenames = 1\n"}) {
        SCOPED_TRACE(shown(text));
        EXPECT_EQ(runformat(text), 0);
        EXPECT_EQ(g.keytable, (std::array<uint8_t, 128>{}));
        EXPECT_EQ(console().back(), "reading f.txt");
    }
}

// ---------------------------------------------------------------- room-name file

TEST_F(ConfigTest, RoomNameFile) {
    // Blanks at the end of a name are cut and those inside it kept. The number is hexadecimal in
    // either case, so room1F and room1f are the same room and the later name wins; the word "room"
    // itself must be in lower case. 0C7 is 199, the last room under the built-in roommax, and 0C8
    // is past it. A line without "=" gives no name.
    put("r.txt", "room05 = Town of Base  \nroom0C8=Far\nROOM06=Loud\nRoom07=Loud\nroom0C7=Last\nroom1F=Castle\n"
                 "room1f = Castle 2\nroom09 Hall\nroom0A = Inn # upstairs\n");
    EXPECT_EQ(runformat("roomfile = r.txt\n"), 0);
    Lines expected(200);
    expected[5] = "Town of Base";
    expected[0xC7] = "Last";
    expected[0x1F] = "Castle 2";
    expected[0x0A] = "Inn";
    EXPECT_EQ(g.roomnames, expected);
    EXPECT_EQ(console().back(), "reading r.txt");
}

TEST_F(ConfigTest, RoomNamesFollowTheFormatFilesRoommax) {
    put("r.txt", "room20 = Top\nroom21 = Past\n");
    // roommax comes after roomfile on purpose: the names are read once the whole format file is
    // done, so the order of the two lines does not matter. Room 0x20 is the last one kept, in a
    // list of 0x21.
    EXPECT_EQ(runformat("roomfile = r.txt\nroommax = 0x20\n"), 0);
    Lines expected(0x21);
    expected[0x20] = "Top";
    EXPECT_EQ(g.roomnames, expected);
}

// Unlike a missing format file, this one is optional: the result is 0 and the name list is still
// sized, with empty names.
TEST_F(ConfigTest, MissingRoomNameFileIsSkipped) {
    for (const char* text : {"roomfile = none.txt\n", ""}) {
        SCOPED_TRACE(shown(text));
        EXPECT_EQ(runformat(text), 0);
        EXPECT_EQ(g.roomnames, Lines(200));
        EXPECT_EQ(console().back(), "reading f.txt");
    }
}

}  // namespace
