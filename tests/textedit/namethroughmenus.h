// The set-up shared by the tests of the two name-table screens: the
// name-table format read with the keys file, its image, and a run from the
// text menu into one entry, with shots taken where the keys mark them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/image.h"
#include "tests/fixtures/nametables.h"
#include "tests/fixtures/shotmarks.h"
#include "tests/textedit/throughmenus.h"
#include "textedit/textmenu.h"

namespace qvtest {

class NameThroughMenus : public ThroughMenusTest {
protected:
    TestImage img;
    void SetUp() override {
        ThroughMenusTest::SetUp();
        configure(nametablesformat);
        img = nametablesimage();
    }
    // Loads the image and opens the text menu's entry; the keys and clicks
    // given then go to the screen, which they leave, and the text menu is
    // left by Esc after them unless the window closed. Each mark in the keys
    // takes a shot into its file.
    void open(const std::string& entry, std::string keys, bool closed,
              const std::vector<std::pair<std::string, std::string>>& shots) {
        loadimage(img);
        for (const auto& [mark, file] : shots) placeshot(keys, mark, dir.file(file));
        runscreen(entry + keys + (closed ? "" : "key Esc\n"), [] {
            qv::textmenu();
            return 0;
        });
    }
};

}  // namespace qvtest
