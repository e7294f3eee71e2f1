// Windows, named messages, the message queue, the mouse and the cursor: the
// part of the platform layer both back ends share.
#include <deque>

#include "platform/backend.h"

namespace platform {
namespace detail {
std::map<int, WindowRec>& windows() {
    static std::map<int, WindowRec> all;
    return all;
}
WindowRec* window(int id) {
    auto it = windows().find(id);
    return it == windows().end() ? nullptr : &it->second;
}
MouseState& mouse() {
    static MouseState m;
    return m;
}
int& focus() {
    static int f = 0;
    return f;
}
int frontWindow() {
    int front = 0, hidden = 0;
    long at = 0, hiddenAt = 0;
    for (const auto& [id, w] : windows()) {
        if (w.shown && w.shownAt > at) {
            front = id;
            at = w.shownAt;
        }
        if (!w.shown && w.shownAt > hiddenAt) {
            hidden = id;
            hiddenAt = w.shownAt;
        }
    }
    // With every window hidden (between hiding one and showing the next) the
    // input stays with the one shown last.
    return front ? front : hidden;
}
}  // namespace detail

using namespace detail;

namespace {
Backend currentBackend = Backend::Headless;
bool started = false;
int nextWindow = 1;
long showCount = 0;

struct Message {
    int window, message, x, y, key;
};
std::deque<Message>& queue() {
    static std::deque<Message> q;
    return q;
}
std::map<std::string, int>& messageNames() {
    static std::map<std::string, int> names;
    return names;
}
int cursorNow = 0;
}  // namespace

StartResult start(Backend b) {
    currentBackend = b;
    started = true;
    if (b == Backend::Sdl) return sdl::start();
    return StartResult::Ok;
}

void stop() {
    if (started && currentBackend == Backend::Sdl) sdl::stop();
    started = false;
}

Backend backend() { return currentBackend; }

int createWindow(int x, int y, int width, int height, const std::string& title, WindowCallback cb) {
    int grid = createGrid(width, height);
    if (!grid) return 0;
    WindowRec w;
    w.id = nextWindow++;
    w.grid = grid;
    w.callback = std::move(cb);
    w.title = title;
    w.x = x;
    w.y = y;
    w.width = width;
    w.height = height;
    if (currentBackend == Backend::Sdl && !sdl::createWindow(w)) {
        destroyGrid(grid);
        return 0;
    }
    windows()[w.id] = w;
    return w.id;
}

void destroyWindow(int id) {
    WindowRec* w = window(id);
    if (!w) return;
    if (currentBackend == Backend::Sdl) sdl::destroyWindow(id);
    destroyGrid(w->grid);
    windows().erase(id);
    // The focus goes back to the window shown before it.
    if (focus() == id) focus() = frontWindow();
    if (mouse().window == id) mouse().window = 0;
    // Messages still queued for the window go nowhere.
    std::erase_if(queue(), [id](const Message& m) { return m.window == id; });
}

int windowGrid(int id) {
    WindowRec* w = window(id);
    return w ? w->grid : 0;
}

bool windowExists(int id) { return window(id) != nullptr; }

bool windowShown(int id) {
    WindowRec* w = window(id);
    return w && w->shown;
}

void setWindowTitle(int id, const std::string& title) {
    if (WindowRec* w = window(id)) {
        w->title = title;
        if (currentBackend == Backend::Sdl) sdl::setTitle(*w);
    }
}

void setWindowPositionAndSize(int id, int x, int y, int width, int height) {
    WindowRec* w = window(id);
    if (!w || width <= 0 || height <= 0) return;
    w->x = x;
    w->y = y;
    if (width != w->width || height != w->height) {
        // The window's grid takes the new size; its picture is redrawn by the next present.
        GridData* g = gridData(w->grid);
        if (g) {
            g->width = width;
            g->height = height;
            g->pixels.assign(size_t(width) * height, 0);
        }
        w->width = width;
        w->height = height;
    }
    if (currentBackend == Backend::Sdl) sdl::setPositionAndSize(*w);
}

void windowPosition(int id, int& x, int& y) {
    WindowRec* w = window(id);
    x = w ? w->x : 0;
    y = w ? w->y : 0;
}

// A window that is shown gets the focus; one that is hidden gives it back to
// the window shown before it that is still visible. A press made in one window
// and released after the focus moved is then no click (see selectedWindow).
void displayWindow(int id) {
    if (WindowRec* w = window(id)) {
        w->shown = true;
        w->shownAt = ++showCount;
        focus() = id;
        if (currentBackend == Backend::Sdl) sdl::show(*w);
    }
}

void hideWindow(int id) {
    if (WindowRec* w = window(id)) {
        w->shown = false;
        if (currentBackend == Backend::Sdl) sdl::hide(*w);
        if (focus() == id) focus() = frontWindow();
        // A hidden window is under no pointer.
        if (mouse().window == id) mouse().window = 0;
    }
}

void presentWindow(int id) {
    if (WindowRec* w = window(id); w && currentBackend == Backend::Sdl) sdl::present(*w);
}

int registerMessage(const std::string& name) {
    auto& names = messageNames();
    auto it = names.find(name);
    if (it != names.end()) return it->second;
    int n = int(names.size()) + 1;
    names[name] = n;
    return n;
}

int messageNumber(const std::string& name) {
    auto it = messageNames().find(name);
    return it == messageNames().end() ? 0 : it->second;
}

void postMessage(int window, int message, int x, int y, int key) {
    queue().push_back({window, message, x, y, key});
}

void processMessages(int) {
    // Only the messages pending now: what a callback posts waits for the next call.
    size_t n = queue().size();
    for (size_t i = 0; i < n && !queue().empty(); ++i) {
        Message m = queue().front();
        queue().pop_front();
        WindowRec* w = window(m.window);
        if (w && w->callback) {
            WindowCallback cb = w->callback;  // the callback may destroy the window
            cb(m.window, m.message, m.x, m.y, m.key);
        }
    }
}

void waitEvent() {
    if (currentBackend == Backend::Sdl)
        sdl::waitEvent();
    else
        headless::waitEvent();
}

bool pollEvent() {
    return currentBackend == Backend::Sdl ? sdl::pollEvent() : headless::pollEvent();
}

void getMouseInfo(int& window, int& x, int& y, int& state) {
    window = mouse().window;
    x = mouse().x;
    y = mouse().y;
    state = mouse().buttons;
}

int selectedWindow() { return focus(); }

int registerCursor(const std::string&, const std::vector<uint8_t>& rgba, int hotx, int hoty) {
    if (currentBackend == Backend::Sdl) return sdl::registerCursor(rgba, hotx, hoty);
    static int next = 1;
    return next++;
}

void setWindowIcon(int window, const std::vector<uint8_t>& rgba) {
    WindowRec* w = detail::window(window);
    if (w && currentBackend == Backend::Sdl && rgba.size() >= 32 * 32 * 4) sdl::setIcon(*w, rgba);
}

void setCursor(int cursor) {
    if (cursor == cursorNow) return;
    cursorNow = cursor;
    if (currentBackend == Backend::Sdl) sdl::setCursor(cursor);
}

int currentCursor() { return cursorNow; }

void sleepMs(int ms) {
    if (currentBackend == Backend::Sdl)
        sdl::sleepMs(ms);
    else
        headless::sleepMs(ms);
}

int64_t nowMs() { return currentBackend == Backend::Sdl ? sdl::nowMs() : headless::nowMs(); }

}  // namespace platform
