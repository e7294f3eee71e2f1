// The set-up shared by the text editors' end-to-end tests: the format lines
// read with the keys file, the image loaded as images/game.gb, and a run from
// the main menu through " Edit ROM " and "   Text   " into a text, then back
// out, " Save ROM " as images/saved.gb and Quit.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/mainmenu.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "wiring.h"

namespace qvtest {

class ThroughMenusTest : public ScreenTest {
protected:
    std::string images;
    void SetUp() override {
        ScreenTest::SetUp();
        images = dir.file("images/");
        ::mkdir(images.c_str(), 0755);
    }
    // Reads the format lines with the keys file and wires the screens; the
    // fixture lays the tables out by the format read.
    void configure(const std::string& format) {
        ASSERT_EQ(readtextconfig(dir, "usesdte=0\n" + format + keysformat), 0);
        ASSERT_EQ(qv::g.typenames, 1);
        qv::g.standalone = 1;
        qv::g.dontcheck = 1;   // Save goes straight to the file selector
        qv::wirescreens();
    }
    // Loads the image as images/game.gb.
    void start(const TestImage& img) {
        img.save(images + "game.gb");
        loadimage(img);
        qv::g.currentfile = images + "game.gb";
    }
    // Main menu, Edit ROM, Text, then entry (the text menu's keys into the
    // single-text editor); the keys given there and in the table; back to
    // the main menu, Save ROM as saved.gb, and Quit.
    void run(const std::string& entry, const std::string& intext, const std::string& intable,
             const std::string& what = "") {
        std::remove((images + "saved.gb").c_str());
        qv::g.quitflag = 0;
        platform::clearInput();
        script("key Down\nkey Z\n"        // Edit ROM
               "key Down 4\nkey Z\n" +    // Text
               entry + intext + intable +
               "key Esc\nkey Esc\n"       // text menu, edit menu
               "key Down\nkey Z\nkey X\ntype saved.gb\nkey Enter\n"   // Save ROM
               "click 150 180\n");        // Quit
        qv::mainmenu();
        EXPECT_EQ(platform::pendingInputs(), 0u) << what;
    }
    std::string shot(const std::string& name) { return "shot " + dir.file(name) + "\n"; }
    platform::GridData shotof(const std::string& name) { return readshot(dir.file(name)); }
    std::vector<uint8_t> saved() { return readbytes(images + "saved.gb"); }
};

// The file offset a banked pointer of a table at ptr leads to.
inline long pointee(const std::vector<uint8_t>& bytes, long ptr, long start) {
    return qv::bankaddr(int(start), bytes[size_t(ptr + 1)], bytes[size_t(ptr)]);
}

}  // namespace qvtest
