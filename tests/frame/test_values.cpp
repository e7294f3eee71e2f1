// The built-in values, the key table and the shipped settings and format files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "tests/harness.h"

namespace {

using qv::g;
using qv::Globals;
using qv::KeyKind;

// Reads from the source tree's data folder, so the tests below work on the real files and not on
// copies kept for testing.
std::string shipped(const std::string& name) { return qvtest::readfile(std::string(QV_SOURCE_DIR) + "/data/" + name); }

// The keys a file gives, in file order, read with the real line grammar.
std::vector<std::string> keysof(const std::string& bytes) {
    std::vector<std::string> keys;
    qv::LineReader r;
    // Only the key is kept. A key given twice is pushed twice, which lets the comparison in
    // FilesNameEveryKeyOnceInTableOrder catch duplicates.
    r.line = [&keys](const std::string& k, const std::string&, int) { keys.push_back(k); };
    qv::readlines(bytes, r);
    return keys;
}

// A fresh program folder holding the given files, read as at start-up.
int readfiles(const qvtest::TempDir& dir, const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : files) qvtest::writefile(dir.file(name), bytes);
    // The console lines and g are shared by all tests in the program. Both are reset before the
    // read, so that the caller sees the messages and values of this read alone.
    platform::clearConsoleLines();
    qv::zerovalues();
    // The folder and the settings name are set after zerovalues and before readconfig, which needs
    // them to find the file. The built-in values need no call here: a value without a line in the
    // files still ends up at its built-in one, as OneLineChangesOnlyItsValue checks.
    g.programdir = dir.path();
    g.settingsfile = "fconfig.txt";
    return qv::readconfig();
}

// ---------------------------------------------------------------- shipped files

TEST(ValuesShipped, FilesReadBackAsTheBuiltInValues) {
    qvtest::TempDir dir;
    ASSERT_EQ(readfiles(dir, {{"fconfig.txt", shipped("fconfig.txt")}, {"format-english.txt", shipped("format-english.txt")}}), 0);
    // rfind with start position 0 can match only at the very beginning, so this tests whether the
    // line starts with "warning". The exact comparison that follows would fail as well, but this
    // loop names the offending line.
    for (const std::string& line : platform::consoleLines()) EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << line;
    EXPECT_EQ(platform::consoleLines(), (std::vector<std::string>{"configuring...", "reading fconfig.txt", "reading format-english.txt"}));
    // A full copy is needed, because the reference values are built in the same global g and
    // overwrite what was read.
    const Globals read = g;

    qv::zerovalues();
    // The reference uses the same folder as the read. File names such as pathfile get the folder
    // in front, so a different one would make them differ although the settings agree.
    g.programdir = dir.path();
    g.settingsfile = "fconfig.txt";
    qv::setbuiltins();
    const Globals ref = g;

    // A key entry points to the members it acts on, and a pointer it does not use is null. Each
    // one is therefore tested before it is applied to the two copies.
    for (const qv::KeyEntry& k : qv::keyentries()) {
        if (k.number) {
            EXPECT_EQ(read.*k.number, ref.*k.number) << k.key;
        }
        // A given flag goes to 1 as soon as its key appears, even with the value 0. Equal flags
        // show that the shipped files leave these keys out, which comparing the numbers alone
        // would miss.
        if (k.given) {
            EXPECT_EQ(read.*k.given, ref.*k.given) << k.key;
        }
        // This is the flag that two keys share: fcaddr1pos and fcaddr2pos both set fcaddrgiven,
        // besides a flag of their own.
        if (k.either) {
            EXPECT_EQ(read.*k.either, ref.*k.either) << k.key;
        }
        // formatfile is left out because it must differ: its built-in value is empty, while the
        // shipped settings name the format file. It is checked by itself after the loop.
        if (k.text && std::string(k.key) != "formatfile") {
            EXPECT_EQ(read.*k.text, ref.*k.text) << k.key;
        }
    }
    EXPECT_EQ(read.formatfile, "format-english.txt");

    // The values without keys, the tables and the colour maps.
#define QV_KEY(file, kind, name, builtin)
#define QV_RANGED(file, name, builtin, lo, hi)
#define QV_GIVEN(file, name, builtin, flag)
#define QV_GIVEN2(file, name, builtin, flag, either)
#define QV_TEXT(file, kind, name, builtin)
#define QV_ALIAS(file, key, name)
#define QV_BLOCK(file, name)
#define QV_VALUE(name, value) EXPECT_EQ(read.name, ref.name) << #name;
// The variable argument list is needed because the preprocessor splits a braced list of colours at
// its commas.
#define QV_MAP(name, ...) EXPECT_EQ(read.name, ref.name) << #name;
// Scheme rows have no name to compare by, so they expand to nothing and are checked together
// through schemepalettes below.
#define QV_SCHEMEROW(row, ...)
#include "frame/values.def"
#undef QV_KEY
#undef QV_RANGED
#undef QV_GIVEN
#undef QV_GIVEN2
#undef QV_TEXT
#undef QV_ALIAS
#undef QV_BLOCK
#undef QV_VALUE
#undef QV_MAP
#undef QV_SCHEMEROW
    EXPECT_EQ(read.fontmatrix, ref.fontmatrix);
    EXPECT_EQ(read.keytable, ref.keytable);
    EXPECT_EQ(read.schemepalettes, ref.schemepalettes);
    // Compared with a literal and not with ref, because setbuiltins alone leaves roomnames empty.
    // Reading the files makes 200 empty names, as many as there are room numbers from 0 to the
    // built-in roommax of 199.
    EXPECT_EQ(read.roomnames, std::vector<std::string>(200));
}

// The shipped files are templates: each names every key once, the format file
// in table order, except the keys that must stay unset (aliases, empty file
// names, the block, and the given keys, whose mere presence marks a table as
// known). The settings file starts with formatfile.
TEST(ValuesShipped, FilesNameEveryKeyOnceInTableOrder) {
    // The first four are aliases, keysfile and roomfile are the empty file names, fontmatrix is
    // the block, and the last four are given keys. A new key of one of these kinds must be added
    // here, or the test will demand it in the shipped file.
    const std::set<std::string> leftout = {"windowsize", "assumebmp", "spherepos", "mcheroincf", "keysfile", "roomfile",
                                           "fontmatrix", "walktiles", "lflavpos", "fcaddr1pos", "fcaddr2pos"};
    for (auto [file, name] : {std::pair{'S', "fconfig.txt"}, std::pair{'F', "format-english.txt"}}) {
        SCOPED_TRACE(name);
        std::string bytes = shipped(name);
        ASSERT_FALSE(bytes.empty());
        // With the last line ended, text that a user appends starts a line of its own and does not
        // run into the last value.
        EXPECT_TRUE(bytes.back() == '\n' || bytes.back() == '\r');
        std::vector<std::string> expected;
        for (const qv::KeyEntry& k : qv::keyentries())
            if (k.file == file && !leftout.count(k.key)) expected.push_back(k.key);
        std::vector<std::string> given = keysof(bytes);
        if (file == 'S') {
            // front() on an empty vector is undefined, so a settings file without keys has to stop
            // the test here.
            ASSERT_FALSE(given.empty());
            EXPECT_EQ(given.front(), "formatfile");
            // Sorting both lists frees the settings file from table order, apart from formatfile,
            // whose first place was checked above. Missing, extra and repeated keys still show,
            // since sorting keeps duplicates.
            std::sort(given.begin(), given.end());
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(given, expected);
    }
}

// ---------------------------------------------------------------- built-in values

struct Builtin {
    // Both the key looked up in the key table and the label in a failure message.
    const char* name;
    char file;  // the file whose key sets it; 0: no key
    // A pointer to member, so one table can cover all the numbers and be applied to g in a loop.
    int Globals::*value;
    int expected;
};

// The key's text and the member come from the same word, so they cannot drift apart. Aliases do
// not fit this form, because their key differs from their member, and are covered by keycases
// instead.
#define QF(name, v) {#name, 'F', &Globals::name, v}
#define QS(name, v) {#name, 'S', &Globals::name, v}
// File 0 marks a value without a key. NumbersAndTheKeysThatSetThem then requires that neither file
// knows the name.
#define QN(name, v) {#name, 0, &Globals::name, v}
// The numbers are written out and not taken from values.def, so changing a built-in value takes an
// edit in both places. End offsets and last numbers are inclusive: seqsend 0x1FFFF is the last
// byte of an image of filesize 131072, which is 0x20000, and charmax 199 allows 200 characters
// counted from 0.
const Builtin builtins[] = {
    // settings
    QS(screensize, 2), QS(nofflhand, 0), QS(keeptemp, 0), QS(gbfilter, 0), QS(appendgb, 0), QS(dontcheck, 0),
    QS(suspend, 0), QS(aalists, 0), QS(stagger, 0), QS(typefirst, 0), QS(bmpdefault, 0), QS(framedelay, 15),
    QS(maplastcmd, 0), QS(mapautodel, 0), QS(ctrllines, 0), QS(hidelpics, 0), QS(ftextdescs, 0), QS(maplrgwin, 0),
    QS(largesize, 2),
    // image and checksum
    QF(filesize, 131072), QF(gcb1, 0x14E), QF(gcb2, 0x14F),
    // text encoding
    QF(usesdte, 1), QF(usessuper, 1), QF(heartbase, 0x40), QF(normalbase, 0x80), QF(borderbase, 0xF7),
    QF(dte1base, 0x50), QF(dte2base, 0xC0), QF(dakuonbase, 0x4E), QF(handakuonbase, 0x76), QF(dakuten, 0xF0),
    QF(handakuten, 0xF1), QF(usedash, 0xF2), QF(space, 0xFF), QF(numbase, 0x80), QF(dte1pos, 0x14E40),
    QF(dte2pos, 0x14EA0), QF(dbclspos, 0xFE7), QF(hbclspos, 0x100F), QF(dbclmpos, 0xD71), QF(hbclmpos, 0xD99),
    QF(useshvt, 0), QF(heartvtpos, 0xDA3), QF(heartvbase, 0x70), QF(crysvbase, 0x60),
    // pictures and tiles
    QF(maptilepos, 0x4000), QF(titlepos, 0xBA00), QF(heartpos, 0xBF00), QF(textpos, 0xF100), QF(crystalpos, 0xBE00),
    QF(borderpos, 0xF4B8), QF(attackpos, 0xF650), QF(spicpos, 0x6000), QF(lpicpos, 0x10000),
    // typing
    QF(typenames, 0),
    // texts
    QF(ctAaddrpos, 0), QF(ctBaddrpos, 0), QF(ctCaddrpos, 0), QF(cheststart, 0), QF(chestend, 0),
    QF(ftextaddr, 0xB860), QF(ftextstart, 0xB500), QF(ftextend, 0xB85F), QF(ftextfirst, 0), QF(ftextlast, 79),
    QF(mtextaddr, 0xF080), QF(mtextstart, 0xEC00), QF(mtextend, 0xF07F), QF(mtextfirst, 0), QF(mtextlast, 50),
    QF(ngridpos, 0xF548), QF(cnamepos, 0x14000), QF(anamepos, 0x14640), QF(stextaddr, 0x17B30),
    QF(stextstart, 0x17B2F), QF(stextend, 0x17B2F), QF(stextfirst, 16), QF(stextlast, 270), QF(statuspos, 0x17FC0),
    // title screen
    QF(titletype, 0), QF(ffltitle, 0xFF88), QF(sagatitle1, 0xF600), QF(sagatitle2, 0xF610),
    // attack graphics, sequences and effects
    QF(seqaddrpos, 0x1FC00), QF(atkxypos, 0x1FC1E), QF(seqsstart, 0x1FCAC), QF(seqsend, 0x1FFFF),
    QF(scrdefaddr, 0x1FBA0), QF(scrstart, 0x1FBBE), QF(scrend, 0x1FBDF), QF(tornado, 0x1FB60),
    // rooms
    QF(roomaddr, 0x98D0), QF(roomstart, 0x9A60), QF(roomend, 0xA2EF), QF(roommax, 199), QF(npcpics, 0x9240),
    QF(piclistmax, 23), QF(npc1start, 0x985E), QF(npc1end, 0x98CF), QF(npc2start, 0xA2F0), QF(npc2end, 0xAFA4),
    QF(mapstart, 0xC000), QF(mapend, 0xEBFF), QF(exitspos, 0x92D0), QF(exitmax, 0), QF(gsetaddr, 0x8820),
    QF(gsetstart, 0x8000), QF(ssetstart, 0x8840), QF(ssetmax, 39),
    // sound
    QF(musicaddr, 0x1C62F), QF(musicstart, 0x1C69B), QF(musicend, 0x1E86F), QF(musicfirst, 0), QF(musiclast, 17),
    QF(sfxaddr, 0x1EBC7), QF(sfxstart, 0x1EC57), QF(sfxend, 0x1EDFF), QF(sfxfirst, 1), QF(sfxlast, 36),
    QF(fightmusic, 0x1F4D7),
    // encounters
    QF(enclistpos, 0x1A400), QF(enclistmax, 140), QF(encdatapos, 0x1A868), QF(encformpos, 0x1B2C4), QF(encformmax, 30),
    // characters and abilities
    QF(charmax, 199), QF(abilmax, 255), QF(cdatapos, 0x1AAE8), QF(adatapos, 0x1B700), QF(spidmlpos, 0xB438),
    QF(lpidpos, 0xB900), QF(lspecpos, 0xB9C8), QF(crtypepos, 0x1B1F0), QF(movesstart, 0x1B321), QF(movesend, 0x1B6FF),
    QF(hpvalues, 0x1B254), QF(goldvalues, 0x1B2A4), QF(silvvalues, 0x1B294), QF(itemprices, 0x17E10),
    QF(daidpos, 0x18E16), QF(walktiles, 0),
    // meat and mutation
    QF(lflavpos, 0), QF(meattable, 0xAFD3), QF(meatlists, 0xB2A8), QF(flavourmax, 28), QF(eatermax, 24),
    QF(outcomemax, 24), QF(mutatefreq, 0x1BF00), QF(mutatevals, 0x1BF0A), QF(mutateabil, 0x1BF0F),
    QF(creahpvals, 0x1BF50),
    // shops and guilds
    QF(shopdata, 0x17D2E), QF(shopfirst, 3), QF(shoplast, 24), QF(guilddata, 0x17F90), QF(guildfirst, 242),
    QF(guildlast, 247),
    // menu cursor
    QF(smcurspecs, 0),
    // field routines
    QF(fcaddr1pos, 0), QF(fcaddr2pos, 0), QF(fca1base, 0), QF(fca1max, 23), QF(fca2base, 128), QF(fca2max, 134),
    QF(fcpotion, 0), QF(fccure, 0), QF(fcremedy, 0), QF(fclife, 0), QF(fcelixir, 0), QF(fcheart, 0), QF(fcrenew, 0),
    QF(fcteleport, 0), QF(fcssource, 0), QF(fcasource, 0), QF(fchsource, 0), QF(fchero1, 0), QF(fchero2, 0),
    QF(fchero3, 0), QF(fcairseed, 0), QF(fcorb, 0), QF(fceraser, 0), QF(fcfullcure, 0),
    // story sites
    QF(mcnewstext, 0), QF(mcnewguild, 0), QF(mccryssetf, 0), QF(mcfourreqf, 0), QF(mccrystext, 0), QF(mcfoursfx, 0),
    QF(mcorbsetf2, 0), QF(mcking3set, 0), QF(mckingincf, 0), QF(mcherofull, 0), QF(mcherotile, 0),
    QF(mcerastext, 0), QF(mcarmradd4, 0), QF(mcarmradd5, 0), QF(mchpupbase, 0), QF(mcattrcap, 0), QF(mchpcap, 0),
    QF(mccapwrite, 0x1E3), QF(mcvehicpic, 0),
    // fight tweaks
    QF(mcsawfix1, 0x18A04), QF(mcsawfix2, 0x189D5), QF(mcsawfix2c, 0x18A29), QF(mcsawfix3, 0x189F0),
    QF(mcsawfix3c, 0x180C6), QF(mcsawfix3o, 0x180F8), QF(mcexplfix1, 0x18EBA), QF(mcexplfix2, 0x18EC3),
    QF(mcconffix1, 0), QF(mcconffix3, 0), QF(mcstrblfix, 0x18553), QF(mcsmdeffix, 0x18C0F), QF(mcwmdeffix, 0x18E78),
    QF(mcxclypfix, 0x18990), QF(mcmhitefix, 0x18D51), QF(mcebarrfix, 0), QF(mccoiltfix, 0x18AD2),
    QF(mcshshdfix, 0x18DCC), QF(mcdrnpcfix, 0x187CB), QF(mcmuqrfix2, 0), QF(mcescrate, 0), QF(mccritrate, 0x18731),
    QF(mcstlrate1, 0), QF(mcsanerate, 0x18345), QF(mcfailrate, 0x18C56), QF(mcwidefail, 0x190D0),
    QF(mcsthtwork, 0x18DE4), QF(mcsthtdenm, 0x18DF9), QF(mcmrrlimit, 0x19087), QF(mcpoisabil, 0x19149),
    QF(mcstlabil, 0), QF(mcwrnabil4, 0), QF(mcparaabil, 0x184C6), QF(mcslepabil, 0x184EE), QF(mcforfabil, 0),
    QF(mcesptext, 0x18E64), QF(mcsanetext, 0x18352),
    // the Creator and boss fights
    QF(mccreaenc, 0), QF(mccrfround, 0), QF(mccrfaddr, 0), QF(mcfgttypes, 0),
    // values no key changes
    QN(walktilesgiven, 0), QN(lflavposgiven, 0), QN(fcaddrgiven, 0), QN(lfonly, 0), QN(playstartframes, 30),
    QN(playendframes, 30), QN(playclearframes, 30), QN(largeunit, 1), QN(xclypcall1, 0x180EE),
    QN(xclypcall2, 0x180F3), QN(xclypcall3, 0x180E4),
    QN(kindnone, 0), QN(kindnormal, 1), QN(kindheart, 2), QN(kindcontrol, 3), QN(kindborder, 4), QN(kinddte1, 5),
    QN(kinddte2, 6), QN(kinddakuon, 7), QN(kindhandakuon, 8),
    // colour roles
    QN(transparentcolour, 255), QN(backgroundcolour, 43), QN(textshade1colour, 7), QN(textshade2colour, 170),
    QN(spritebgcolour, 172), QN(extraslotcolour, 158), QN(panelcolour, 87), QN(paneltextcolour, 1),
    QN(dividercolour, 173), QN(liststartcolour, 178), QN(listendcolour, 208), QN(buttoncolour, 131),
    QN(buttontextcolour, 1), QN(disabledcolour, 88), QN(disabledtextcolour, 86), QN(scrollcolour, 131),
    QN(scrollarrowcolour, 1), QN(fieldcolour, 172), QN(fieldtextcolour, 0), QN(nafieldcolour, 93),
    QN(entrycolour, 215), QN(entrytextcolour, 0), QN(entrycursorcolour, 43), QN(indexcolour, 93),
    QN(indextextcolour, 1), QN(listcolour, 172), QN(listtextcolour, 0), QN(gridcolour, 172), QN(gridlinecolour, 43),
    QN(infocolour, 172), QN(infotextcolour, 0), QN(validtextcolour, 12), QN(invalidtextcolour, 129),
    QN(popupcolour, 213), QN(popuptextcolour, 0), QN(dialogcolour, 129), QN(dialogtextcolour, 1),
    QN(dialogbuttoncolour, 173), QN(warningcolour, 108), QN(helplinecolour, 178), QN(helplinetextcolour, 1),
    QN(togglecolour, 172), QN(togglemarkcolour, 1), QN(toggleunknowncolour, 93), QN(cursorcolour, 192),
    QN(altcursorcolour, 155), QN(markercolour, 168), QN(swatchframecolour, 130), QN(notecolour, 173),
    QN(notetextcolour, 1), QN(connectorcolour, 87), QN(detailcolour, 179), QN(npcframecolour, 199),
    QN(mapcursorcolour, 180), QN(tickcolour, 68),
    // room colouring schemes
    QN(palclassic, 0), QN(palwhite, 1), QN(palclass0, 2), QN(palclass1, 3), QN(palclass2, 4), QN(palclass3, 5),
    QN(palspecial, 6), QN(palhighlight, 7), QN(schemeclassic, 0), QN(schemewhite, 1), QN(schemeencs, 2),
    QN(schemecurrents, 3), QN(schemeaccess, 4),
    // hex list layout
    QN(hexbuttonx, 16), QN(hexbuttony, 16), QN(hexbuttonwidth, 96), QN(hexbuttonheight, 16), QN(hexbuttonstep, 104),
    QN(hexlisttop, 48), QN(hexlistbottom, 239), QN(hexrows, 12), QN(hextextdy, 8), QN(hexrowheight, 16),
    QN(hexjumpx1, 224), QN(hexjumpx2, 271), QN(hexjumpy1, 17), QN(hexjumpy2, 30), QN(hexscrollupy, 40),
    QN(hexscrolldowny, 240), QN(hexscrollheight, 8), QN(hexvaluex1, 72), QN(hexvaluex2, 103),
};
#undef QF
#undef QS
#undef QN

class ValuesBuiltin : public ::testing::Test {
protected:
    void SetUp() override {
        qv::zerovalues();
        // The folder must be set before setbuiltins, which puts it in front of tempfile and
        // pathfile. It ends in a slash because the names are joined to it as they are: "/prog/"
        // and "editrom.tmp" give "/prog/editrom.tmp".
        g.programdir = "/prog/";
        qv::setbuiltins();
    }
};

TEST_F(ValuesBuiltin, NumbersAndTheKeysThatSetThem) {
    for (const Builtin& b : builtins) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(g.*b.value, b.expected);
        if (b.file) {
            const qv::KeyEntry* e = qv::findkey(b.file, b.name);
            // The entry is dereferenced on the next line, so a missing key has to end the test
            // here. Later rows of the table are then not checked in that run.
            ASSERT_NE(e, nullptr);
            // Finding the key is not enough: it must also lead to the same member, or a line in
            // the file would change some other value.
            EXPECT_TRUE(e->number == b.value);
            // A key belongs to one file. The other file must not know it, which is what the last
            // two rows of keycases show from the user's side.
            EXPECT_EQ(qv::findkey(b.file == 'F' ? 'S' : 'F', b.name), nullptr);
        } else {
            EXPECT_EQ(qv::findkey('S', b.name), nullptr);
            EXPECT_EQ(qv::findkey('F', b.name), nullptr);
        }
    }
}

TEST_F(ValuesBuiltin, Texts) {
    // Of these names, tempfile and pathfile carry the program folder. The other file names are
    // empty until a settings file gives them.
    const std::pair<std::string Globals::*, std::string> texts[] = {
        {&Globals::formatfile, ""}, {&Globals::tempfile, "/prog/editrom.tmp"}, {&Globals::pathfile, "/prog/lastpath.txt"},
        {&Globals::keysfile, ""}, {&Globals::roomfile, ""},
        {&Globals::crtype0, "Aquatic"}, {&Globals::crtype1, "Ogrish"}, {&Globals::crtype2, "Draconic"},
        {&Globals::crtype3, "Unholy"}, {&Globals::crtypen, "Neutral"}, {&Globals::crtypem, "Multiple"},
        {&Globals::element0, "Fire"}, {&Globals::element1, "Ice"}, {&Globals::element2, "Elec"},
        {&Globals::element3, "Poison"}, {&Globals::element4, "Stone"}, {&Globals::element5, "Para"},
        {&Globals::element6, "Weapon"}, {&Globals::element7, "Quake"}, {&Globals::elementn, "None"},
        {&Globals::elementm, "Multiple"},
        {&Globals::status0, "Death"}, {&Globals::status1, "Stone"}, {&Globals::status2, "Curse"},
        {&Globals::status3, "Blind"}, {&Globals::status4, "Poison"}, {&Globals::status5, "Conf"},
        {&Globals::status6, "Para"}, {&Globals::status7, "Sleep"}, {&Globals::statusn, "None"},
        {&Globals::statusm, "Multiple"},
        {&Globals::race0, "Human"}, {&Globals::race1, "Mutant"}, {&Globals::race2, "Monster"}, {&Globals::race3, "???"},
    };
    for (const auto& [member, expected] : texts) EXPECT_EQ(g.*member, expected);
}

TEST_F(ValuesBuiltin, ColourMapsAndSchemeRows) {
    EXPECT_EQ(g.gamecolours, (qv::ColourMap{214, 135, 50, 1}));
    // The sprite and hand maps begin with 255, the value of transparentcolour, while gamecolours
    // begins with an ordinary colour.
    EXPECT_EQ(g.spritecolours, (qv::ColourMap{255, 214, 135, 1}));
    EXPECT_EQ(g.handcolours, (qv::ColourMap{255, 215, 130, 0}));
    // Eight rows, matching the palette numbers 0 (palclassic) to 7 (palhighlight), so their order
    // matters. Row 0 repeats gamecolours.
    const std::vector<qv::ColourMap> rows = {{214, 135, 50, 1},   {215, 129, 86, 0},  {179, 130, 87, 2},
                                             {178, 135, 92, 12},  {212, 126, 84, 42}, {208, 165, 122, 36},
                                             {209, 123, 80, 37},  {199, 157, 114, 78}};
    EXPECT_EQ(g.schemepalettes, rows);
}

TEST_F(ValuesBuiltin, FontMatrixAndKeyTable) {
    for (int i = 0; i < 256; ++i) {
        // The limits are tried in rising order, so each one needs only its upper end: 0x4E fails
        // the test for 0x4D, passes the one for 0x7F and gets 0 (kindnone). The other results are
        // kindcontrol (3), kindheart (2), kindnormal (1) and kindborder (4). The ranges start
        // where heartbase 0x40, normalbase 0x80 and borderbase 0xF7 say.
        int kind = i <= 0x3F ? 3 : i <= 0x4D ? 2 : i <= 0x7F ? 0 : i <= 0xF6 ? 1 : 4;
        EXPECT_EQ(g.fontmatrix[size_t(i)], kind) << std::hex << i;
    }
    for (uint8_t b : g.keytable) EXPECT_EQ(b, 0);
    EXPECT_TRUE(g.roomnames.empty());
}

// ---------------------------------------------------------------- what keys do

struct KeyCase {
    char file;          // the file holding the line
    // One or more complete lines, each with its line end, added to the file as they stand.
    const char* lines;
    int Globals::*value;
    // The value after the read. Where the line is refused or belongs to the other file, this is
    // the built-in value.
    int expected;
};

// Each row gets a read of its own, so rows do not affect each other. Refused values leave the
// built-in one: dte2base = 256 does not fit a byte and stays 0xC0, and screensize = 0 stays 2. A
// switch refuses nothing: keeptemp = -3 turns off what the line before it turned on. Where two
// lines set the same value the later one wins, which is why spherepos and crystalpos appear in
// both orders.
const KeyCase keycases[] = {
    // switches: above 0 is on
    {'S', "nofflhand = 7\n", &Globals::nofflhand, 1},
    {'S', "dontcheck = 0x2\n", &Globals::dontcheck, 1},
    {'S', "keeptemp = 1\nkeeptemp = -3\n", &Globals::keeptemp, 0},
    {'F', "usesdte = 0\n", &Globals::usesdte, 0},
    {'F', "usessuper = -1\n", &Globals::usessuper, 0},
    {'F', "useshvt = 2\n", &Globals::useshvt, 1},
    {'F', "typenames = 9\n", &Globals::typenames, 1},
    // numbers: any size
    {'S', "framedelay = -40\n", &Globals::framedelay, -40},
    {'S', "largesize = 100000\n", &Globals::largesize, 100000},
    {'F', "filesize = 0x40000\n", &Globals::filesize, 0x40000},
    {'F', "charmax = 99\n", &Globals::charmax, 99},
    {'F', "mcsthtdenm = 0x1234\n", &Globals::mcsthtdenm, 0x1234},
    // bytes: 0..255 only
    {'F', "heartbase = 0xFF\n", &Globals::heartbase, 0xFF},
    {'F', "space = 0\n", &Globals::space, 0},
    {'F', "usedash = 0xF3\n", &Globals::usedash, 0xF3},
    {'F', "dte2base = 256\n", &Globals::dte2base, 0xC0},
    {'F', "numbase = -1\n", &Globals::numbase, 0x80},
    {'F', "crysvbase = 0x100\n", &Globals::crysvbase, 0x60},
    // scale: 1..8 only
    {'S', "screensize = 8\n", &Globals::screensize, 8},
    {'S', "screensize = 1\n", &Globals::screensize, 1},
    {'S', "screensize = 0\n", &Globals::screensize, 2},
    // aliases act on their value, with its kind
    {'S', "windowsize = 3\n", &Globals::screensize, 3},
    {'S', "windowsize = 9\n", &Globals::screensize, 2},
    {'S', "assumebmp = 1\n", &Globals::bmpdefault, 1},
    {'F', "spherepos = 0xBD00\n", &Globals::crystalpos, 0xBD00},
    {'F', "spherepos = 0xBD00\ncrystalpos = 0xBC00\n", &Globals::crystalpos, 0xBC00},
    {'F', "crystalpos = 0xBC00\nspherepos = 0xBD00\n", &Globals::crystalpos, 0xBD00},
    {'F', "mcheroincf = 0x2345\n", &Globals::mckingincf, 0x2345},
    // given keys set their flag, whatever the value
    {'F', "walktiles = 0x1234\n", &Globals::walktiles, 0x1234},
    {'F', "walktiles = 0x1234\n", &Globals::walktilesgiven, 1},
    {'F', "lflavpos = 0\n", &Globals::lflavposgiven, 1},
    {'F', "fcaddr1pos = 0x4000\n", &Globals::fcaddrgiven, 1},
    {'F', "fcaddr2pos = 0x4100\n", &Globals::fcaddrgiven, 1},
    {'F', "fcaddr2pos = 0x4100\n", &Globals::fcaddr2pos, 0x4100},
    // each field-routine table has its own flag besides the shared one
    {'F', "fcaddr1pos = 0x4000\n", &Globals::fcaddr1given, 1},
    {'F', "fcaddr1pos = 0x4000\n", &Globals::fcaddr2given, 0},
    {'F', "fcaddr2pos = 0\n", &Globals::fcaddr2given, 1},
    {'F', "fcaddr2pos = 0\n", &Globals::fcaddr1given, 0},
    {'F', "fca1max = 5\n", &Globals::fcaddrgiven, 0},
    {'F', "charmax = 99\n", &Globals::walktilesgiven, 0},
    // each file knows only its own keys
    {'F', "screensize = 4\n", &Globals::screensize, 2},
    {'S', "charmax = 5\n", &Globals::charmax, 199},
};

// Makes line ends visible, so that a case with several lines stays on one line in the failure
// trace.
std::string shown(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return out;
}

TEST(ValuesKeys, EachKindActsOnItsValue) {
    for (const KeyCase& c : keycases) {
        SCOPED_TRACE(std::string(1, c.file) + ": " + shown(c.lines));
        // A fresh folder for each case keeps files of the previous case out of this read.
        qvtest::TempDir dir;
        // The settings name f.txt in each case, so the format file is read even when the tested
        // line is in the settings; it is then just empty. The conditional below yields a reference
        // to one of the two strings, so += changes that string itself.
        std::string settings = "formatfile = f.txt\n", format;
        (c.file == 'S' ? settings : format) += c.lines;
        // The read succeeds for refused values and unknown keys too: a bad line costs that line
        // and not the start-up.
        EXPECT_EQ(readfiles(dir, {{"fconfig.txt", settings}, {"f.txt", format}}), 0);
        EXPECT_EQ(g.*c.value, c.expected);
    }
}

TEST(ValuesKeys, OneLineChangesOnlyItsValue) {
    qvtest::TempDir dir;
    ASSERT_EQ(readfiles(dir, {{"fconfig.txt", "formatfile = f.txt\n"}, {"f.txt", "charmax = 99\n"}}), 0);
    // Saved before g is rebuilt below as the reference with plain built-in values.
    const Globals read = g;
    qv::zerovalues();
    g.programdir = dir.path();
    qv::setbuiltins();
    for (const qv::KeyEntry& k : qv::keyentries())
        if (k.number) {
            // The loop covers all numeric keys, so a line that also disturbed a neighbouring value
            // would show up under that key's name. For charmax the expected number is 99, for the
            // others the built-in one.
            EXPECT_EQ(read.*k.number, std::string(k.key) == "charmax" ? 99 : g.*k.number) << k.key;
        }
}

TEST(ValuesKeys, TextKeysTakeTheTrimmedValue) {
    qvtest::TempDir dir;
    ASSERT_EQ(readfiles(dir, {{"fconfig.txt", "formatfile = f.txt\npathfile = last/p.txt  \n"},
                              {"f.txt", "crtype0 =  Sea  beast  \nrace3 = ??? # not known\nelement7 = 0x10\nstatusn =\n"}}),
              0);
    // Blanks around the value are removed, while the two blanks inside it stay.
    EXPECT_EQ(g.crtype0, "Sea  beast");
    EXPECT_EQ(g.race3, "???");
    // A text key keeps something that looks like a number as it was typed.
    EXPECT_EQ(g.element7, "0x10");
    // An empty value counts as a value: it replaces the built-in "None" and is not ignored.
    EXPECT_EQ(g.statusn, "");
    // A relative pathfile gets the program folder in front. formatfile, checked next, keeps the
    // bare name from the file.
    EXPECT_EQ(g.pathfile, dir.path() + "last/p.txt");
    EXPECT_EQ(g.formatfile, "f.txt");
}

}  // namespace
