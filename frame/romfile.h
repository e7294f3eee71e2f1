// Loading the image into the working copy and saving it out again.
#pragma once

#include <string>

namespace qv {

int loadrom();        // 0 loaded, 1 nothing done
int saverom();        // 0 saved, 1 nothing done
void rememberpath();  // currentfile into the last-path file
// The working copy itself, by whatever spelling of its path (a "./", a
// doubled "/", a link): no file the user picks may be it.
bool isworkingcopy(const std::string& path);
// A shortened path for one line: the last n characters, with the ellipsis
// glyph in front when the path is longer. Draws at (x, y) in colour.
void drawpathtail(int grid, const std::string& path, int n, int x, int y, int colour);

}  // namespace qv
