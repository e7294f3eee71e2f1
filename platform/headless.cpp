// The headless back end: windows live in memory only and input comes from a
// queue. Each blocking wait takes the next queued input; a sleep advances a
// virtual clock and returns at once.
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/backend.h"

namespace platform {
namespace {
std::deque<InputEvent>& inputs() {
    static std::deque<InputEvent> q;
    return q;
}
int64_t clockMs = 0;
int64_t headSince = 0;   // when the input now at the head of the queue became the head
int scale = 1;
int closesInARow = 0;
size_t exhaustCloses = 0;   // closes posted because the queue ran dry, since the last clearInput
std::function<void()> exhausted;

void defaultExhausted() {
    consoleLine("headless: input exhausted");
    std::fflush(stderr);
    std::_Exit(3);
}

// a x num / den rounded up (towards plus infinity, for negative a as well).
int scaledUp(int a, int num, int den) {
    int64_t p = int64_t(a) * num;
    int64_t q = p / den;
    if (p % den != 0 && p > 0) ++q;
    return int(q);
}

// The window pixel where a logical pixel of the window starts.
void toWindow(int win, int lx, int ly, int& wx, int& wy) {
    const detail::WindowRec* w = detail::window(win);
    if (w && w->scaleNum > 0 && w->scaleDen > 0) {
        wx = scaledUp(lx, w->scaleNum, w->scaleDen);
        wy = scaledUp(ly, w->scaleNum, w->scaleDen);
    } else {
        wx = lx * scale;
        wy = ly * scale;
    }
}

// Applies one input; false for inputs that are not input (a shot).
bool apply(const InputEvent& e) {
    using namespace detail;
    int win = focus();
    switch (e.type) {
    case InputEvent::Key:
        postMessage(win, messageNumber("WindowKeyDown"), 0, 0, e.key);
        break;
    case InputEvent::Press:
    case InputEvent::Release:
    case InputEvent::Move:
    case InputEvent::RawPress:
    case InputEvent::RawRelease:
        mouse().window = win;
        if (e.type == InputEvent::RawPress || e.type == InputEvent::RawRelease) {
            mouse().x = e.x;
            mouse().y = e.y;
        } else {
            toWindow(win, e.x, e.y, mouse().x, mouse().y);
        }
        if (e.type == InputEvent::Press || e.type == InputEvent::RawPress) mouse().buttons |= 1 << 24;
        if (e.type == InputEvent::Release || e.type == InputEvent::RawRelease) mouse().buttons &= ~(1 << 24);
        break;
    case InputEvent::Close:
        postMessage(win, messageNumber("WindowClose"), 0, 0, 0);
        break;
    case InputEvent::Redraw:
        postMessage(win, messageNumber("WindowRedraw"), 0, 0, 0);
        break;
    case InputEvent::Shot:
        if (!saveBmp(windowGrid(win), e.file)) consoleLine("warning: shot could not write " + e.file);
        return false;
    case InputEvent::Nothing:
        return false;
    }
    return true;
}

void take() {
    InputEvent e = inputs().front();
    inputs().pop_front();
    headSince = clockMs;
    if (apply(e)) closesInARow = 0;
}
}  // namespace

void queueInput(const InputEvent& e) {
    if (inputs().empty()) headSince = clockMs;
    inputs().push_back(e);
}
void clearInput() {
    inputs().clear();
    exhaustCloses = 0;
}
size_t exhaustedCloses() { return exhaustCloses; }
size_t pendingInputs() { return inputs().size(); }
void setInputScale(int s) { scale = s > 0 ? s : 1; }
void setWindowInputScale(int window, int num, int den) {
    if (detail::WindowRec* w = detail::window(window)) {
        bool valid = num > 0 && den > 0;
        w->scaleNum = valid ? num : 0;
        w->scaleDen = valid ? den : 0;
    }
}
void setExhaustedHandler(std::function<void()> handler) { exhausted = std::move(handler); }
void resetExhaustedCount() { closesInARow = 0; }

namespace detail::headless {

void waitEvent() {
    // Shots take no input: save them and go on to the next command.
    while (!inputs().empty() && inputs().front().type == InputEvent::Shot) {
        clockMs = std::max(clockMs, headSince + inputs().front().delayMs);
        take();
    }
    if (inputs().empty()) {
        if (closesInARow >= 10) {
            closesInARow = 0;
            if (exhausted)
                exhausted();
            else
                defaultExhausted();
            return;
        }
        ++closesInARow;
        ++exhaustCloses;
        postMessage(focus(), messageNumber("WindowClose"), 0, 0, 0);
        return;
    }
    clockMs = std::max(clockMs, headSince + inputs().front().delayMs);
    take();
}

bool pollEvent() {
    while (!inputs().empty()) {
        const InputEvent& e = inputs().front();
        if (clockMs < headSince + e.delayMs) return false;
        bool isShot = e.type == InputEvent::Shot;
        take();
        if (!isShot) return true;
    }
    return false;
}

void sleepMs(int ms) {
    if (ms > 0) clockMs += ms;
}
int64_t nowMs() { return clockMs; }

}  // namespace detail::headless
}  // namespace platform
