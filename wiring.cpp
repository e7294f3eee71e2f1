#include "wiring.h"

#include "frame/editmenu.h"
#include "misc/miscmenu.h"

namespace qv {

void wirescreens() {
    EditMenuScreens& e = editmenuscreens();
    e.miscmenu = [] { miscmenu(); };
}

}  // namespace qv
