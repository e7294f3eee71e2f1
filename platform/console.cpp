// Console lines: always kept, printed on standard error while the console is shown.
#include <cstdio>

#include "platform/platform.h"

namespace platform {
namespace {
std::vector<std::string>& lines() {
    static std::vector<std::string> all;
    return all;
}
bool shown = false;
bool forced = false;
}  // namespace

void consoleLine(const std::string& line) {
    lines().push_back(line);
    if (shown || forced) {
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    }
}
const std::vector<std::string>& consoleLines() { return lines(); }
void clearConsoleLines() { lines().clear(); }
void showConsole() { shown = true; }
void hideConsole() { shown = false; }
void setConsoleForced(bool on) { forced = on; }
bool consoleShown() { return shown || forced; }

}  // namespace platform
