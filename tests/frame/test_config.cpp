// Reading the settings, format, keys and room-name files at start-up.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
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

std::string shown(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return out;
}

class ConfigTest : public ::testing::Test {
protected:
    void put(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        qvtest::writefile(dir.file(name), bytes);
    }
    // Reads the program folder as start-up does.
    int run() {
        platform::clearConsoleLines();
        qv::zerovalues();
        g.programdir = dir.path();
        g.settingsfile = "fconfig.txt";
        return qv::readconfig();
    }
    // A settings file naming the format file f.txt, and that format file.
    int run(const std::string& settings, const std::string& format) {
        put("fconfig.txt", "formatfile = f.txt\n" + settings);
        put("f.txt", format);
        return run();
    }
    int runformat(const std::string& format) { return run("", format); }
    // Empties the program folder.
    void clear() {
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    }
    static const Lines& console() { return platform::consoleLines(); }

    qvtest::TempDir dir;
};

// ---------------------------------------------------------------- line grammar

struct LineCase {
    char file;
    const char* text;
    int Globals::*value;
    int expected;
};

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
    EXPECT_EQ(g.roomnames, Lines(200));
}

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
        put("fconfig.txt", s);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(console(), (Lines{"configuring...", "reading fconfig.txt"}));
        EXPECT_EQ(g.screensize, 4);
        EXPECT_EQ(g.charmax, 199);
        EXPECT_TRUE(g.roomnames.empty());
    }
}

TEST_F(ConfigTest, BackslashInFileNamesCountsAsSlash) {
    put("fconfig.txt", "formatfile = sub\\f.txt\n");
    put("sub/f.txt", "charmax = 7\nroomfile = sub\\r.txt\n");
    put("sub/r.txt", "room03 = Cave\n");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g.charmax, 7);
    EXPECT_EQ(g.roomnames[3], "Cave");
    EXPECT_EQ(console(), (Lines{"configuring...", "reading fconfig.txt", "reading sub\\f.txt", "reading sub\\r.txt"}));
}

TEST_F(ConfigTest, RoommaxOutsideItsRangeIsRefusedWithAWarning) {
    const std::pair<const char*, int> cases[] = {
        {"roommax = -1\n", 199}, {"roommax = 0x1000\n", 199}, {"roommax = 50\nroommax = 4096\n", 50}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(shown(text));
        EXPECT_EQ(runformat(text), 0);
        EXPECT_EQ(g.roommax, expected);
        EXPECT_EQ(g.roomnames.size(), size_t(expected + 1));
        int warnings = 0;
        for (const std::string& line : console()) warnings += line.rfind("warning: ", 0) == 0;
        EXPECT_EQ(warnings, 1);
    }
    EXPECT_EQ(runformat("roommax = 0xFFF\n"), 0);
    EXPECT_EQ(g.roommax, 0xFFF);
    EXPECT_EQ(g.roomnames.size(), 0x1000u);
}

// ---------------------------------------------------------------- working copy

struct TempCase {
    std::vector<std::string> present;
    const char* settings;
    const char* expected;  // in the program folder
    bool replaced;
};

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
        clear();
        SCOPED_TRACE(shown(c.settings) + " -> " + c.expected);
        for (const std::string& name : c.present) put(name, "x");
        EXPECT_EQ(run(c.settings, ""), 0);
        EXPECT_EQ(g.tempfile, dir.path() + c.expected);
        Lines expected = {"configuring...", "reading fconfig.txt"};
        if (c.replaced) expected.push_back("generating alternative tempfile path");
        expected.push_back("reading f.txt");
        EXPECT_EQ(console(), expected);
    }
}

// ---------------------------------------------------------------- font-matrix block

std::vector<int> builtinkinds() {
    std::vector<int> k(256);
    for (int i = 0; i < 256; ++i) k[size_t(i)] = i <= 0x3F ? 3 : i <= 0x4D ? 2 : i <= 0x7F ? 0 : i <= 0xF6 ? 1 : 4;
    return k;
}

std::vector<int> kinds() { return std::vector<int>(g.fontmatrix.begin(), g.fontmatrix.end()); }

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
    for (int i = 0; i < 255; ++i) block += i % 32 == 31 ? "d\n" : "d";
    block += "n charmax=5 # x\nabilmax = 9\n";
    EXPECT_EQ(runformat(block), 0);
    std::vector<int> expected(256, 7);
    expected[255] = 1;
    EXPECT_EQ(kinds(), expected);
    EXPECT_EQ(g.charmax, 199);
    EXPECT_EQ(g.abilmax, 9);
}

TEST_F(ConfigTest, ShortBlockReadsTheRestOfTheFileAsLetters) {
    // The block is still open, so the next line's "c" and "h" are letters, not a key.
    EXPECT_EQ(runformat("fontmatrix = :\nnnnnnnnnnn\ncharmax = 5\n"), 0);
    std::vector<int> expected = builtinkinds();
    for (int i = 0; i < 10; ++i) expected[size_t(i)] = 1;
    expected[10] = 3;
    expected[11] = 8;
    EXPECT_EQ(kinds(), expected);
    EXPECT_EQ(g.charmax, 199);
}

// ---------------------------------------------------------------- keys file

TEST_F(ConfigTest, KeysFile) {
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
    EXPECT_EQ(runformat("roomfile = r.txt\nroommax = 0x20\n"), 0);
    Lines expected(0x21);
    expected[0x20] = "Top";
    EXPECT_EQ(g.roomnames, expected);
}

TEST_F(ConfigTest, MissingRoomNameFileIsSkipped) {
    for (const char* text : {"roomfile = none.txt\n", ""}) {
        SCOPED_TRACE(shown(text));
        EXPECT_EQ(runformat(text), 0);
        EXPECT_EQ(g.roomnames, Lines(200));
        EXPECT_EQ(console().back(), "reading f.txt");
    }
}

}  // namespace
