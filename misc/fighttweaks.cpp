// The Fight tweaks screen: its items on the shared paged list; Left and
// Right turn the pages.
#include "misc/fighttweaks.h"

#include "misc/codescreen.h"

namespace qv {

int fighttweaks() {
    CodeItems items = fightitems();
    RomBytes bytes;
    CodeScreen s;
    s.items = &items;
    s.valuex = 216;
    s.secondfield = false;
    return runcodescreen(s, bytes);
}

}  // namespace qv
