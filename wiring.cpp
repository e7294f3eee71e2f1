/*
 * Fills the tables of callbacks through which menus reach screens in other subsystems, so that a
 * menu can call a member of its table without including the screen's header. wirescreens() opens
 * no screen itself: it only stores functions, and a screen runs when its member is called later.
 * It therefore has to run before a menu uses one of these members. The lambdas capture nothing, so
 * they hold no state from this call and stay valid after it returns.
 */
#include "wiring.h"

#include "characters/abilityeditor.h"
#include "characters/charactereditor.h"
#include "characters/names.h"
#include "characters/valuetables.h"
#include "frame/editmenu.h"
#include "frame/optionchooser.h"
#include "graphics/animmenu.h"
#include "graphics/graphicsmenu.h"
#include "graphics/screenfx.h"
#include "graphics/seqlist.h"
#include "map/mapeditor.h"
#include "map/names.h"
#include "misc/miscmenu.h"
#include "misc/misctools.h"
#include "rooms/maphook.h"
#include "rooms/names.h"
#include "rooms/roomsmenu.h"
#include "rooms/textresponses.h"
#include "tables/meatmenu.h"
#include "tables/mutationmenu.h"
#include "tables/shopchooser.h"
#include "tables/soundmenu.h"
#include "text/gametext.h"
#include "text/pickers.h"
#include "textedit/eventeditor.h"
#include "textedit/tabletexts.h"
#include "textedit/textmenu.h"
#include "textedit/textpreview.h"
#include "misc/storyconfig.h"
#include "misc/fighttweaks.h"
#include "misc/bossfights.h"
#include "misc/creatorconfig.h"
#include "misc/menucursor.h"
#include "misc/walkanim.h"

namespace qv {

void wirescreens() {
    // Bound by reference so that the assignments below reach the shared table and not a local
    // copy.
    EditMenuScreens& e = editmenuscreens();
    e.miscmenu = [] { miscmenu(); };
    // id stays a reference through the lambda, so a change pickcharacter makes to it lands in the
    // caller's own variable; taking it by value would lose that.
    e.pickcharacter = [](int& id, int exitstyle, int mode) { return pickcharacter(id, exitstyle, mode); };
    e.pickability = [](int& id, int exitstyle) { return pickability(id, exitstyle); };
    e.predrawfont = [] { predrawfont(); };
    e.editchars = [](int& id) { editchars(id); };
    e.graphicsmenu = [] { graphicsmenu(); };
    e.editabils = [](int& id) { editabils(id); };
    e.roomsmenu = [] { roomsmenu(); };

    misctools().silvervalues = [] {
        // A new index starts at 0 on every call and is dropped at the end, so the last position is
        // not remembered.
        int index = 0;
        picktablevalue(index, 3);
    };

    OptionNames& o = optionnames();
    o.schemename = schemename;
    o.racename = racename;
    o.soundkindname = soundkindname;
    o.vehiclename = vehiclename;
    o.flowname = flowname;
    o.occlusionname = occlusionname;
    o.structtypename = structtypename;
    o.mapcmdtypename = mapcmdtypename;
    o.mapsubtypename = mapsubtypename;
    o.screenfxname = screenfxname;
    animationscreens().editseqlist = [](SeqTable& bytes, SeqTable& types) { return editseqlist(bytes, types); };
    e.pickshop = [](int& shopid, int editmode) { return pickshop(shopid, editmode); };
    e.mutationmenu = [] { mutationmenu(); };
    e.soundmenu = [] { soundmenu(); };
    e.meatmenu = [] { meatmenu(); };
    e.textmenu = [] { textmenu(); };
    texteditors().previewtext = previewtext;
    texteditors().tabletexts = tabletexts;
    texteditors().editevent = editevent;
    // map is passed on by reference, so edits reach the caller's string, and editmap's result goes
    // back unchanged.
    mapeditorhook() = [](std::string& map, long origlen, long total, long space, int roomid) {
        return editmap(map, origlen, total, space, roomid);
    };
    misctools().storyconfig = [] { storyconfig(); };
    misctools().fighttweaks = [] { fighttweaks(); };
    misctools().editmenucursor = [] { editmenucursor(); };
    misctools().creatorconfig = [] { creatorconfig(); };
    misctools().editwalkanim = [] { editwalkanim(); };
    misctools().bossfights = [] { bossfights(); };
}

}  // namespace qv
