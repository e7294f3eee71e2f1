/*
 * Looks up display words for type and draw mode numbers, testing the range before the number
 * indexes the table.
 */
#include "map/names.h"

namespace qv {

std::string mapcmdtypename(int type) {
    static const char* const names[4] = {"single", "block", "serial", "END"};
    return type >= 0 && type < 4 ? names[type] : "";
}

std::string mapsubtypename(int mode) {
    static const char* const names[4] = {"outline", "line+", "solid", "solid+"};
    return mode >= 0 && mode < 4 ? names[mode] : "";
}

}  // namespace qv
