// The set-up shared by the tests of the rune-table screens run by themselves:
// the rune-table format read as start-up does and its image loaded.
#pragma once

#include "tests/fixtures/image.h"
#include "tests/fixtures/runetables.h"
#include "tests/harness.h"

namespace qvtest {

class RuneScreenTest : public ScreenTest {
protected:
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(readruneformat(dir));
        img = runetablesimage();
        loadimage(img);
    }
};

}  // namespace qvtest
