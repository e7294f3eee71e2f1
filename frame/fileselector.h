// The program's own full-screen file chooser.
#pragma once

#include <string>

namespace qv {

// path: in, a path whose folder is listed first; out, the chosen path (empty
// on cancel). save 1 chooses a file to write; othertype 0 means a cartridge
// image (size check, ".gb" filter, appendgb), 1 any other file, whose new
// names get ext when they hold no dot. 0 chosen, 1 cancelled.
int fileselector(std::string& path, int save, int othertype, const std::string& ext);

// Pure helpers of the listing, for the tests.
std::string selectordirectory(const std::string& path);  // up to and including the last separator
std::string selectorparent(const std::string& path);     // cut after the second-to-last separator
// A row of a column: the text it shows and whether the ellipsis glyph stands
// in the cell before it (a shortened file name) or after it (a shortened folder).
struct ShortName {
    std::string text;
    bool dotsfirst = false, dotslast = false;
    bool operator==(const ShortName&) const = default;
};
ShortName shortdirname(const std::string& entry);        // as a directory row shows it
ShortName shortfilename(const std::string& name);        // as a file row shows it
bool allowedinname(int ch);

}  // namespace qv
