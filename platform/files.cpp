// The file-system calls the program needs beyond plain file streams.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

#include "platform/platform.h"

namespace platform {

bool fileExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

std::string currentDirectory() {
    std::string buf(4096, '\0');
    if (!::getcwd(buf.data(), buf.size())) return ".";
    buf.resize(std::char_traits<char>::length(buf.c_str()));
    if (buf.size() > 1 && buf.back() == '/') buf.pop_back();
    return buf == "/" ? "" : buf;
}

bool deleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    if (a.empty() || b.empty() || ::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileKind fileKind(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileKind::Missing;
    if (S_ISREG(st.st_mode)) return FileKind::Regular;
    if (S_ISDIR(st.st_mode)) return FileKind::Directory;
    return FileKind::Other;
}

long readableFileSize(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    if (::access(path.c_str(), R_OK) != 0) return -1;
    return long(st.st_size);
}

namespace {
// Opens a regular file (links followed) for reading, -1 for anything else. The
// open does not wait for a pipe's writer, and what was opened is checked
// again, so a file swapped for a pipe or a device after a check is refused too.
int openregular(const std::string& path) {
    if (fileKind(path) != FileKind::Regular) return -1;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}
}  // namespace

bool readRegularFile(const std::string& path, std::string& bytes, size_t limit) {
    bytes.clear();
    int fd = openregular(path);
    if (fd < 0) return false;
    bool ok = true;
    std::vector<char> buf(1 << 16);
    for (;;) {
        ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || bytes.size() + size_t(n) > limit) {
            ok = n >= 0 && bytes.size() + size_t(n) <= limit;
            break;
        }
        if (n == 0) break;
        bytes.append(buf.data(), size_t(n));
    }
    ::close(fd);
    if (!ok) bytes.clear();
    return ok;
}

bool canWrite(const std::string& path) {
    FileKind kind = fileKind(path);
    if (kind != FileKind::Missing && kind != FileKind::Regular) return false;
    // A link to nothing is refused: writing through it would make a file
    // somewhere else, and removing it would lose the link.
    struct stat lst;
    bool existed = ::lstat(path.c_str(), &lst) == 0;
    if (existed && kind == FileKind::Missing) return false;
    // Opened for writing without truncation: an existing file keeps its bytes.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st;
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!existed) ::unlink(path.c_str());
    return regular;
}

bool makeDirectory(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }

std::string homeDirectory() {
    const char* h = std::getenv("HOME");
    std::string s = h && *h ? h : "/";
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::vector<DirEntry> listDirectory(const std::string& path) {
    std::vector<DirEntry> out;
    DIR* d = ::opendir(path.empty() ? "." : path.c_str());
    if (!d) return out;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        out.push_back({name, isDirectory(path + (path.empty() || path.back() == '/' ? "" : "/") + name)});
    }
    ::closedir(d);
    std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return out;
}

namespace {
// Writes a file whole through a new name in the target's folder: fill writes
// the contents to the open descriptor, the file is flushed to disk and then
// renamed over the target, so the target is never left half-written. A link
// as the target writes the file it points to, and the link stays. false (the
// target as it was, the temporary file removed) on any failure, and for an
// existing target that is not a regular file.
bool writeThroughTemp(const std::string& toIn, const std::function<bool(int)>& fill) {
    std::string to = toIn;
    struct stat lst;
    if (::lstat(toIn.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char* real = ::realpath(toIn.c_str(), nullptr)) {
            to = real;
            std::free(real);
        }
    }
    // The target may not be a pipe, a device or a folder.
    FileKind target = fileKind(to);
    if (target != FileKind::Missing && target != FileKind::Regular) return false;
    std::string dir = to.substr(0, to.find_last_of('/') + 1);
    std::string base = to.substr(dir.size());
    if (base.empty()) return false;
    static std::mt19937 rng(std::random_device{}());
    std::string tmp;
    int out = -1;
    for (int tries = 0; tries < 20 && out < 0; ++tries) {
        tmp = dir + "." + base + ".part" + std::to_string(rng() % 1000000);
        out = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (out < 0 && errno != EEXIST) break;
    }
    if (out < 0) return false;
    bool ok = fill(out);
    // Keep the permissions of a file being replaced.
    struct stat st;
    if (ok && ::stat(to.c_str(), &st) == 0) ::fchmod(out, st.st_mode & 07777);
    if (ok && ::fsync(out) != 0) ok = false;
    if (::close(out) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), to.c_str()) != 0) ok = false;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

bool writeAll(int out, const char* data, size_t n) {
    for (size_t done = 0; done < n;) {
        ssize_t w = ::write(out, data + done, n - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(w);
    }
    return true;
}
}  // namespace

bool copyFileSafely(const std::string& from, const std::string& to) {
    int in = openregular(from);
    if (in < 0) return false;
    bool ok = writeThroughTemp(to, [&](int out) {
        std::vector<char> buf(1 << 16);
        for (;;) {
            ssize_t n = ::read(in, buf.data(), buf.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (n == 0) return true;
            if (!writeAll(out, buf.data(), size_t(n))) return false;
        }
    });
    ::close(in);
    return ok;
}

bool writeFileSafely(const std::string& path, const std::string& bytes) {
    return writeThroughTemp(path, [&](int out) { return writeAll(out, bytes.data(), bytes.size()); });
}

}  // namespace platform
