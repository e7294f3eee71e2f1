// What the screen tests share: a headless program state with its window and
// grids, a private program folder, queued input and readers of the results.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"

namespace qvtest {

// Thrown when a screen keeps waiting after the queued input has run out.
struct InputExhausted : std::runtime_error {
    InputExhausted() : std::runtime_error("headless input exhausted") {}
};

// A fresh folder under the build's temporary area, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }   // ends in "/"
    std::string file(const std::string& name) const { return path_ + name; }
private:
    std::string path_;
};

void writefile(const std::string& path, const std::string& bytes);
void writefile(const std::string& path, const std::vector<uint8_t>& bytes);
std::string readfile(const std::string& path);
std::vector<uint8_t> readbytes(const std::string& path);

// Sets up the program-wide values as start-up does (built-in values, font,
// messages), with programdir in a fresh folder, and opens the window and grids.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Queues script lines ("key Down 3", "click 100 20", ...).
    void script(const std::string& text);
    // Queues key presses by their script names, separated by blanks.
    void keys(const std::string& names);
    // Runs screen (a callable giving the screen's return code) with quitflag
    // clear and only the script text queued, and checks that it took all of it
    // and left by that input: a screen still waiting when the input runs out
    // gets window closes, which a test must ask for with "close" if it means them.
    template <class F>
    int runscreen(const std::string& input, F screen) {
        qv::g.quitflag = 0;
        platform::clearInput();
        script(input);
        int result = screen();
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        EXPECT_EQ(platform::exhaustedCloses(), 0u) << "left only by the window close after the input ran out:\n" << input;
        return result;
    }
    bool console(const std::string& line) const;      // a console line equals line
    bool consolehas(const std::string& part) const;   // a console line contains part
    int countconsole(const std::string& line) const;
    // The colour word of a logical pixel of the display grid.
    platform::Colour pixel(int x, int y) const;
    platform::Colour colour(int index) const;
    // Puts the image into the working copy (dir's work.tmp) as a load does:
    // an image is loaded, unedited, and the glyph cache is invalid.
    void loadimage(const TestImage& img);
    // The working copy's bytes now.
    std::vector<uint8_t> workingcopy() const;
    // The script line that shoots the window into a file of dir, and that
    // shot read back in logical pixels.
    std::string shotline(const std::string& name) const { return "shot " + dir.file(name) + "\n"; }
    platform::GridData shot(const std::string& name) const { return readshot(dir.file(name)); }

    TempDir dir;
};

}  // namespace qvtest
