#include "map/largewindow.h"

namespace qv {

// placeholder: the large window's developer replaces this file.
int editmaplarge(std::string& map, long origlen, long total, long space, int& roomid,
                 std::vector<std::string>& rooms, std::string& roomrec, int& gset, int& sset,
                 int& customsets, int& scheme, int& autotidy, int cursorx, int cursory) {
    return 1;
}
void largewindowevent(int window, int message, int x, int y, int key) {}
void presentlarge() {}
int askyesnolarge(const std::string& line1, const std::string& line2, int x1, int x2) { return 1; }
void largetomain() {}
void maintolarge() {}

}  // namespace qv
