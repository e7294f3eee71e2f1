// The small modal routines every screen uses: the "Working" notice, the
// Yes/No question, the OK notice and value entry.
#pragma once

#include <string>

namespace qv {

void showworking();
// 0 Yes, 1 No (Esc and a closed window count as No).
int askyesno(const std::string& line1, const std::string& line2, int x1, int x2, int helplines);
int showok(const std::string& line1, const std::string& line2, int x1, int x2, int helplines);
// mode 0 hexadecimal, 1 decimal, 2 decimal with "-" ("-" alone is -2), 3 signed decimal.
// 0 entered (value set), 1 cancelled (value unchanged).
int askvalue(int& value, int mode, int maxlen, int helplines, int x1, int x2, int y1, int y2, int tx, int ty);

// Fills the bottom n help lines of displaygrid with the help-line colour.
void blankhelplines(int n);
// Converts the text of a value entry as the mode reads it.
int entryvalue(const std::string& text, int mode);

}  // namespace qv
