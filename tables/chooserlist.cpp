#include "tables/chooserlist.h"

namespace qv {

ListPosition pageat(int e) {
    ListPosition p;
    p.top = e & ~7;
    p.hand = e & 7;
    return p;
}

int chosenentry(const ListLayout& l, ListPosition& p, int count, int act, bool& redraw) {
    if (act < 0) {
        ListInput in = listinput(l, p, count);
        if (in.event == ListEvent::scrolled) redraw = true;
        if (in.event == ListEvent::row) act = in.row;
    }
    if (act < 0) return -1;
    int e = p.top + act;
    return e < count ? e : -1;
}

}  // namespace qv
