/*
 * Replaces a packed table in the working copy. The file is read whole, packspace checks the table
 * and lays it out in that copy, and then two ranges, the pointers and the packed bytes, go back to
 * the same offsets. The file is not touched before packspace accepts, but a write that fails later
 * is not undone.
 */
#include "frame/packedtable.h"

#include <algorithm>

#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"

namespace qv {

namespace {
bool writeat(std::FILE* f, const std::string& image, long offset, long count) {
    // Nothing to write is a success, as when all entries are empty, and the offset is then not
    // used at all.
    if (count <= 0) return true;
    return std::fseek(f, offset, SEEK_SET) == 0 &&
           std::fwrite(image.data() + offset, 1, size_t(count), f) == size_t(count);
}
}  // namespace

bool readwhole(std::FILE* f, std::string& image) {
    if (std::fseek(f, 0, SEEK_END) != 0) return false;
    long len = std::ftell(f);
    // ftell gives -1 on failure, which would become a huge size in the cast below. An empty file
    // passes and gives an empty image.
    if (len < 0 || std::fseek(f, 0, SEEK_SET) != 0) return false;
    image.assign(size_t(len), '\0');
    return std::fread(image.data(), 1, image.size(), f) == image.size();
}

int writepackedtable(const PackedSpace& space, std::span<const std::string> entries, const PackedTableWords& words) {
    RomFile f = openrom("r+b");
    std::string image;
    if (!f || !readwhole(f.get(), image)) {
        // As every writer whose open fails: the image counts as edited.
        g.editedflag = 1;
        g.checksumgood = 0;
        platform::consoleLine("warning: " + words.unopened);
        return packedtableunopened;
    }
    Packing p = packspace(image, space, entries);
    if (p.result != packwritten) {
        long room = std::max(p.last - space.start + 1, 0L);
        // packspace has one refusal for several causes; comparing needed with room picks out a
        // table that is too big, such as 120 bytes for 100.
        if (p.needed > room || words.entries.empty())
            platform::consoleLine("warning: " + words.name + " need " + std::to_string(p.needed) + " bytes, " +
                                  std::to_string(room) + " fit from " + hexoffset(space.start) + " on; nothing written");
        else
            platform::consoleLine("warning: " + words.name + " not written; the pointer table at " +
                                  hexoffset(space.pointers) + " lies outside the image or under the " + words.entries);
        return packedtablerefused;
    }
    // In a table that fits only an empty entry can start past the end: its
    // pointer addresses the byte after the space.
    long at = space.start;
    for (const std::string& e : entries) {
        // With a space of 100..109, a 10-byte entry followed by an empty one puts the second at
        // 110, which is warned about but still written.
        if (at > space.end)
            platform::consoleLine("warning: writing " + words.entry + " outside designated space; " + hexoffset(at));
        at += long(e.size());
    }
    bool ok = writeat(f.get(), image, space.pointers, 2L * long(entries.size())) &&
              writeat(f.get(), image, space.start, p.needed);
    // fclose stands first so that the file is closed even after a failed write, and an error in
    // flushing buffered bytes counts. release keeps the handle from closing it again.
    ok = (std::fclose(f.release()) == 0) && ok;
    // Set before ok is looked at, since a failed write may already have changed part of the file.
    g.editedflag = 1;
    g.checksumgood = 0;
    if (!ok) {
        platform::consoleLine("warning: " + words.name + " could not be written whole");
        return packedtablenotwhole;
    }
    return packedtablewritten;
}

}  // namespace qv
