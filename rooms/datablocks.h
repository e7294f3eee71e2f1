// The block list of the maps and entity-lists manager, apart from its screen:
// every map or every entity list held in memory as a DataBlock, the room
// records they are re-pointed in, and the operations Add, Delete, Choose
// default, Transfer and Save. Save checks everything before it writes
// anything: the spaces, the banks the pointer words can reach, the room table
// and blocks that lack their END.
#pragma once

#include <string>
#include <vector>

#include "frame/romhandle.h"
#include "rooms/datausers.h"

namespace qv {

enum : int {
    regiona = 0,
    regionb = 1,
};

struct DataBlock {
    int oldword = -1;           // the pointer word it had in the image; -1 for a block made by Add
    std::string contents;       // the whole map or entity list, END included
    int region = regiona;       // entity lists: the region it is written into
    std::vector<int> users;     // the rooms whose record holds oldword, ascending
    bool isnew = false;         // made by Add while the manager is open
    bool vacant = false;        // holds nothing and is not written
    bool deleted = false;       // removed: its users move to defaultentry on Save
    bool defaulttarget = false; // some deleted entry has this one as default
    int defaultentry = -1;
    int newword = -1;           // set while writing: where the block now lies
};

struct DataTotals {
    long used = 0, space = 0;     // maps
    long useda = 0, spacea = 0;   // entity lists, region A
    long usedb = 0, spaceb = 0;   // region B
};

struct DataLists {
    int kind = mapblocks;
    std::vector<DataBlock> blocks;
    std::vector<std::string> rooms;   // every record 0..roommax
    bool changed = false;             // Cancel asks before dropping it
    int pending = -1;                 // the entry awaiting a default; -1 outside default selection
};

// What an operation tells the screen.
enum : int {
    datadone = 0,          // done (the picture is drawn again)
    datanothing,           // the operation does not apply here
    datadeleterefused,     // "Cannot delete ": the entry is a default target
    datadefaultrefused,    // "Cannot default": the chosen entry is vacant or deleted
    dataselect,            // default selection started for the entry
    datalisted,            // Advanced add: the block is already listed
    dataspaceexceeded,     // Save: "  Designated  " / "space exceeded"
    datanoend,             // Save: "  Data block  " / " without END  "
    dataunwritten,         // Save: the working copy could not be written
};

// Reads one block at offset: the map or entity list as its reader gives it,
// and, when that read stopped before the block's END, on to the END up to the
// end of the image (a block that meets the image's end keeps what exists).
void readblock(RomReader& file, int kind, long offset, std::string& contents);

// The file offset a pointer word names.
long blockoffset(int kind, int word);

// Start-up, as the manager opens: the rooms (loadrooms), the block list
// (mapusers or entlistusers with containing 1), every block read whole, the
// regions and the users.
void startdatalists(DataLists& d, int kind);
// Reads every listed block (the working copy opened once).
void loadmaps(DataLists& d);
void loadentlists(DataLists& d);

DataTotals datatotals(const DataLists& d);

// Add on the ADD row: the first free slot or a new last entry; gives the entry.
int addblock(DataLists& d);
// Delete on entry i.
int deleteblock(DataLists& d, int i);
// Edit on a deleted entry: default selection again.
int reselectdefault(DataLists& d, int i);
// Choose default j for the pending entry; bring is set to the entry to bring
// into view, or -1.
int choosedefault(DataLists& d, int j, int& bring);
// Esc during default selection: gives the pending entry.
int enddefault(DataLists& d);
// Advanced add of the block at offset; slot is set to the entry filled.
int advancedadd(DataLists& d, long offset, int& slot);
// Transfer entry i to the other region.
int transferblock(DataLists& d, int i);

// The checks of Save, without writing.
int savecheck(const DataLists& d);
// Save: the checks, then the packing writer; datadone when written.
int savedatalists(DataLists& d);

// The packing writers: the blocks from the start of their space(s), the room
// records re-pointed and written with writerooms.
int writemaps(DataLists& d);
int writeentlists(DataLists& d);

// The room records after re-pointing to the new words the blocks were given.
void repointrooms(DataLists& d);

}  // namespace qv
