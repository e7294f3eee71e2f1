// The platform layer on its own: grids clip, BMPs round-trip, scripts parse.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/platform.h"
#include "tests/harness.h"

namespace {

using platform::Colour;

TEST(PlatformGrid, PrimitivesClipToTheGrid) {
    int g = platform::createGrid(10, 8);
    // 0 is not a valid grid handle.
    ASSERT_NE(g, 0);
    Colour red = platform::rgb(255, 0, 0), blue = platform::rgb(0, 0, 255);
    // Both corners belong to the box: clipped, it covers columns 0 to 2 and rows 0 to 1, so (2, 1)
    // is red and (3, 1) is not.
    platform::fillBox(g, -5, -5, 2, 1, red);          // partly outside
    platform::drawLine(g, -3, 7, 20, 7, blue);        // runs off both sides
    platform::drawPoint(g, 10, 0, red);               // just outside
    platform::drawPoint(g, -1, -1, red);
    EXPECT_EQ(platform::getPoint(g, 0, 0), red);
    EXPECT_EQ(platform::getPoint(g, 2, 1), red);
    // 0 is the value of a pixel never drawn on, and also what reading outside the grid gives, as
    // at (50, 50) below.
    EXPECT_EQ(platform::getPoint(g, 3, 1), 0u);
    EXPECT_EQ(platform::getPoint(g, 0, 7), blue);
    EXPECT_EQ(platform::getPoint(g, 9, 7), blue);
    EXPECT_EQ(platform::getPoint(g, 9, 0), 0u);
    EXPECT_EQ(platform::getPoint(g, 50, 50), 0u);
    platform::destroyGrid(g);
    // A destroyed handle no longer leads to any data.
    EXPECT_EQ(platform::gridData(g), nullptr);
}

TEST(PlatformGrid, CopyRectClipsSourceAndTarget) {
    int src = platform::createGrid(4, 4), dst = platform::createGrid(4, 4);
    // Each source pixel holds its own position as red and green. Blue is 1 so that even pixel (0,
    // 0) differs from an untouched target pixel.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) platform::drawPoint(src, x, y, platform::rgb(x, y, 1));
    // A rectangle that starts left of the source and lands partly off the target.
    platform::copyRect(dst, 2, -1, src, -1, 0, 3, 3);
    // Source (0,1) goes to target (2 + 1, -1 + 1).
    EXPECT_EQ(platform::getPoint(dst, 3, 0), platform::rgb(0, 1, 1));
    // Source (0, 3) lands at (2 + 1, -1 + 3). Row 3 is copied, so the last two arguments name the
    // far corner, which is included; a height of 3 would have ended at row 2.
    EXPECT_EQ(platform::getPoint(dst, 3, 2), platform::rgb(0, 3, 1));
    // Target column 2 matches source column -1, which does not exist, so it stays untouched
    // instead of taking the first real column.
    EXPECT_EQ(platform::getPoint(dst, 2, 0), 0u);
    platform::destroyGrid(src);
    platform::destroyGrid(dst);
}

TEST(PlatformGrid, ScaledCopyIsNearestNeighbour) {
    int src = platform::createGrid(3, 3), dst = platform::createGrid(9, 9);
    // At three times the size this one pixel becomes the block of columns 3 to 5 and rows 6 to 8,
    // with no blending at its edges.
    platform::drawPoint(src, 1, 2, platform::rgb(9, 9, 9));
    platform::copyScaled(dst, src);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(platform::getPoint(dst, x, y), (x / 3 == 1 && y / 3 == 2) ? platform::rgb(9, 9, 9) : 0u);
    platform::destroyGrid(src);
    platform::destroyGrid(dst);
}

TEST(PlatformGrid, BmpRoundTrip) {
    qvtest::TempDir dir;
    platform::GridData g;
    g.width = 5;
    g.height = 3;
    g.pixels.resize(15);
    // Fifteen different colours, so swapped rows, columns or channels would show in the
    // comparison.
    for (int i = 0; i < 15; ++i) g.pixels[size_t(i)] = platform::rgb(i * 10, 255 - i, i);
    ASSERT_TRUE(platform::saveBmp(g, dir.file("a.bmp")));
    platform::GridData back;
    ASSERT_TRUE(platform::loadBmp(dir.file("a.bmp"), back));
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, g.pixels);
    std::string bytes = qvtest::readfile(dir.file("a.bmp"));
    // Five pixels take 15 bytes, padded to 16, which makes 102 bytes in all.
    EXPECT_EQ(bytes.size(), 54u + 16u * 3u);  // rows padded to 4 bytes
    EXPECT_EQ(bytes[28], 24);                  // 24 bits a pixel
}

// A key name with the virtual key code it must give and the character it must type.
struct KeyCase {
    const char* name;
    int vk;
    int ch;  // -1: types nothing
};

TEST(PlatformScript, KeyNames) {
    // Names ignore case, and a letter types its lower case unless shift+ is put before it, so "Z"
    // types z. A code in hex gives the same key as the letter but types nothing: compare "0x41"
    // with "a".
    const KeyCase cases[] = {
        {"a", 0x41, 'a'},     {"Z", 0x5A, 'z'},        {"shift+A", 0x41, 'A'}, {"7", 0x37, '7'},
        {"Enter", 0x0D, -1},  {"ESC", 0x1B, -1},       {"tab", 0x09, -1},      {"Backspace", 0x08, -1},
        {"Space", 0x20, ' '}, {"Left", 0x25, -1},      {"Up", 0x26, -1},       {"Right", 0x27, -1},
        {"Down", 0x28, -1},   {"Home", 0x24, -1},      {"End", 0x23, -1},      {"PageUp", 0x21, -1},
        {"PageDown", 0x22, -1}, {"Insert", 0x2D, -1},  {"Delete", 0x2E, -1},   {"F1", 0x70, -1},
        {"F5", 0x74, -1},     {"f12", 0x7B, -1},       {"Ctrl", 0x11, -1},     {"Alt", 0x12, -1},
        {"Pause", 0x13, -1},  {"Num2", 0x62, -1},      {"num8", 0x68, -1},     {"0x41", 0x41, -1},
    };
    for (const KeyCase& c : cases) {
        int word = 0;
        ASSERT_TRUE(platform::keyStateForName(c.name, word)) << c.name;
        // The key code sits in the top byte of the word.
        EXPECT_EQ((word >> 24) & 0xFF, c.vk) << c.name;
        // A value of 1 in bits 20 and 21 marks a typed character, which is then in the low 16
        // bits. Keys that type nothing must not carry that mark.
        if (c.ch < 0)
            EXPECT_NE((word >> 20) & 3, 1) << c.name;
        else
            EXPECT_EQ(word & 0xFFFF, c.ch) << c.name;
    }
    // Function keys end at 12 and start at 1, Shift counts only as a prefix, and a hex code must
    // fit in one byte.
    for (const char* bad : {"F13", "F0", "Shift", "0x100", "foo", ""}) {
        int word = 0;
        EXPECT_FALSE(platform::keyStateForName(bad, word)) << bad;
    }
}

TEST(PlatformScript, CommandsQueueInputsAndBadLinesAreRefused) {
    // The input queue is shared by the whole process, so leftovers would spoil the count below.
    platform::clearInput();
    std::string error;
    // The script also mixes in a blank line, a carriage return, leading spaces and a trailing
    // note, none of which may disturb parsing. The wait line adds nothing to the number of pending
    // inputs.
    ASSERT_TRUE(platform::queueScript("# a comment\n\nkey Down 3\r\ntype a-B\nclick 10 20\n  press 1 2 # note\n"
                                      "release 3 4\nclose\nredraw\nwait 50\nshot x.bmp\nkey Z\n",
                                      error))
        << error;
    // 3 keys + 3 typed + press/release + press + release + close + redraw + shot + key
    EXPECT_EQ(platform::pendingInputs(), 14u);
    platform::clearInput();

    struct Bad {
        const char* text;
        const char* message;
    };
    // The first script has a good line before the bad one, which shows that lines are counted from
    // 1 and that the good line is not queued either.
    const Bad bad[] = {
        {"key Down\nfly 1 2\n", "script line 2: "},
        {"key Nope\n", "script line 1: "},
        {"click 1\n", "script line 1: "},
        {"key Down 0\n", "script line 1: "},
        {"wait -1\n", "script line 1: "},
        {"shot\n", "script line 1: "},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(platform::queueScript(b.text, error)) << b.text;
        // rfind from position 0 finds the text only at the very start, so this checks a prefix and
        // leaves the rest of the message free.
        EXPECT_EQ(error.rfind(b.message, 0), 0u) << error;
        EXPECT_EQ(platform::pendingInputs(), 0u) << "nothing is queued from a bad script";
    }
}

TEST(PlatformFiles, CopyFileSafelyReplacesWholeOrNothing) {
    qvtest::TempDir dir;
    // More than 65536 bytes, so a copy working in blocks of 64 KiB or less needs several rounds.
    qvtest::writefile(dir.file("a"), std::string(70000, 'x'));
    qvtest::writefile(dir.file("b"), std::string("old"));
    ASSERT_TRUE(platform::copyFileSafely(dir.file("a"), dir.file("b")));
    EXPECT_EQ(qvtest::readfile(dir.file("b")), std::string(70000, 'x'));
    // A missing source or an unwritable folder leave the target as it was.
    EXPECT_FALSE(platform::copyFileSafely(dir.file("missing"), dir.file("b")));
    EXPECT_EQ(qvtest::readfile(dir.file("b")).size(), 70000u);
    EXPECT_FALSE(platform::copyFileSafely(dir.file("a"), dir.file("nofolder/b")));
    // No temporary file is left behind.
    EXPECT_EQ(platform::listDirectory(dir.path()).size(), 2u);
}

TEST(PlatformFiles, CopyOverALinkWritesItsTarget) {
    qvtest::TempDir dir;
    qvtest::writefile(dir.file("new"), std::string("new bytes"));
    qvtest::writefile(dir.file("real"), std::string("old"));
    std::filesystem::create_symlink(dir.file("real"), dir.file("link"));
    ASSERT_TRUE(platform::copyFileSafely(dir.file("new"), dir.file("link")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link")));
    EXPECT_EQ(qvtest::readfile(dir.file("real")), "new bytes");
}

TEST(PlatformFiles, SameFileByIdentity) {
    qvtest::TempDir dir;
    qvtest::writefile(dir.file("x"), std::string("1"));
    qvtest::writefile(dir.file("y"), std::string("1"));
    // dir.path() ends in a slash, so this spells the file as "./x" inside the folder and the next
    // line doubles the slash. Different spellings must still count as one file.
    EXPECT_TRUE(platform::sameFile(dir.file("x"), dir.path() + "./x"));
    EXPECT_TRUE(platform::sameFile(dir.file("x"), dir.path() + "/x"));
    // Both files hold the same byte, so comparing contents would wrongly call them equal.
    EXPECT_FALSE(platform::sameFile(dir.file("x"), dir.file("y")));
    EXPECT_FALSE(platform::sameFile(dir.file("x"), dir.file("none")));
}

// Runs a call in a child process that is killed after a few seconds, so a call
// that blocks fails the test instead of hanging it: the call's result, or -1.
int inchild(const std::function<int()>& call) {
    // The child works on a copy of the memory, so nothing the call stores reaches the parent; only
    // the exit status comes back. That status keeps 8 bits, so results must lie between 0 and 255.
    pid_t pid = ::fork();
    // The alarm's signal ends a child that is still blocked after five seconds. _exit leaves
    // without running the parent's exit handlers or flushing its buffered output a second time.
    if (pid == 0) {
        ::alarm(5);
        ::_exit(call());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit status, which is how a blocked call becomes -1 and
    // matches none of the expected results.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the file calls make of each kind of path: only regular files (links
// followed) are read, written or copied; a pipe or a device is never opened.
TEST(PlatformFiles, OnlyRegularFilesAreReadWrittenOrCopied) {
    qvtest::TempDir dir;
    qvtest::writefile(dir.file("file"), std::string("12345"));
    std::filesystem::create_symlink(dir.file("file"), dir.file("tofile"));
    std::filesystem::create_directory(dir.file("folder"));
    // Opening a pipe for reading normally waits until something opens it for writing, and nothing
    // here does.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink(dir.file("pipe"), dir.file("topipe"));
    // This device never reaches an end, so reading it to the end would not finish.
    std::filesystem::create_symlink("/dev/zero", dir.file("zero"));
    std::filesystem::create_symlink(dir.file("gone"), dir.file("dangling"));
    using K = platform::FileKind;
    struct Case {
        const char* name;
        K kind;
        long size;
        bool writable;
    };
    // A size of -1 also stands for a path that cannot be read or copied from. The two missing
    // paths differ: a plain missing name can be created, while a dangling link is not writable.
    const Case cases[] = {
        {"file", K::Regular, 5, true},    {"tofile", K::Regular, 5, true},   {"folder", K::Directory, -1, false},
        {"pipe", K::Other, -1, false},    {"topipe", K::Other, -1, false},   {"zero", K::Other, -1, false},
        {"missing", K::Missing, -1, true}, {"dangling", K::Missing, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        EXPECT_EQ(platform::fileKind(path), c.kind);
        EXPECT_EQ(platform::readableFileSize(path), c.size);
        // Each call that could open the path runs where a block cannot hang the test.
        EXPECT_EQ(inchild([&] { return platform::canWrite(path) ? 1 : 0; }), c.writable ? 1 : 0);
        // The child returns the number of bytes read, as its string is lost on exit. 99 means
        // refused and cannot be mistaken for the 5 bytes of the regular file.
        EXPECT_EQ(inchild([&] {
                      std::string bytes;
                      return platform::readRegularFile(path, bytes, 100) ? int(bytes.size()) : 99;
                  }),
                  c.size < 0 ? 99 : int(c.size));
        EXPECT_EQ(inchild([&] { return platform::copyFileSafely(path, dir.file("copy")) ? 1 : 0; }), c.size < 0 ? 0 : 1);
        // The child's copy is real on disk, so it is removed to give the next case a fresh target.
        // Removing a file that was never made is no error.
        std::filesystem::remove(dir.file("copy"));
        // The other direction: a good source must not be written into a pipe or device, nor
        // replace it.
        if (c.kind == K::Other) {
            EXPECT_EQ(inchild([&] { return platform::copyFileSafely(dir.file("file"), path) ? 1 : 0; }), 0);
            // This check follows links, so for topipe and zero it looks at what they lead to.
            EXPECT_FALSE(std::filesystem::is_regular_file(path)) << "still what it was";
        }
    }
    EXPECT_EQ(qvtest::readfile(dir.file("file")), "12345");
    EXPECT_FALSE(std::filesystem::exists(dir.file("gone"))) << "nothing was made through the dangling link";
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("dangling")));
    // A file longer than the limit is not read.
    std::string bytes = "x";
    // The limit is inclusive: 5 bytes are refused at 4 and accepted at 5. Starting from "x" shows
    // that a refusal empties the string instead of leaving old contents behind.
    EXPECT_FALSE(platform::readRegularFile(dir.file("file"), bytes, 4));
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(platform::readRegularFile(dir.file("file"), bytes, 5));
    EXPECT_EQ(bytes, "12345");
}

}  // namespace
