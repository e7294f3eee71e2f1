// A text cut into the event editor's elements: plain runs, control codes with
// their operands, the line codes by the Newlines setting, codes cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "tests/fixtures/bytes.h"
#include "textedit/eventelements.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

class EventElements : public ::testing::Test {
protected:
    void SetUp() override {
        zerovalues();
        setbuiltins();
        platform::clearConsoleLines();
    }
};

// type, start, length of each element, as one string for the messages.
std::string listed(const std::vector<EventElement>& elements) {
    std::string s;
    for (const EventElement& e : elements)
        s += std::to_string(e.type) + "@" + std::to_string(e.start) + "+" + std::to_string(e.length) + " ";
    return s;
}

TEST_F(EventElements, RunsControlsAndLineCodes) {
    struct Case {
        const char* what;
        std::string text;
        int newlines;
        const char* want;
    };
    const Case cases[] = {
        {"empty", "", 1, ""},
        {"only END", bytes({0x00}), 1, "2@0+1 "},
        {"newlines N: the line code inside the run", bytes({0x80, 0x0D, 0x81, 0x00}), 1, "1@0+3 2@3+1 "},
        {"newlines Y: the line code alone", bytes({0x80, 0x0D, 0x81, 0x00}), 0, "1@0+1 36@1+1 1@2+1 2@3+1 "},
        {"single and double newline", bytes({0x0A, 0x80, 0x3B}), 0, "34@0+1 1@1+1 77@2+1 "},
        {"line codes and a run, newlines N", bytes({0x0A, 0x3B, 0x80}), 1, "1@0+3 "},
        {"a control with two operands", bytes({0x80, 0x01, 0x0F, 0x02, 0x00}), 1, "1@0+1 17@1+3 2@4+1 "},
        {"an operand equal to a line code stays in its control", bytes({0x16, 0x0D, 0x0D}), 0, "47@0+2 36@2+1 "},
        {"an operand equal to END", bytes({0x11, 0x30, 0x00, 0x00}), 1, "41@0+3 2@3+1 "},
        {"a text ending in plain characters", bytes({0x13, 0x80, 0x81}), 1, "44@0+1 1@1+2 "},
        {"an END in the middle", bytes({0x80, 0x00, 0x81, 0x00}), 1, "1@0+1 2@1+1 1@2+1 2@3+1 "},
        {"a control cut short", bytes({0x80, 0x01, 0x0F}), 1, "1@0+1 0@1+2 "},
        {"a control with no operand left", bytes({0x16}), 1, "0@0+1 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listed(splitelements(c.text, 1, c.newlines)), c.want) << c.what << ": " << hexof(c.text);
        EXPECT_EQ(listed(splitelements(c.text, 0, c.newlines)), c.want) << c.what << " (menu kind)";
    }
}

// The font matrix decides what is a control: a value the format makes a
// character joins the run, and with it the bytes after it.
TEST_F(EventElements, TheFontMatrixDecides) {
    g.fontmatrix[0x13] = uint8_t(g.kindnormal);
    EXPECT_EQ(listed(splitelements(bytes({0x80, 0x13, 0x81, 0x00}), 1, 1)), "1@0+3 2@3+1 ");
    g.fontmatrix[0x85] = uint8_t(g.kindcontrol);
    EXPECT_EQ(listed(splitelements(bytes({0x80, 0x85, 0x81}), 1, 1)), "1@0+1 0@1+1 1@2+1 ");
}

}  // namespace
