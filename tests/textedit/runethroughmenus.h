// The small tables of the text engine end to end: from the main menu through
// " Edit ROM " and "   Text   " into a table screen, its keys, out again and
// through " Save ROM ", on the rune-table image whose other bytes hold the
// pattern.
#pragma once

#include <string>
#include <vector>

#include "tests/fixtures/runetables.h"
#include "tests/textedit/throughmenus.h"

namespace qvtest {

class RuneThroughMenus : public ThroughMenusTest {
protected:
    TestImage img;
    // Reads the format lines (the rune-table format unless told otherwise)
    // and loads the rune-table image.
    void begin(const std::string& format = runetablesformat) {
        configure(format);
        img = runetablesimage();
        start(img);
    }
    // The text menu's keys to the entry, the keys in the screen (leaving it
    // too); the saved image's bytes.
    std::vector<uint8_t> visit(const std::string& entry, const std::string& inscreen) {
        run(entry, inscreen, "");
        return saved();
    }
};

// The text menu's keys to its entries.
inline const std::string dualtilesentry = "key Down 3\nkey Z\n";
inline const std::string superscriptentry = "key Down 4\nkey Z\n";
inline const std::string hearttilesentry = "key Right\nkey Down 4\nkey Z\n";

// A click on tile code in the rune chooser, which chooses it at once.
inline std::string clickrune(int code) {
    return "click " + std::to_string(22 + 16 * (code & 15)) + " " + std::to_string(74 + 16 * ((code >> 4) - 6)) +
           "\n";
}

}  // namespace qvtest
