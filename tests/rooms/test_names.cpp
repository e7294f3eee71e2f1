// The display names of room and structural-tile fields and map instructions.
#include "map/names.h"
#include "rooms/names.h"
#include "tests/fixtures/lookups.h"

namespace {

using namespace qv;

using RoomNames = qvtest::LookupTest;
using qvtest::checklookups;

TEST_F(RoomNames, RoomAndMapNames) {
    // The lambdas fix the second argument so that vehiclename fits a table of one-argument
    // functions. It changes the result: value 0 is "foot" with 0 but "? none" with 1.
    auto vehicle0 = [](int v) { return vehiclename(v, 0); };
    auto vehicle1 = [](int v) { return vehiclename(v, 1); };
    checklookups({
        {schemename, "schemename", 0, "classic"},
        {schemename, "schemename", 4, "access"},
        {schemename, "schemename", 5, "?"},
        {schemename, "schemename", -1, "?"},
        {flowname, "flowname", 0, "No flow"},
        {flowname, "flowname", 3, "River"},
        {flowname, "flowname", 4, "???"},
        {structtypename, "structtypename", 0, "normal "},
        {structtypename, "structtypename", 4, "south  "},
        {structtypename, "structtypename", 7, "east   "},
        {structtypename, "structtypename", 8, "???"},
        {structtypename, "structtypename", -1, "???"},
        {occlusionname, "occlusionname", 3, "total"},
        {occlusionname, "occlusionname", 4, ""},
        {occlusionname, "occlusionname", -1, ""},
        {soundkindname, "soundkindname", 2, "sfx"},
        {soundkindname, "soundkindname", 3, "???"},
        {soundkindname, "soundkindname", 4, ""},
        {vehicle0, "vehiclename(v, 0)", 0, "foot"},
        {vehicle1, "vehiclename(v, 1)", 0, "? none"},
        {vehicle1, "vehiclename(v, 1)", 1, "island"},
        {vehicle0, "vehiclename(v, 0)", 3, "bike"},
        {vehicle0, "vehiclename(v, 0)", 4, ""},
        {vehicle0, "vehiclename(v, 0)", -1, ""},
        {mapcmdtypename, "mapcmdtypename", 0, "single"},
        {mapcmdtypename, "mapcmdtypename", 3, "END"},
        {mapcmdtypename, "mapcmdtypename", 4, ""},
        {mapsubtypename, "mapsubtypename", 0, "outline"},
        {mapsubtypename, "mapsubtypename", 3, "solid+"},
        {mapsubtypename, "mapsubtypename", -1, ""},
    });
}

}  // namespace
