#!/usr/bin/env bash
# The program in a real SDL2 window on an X display (run under xvfb-run):
#   realwindow.sh QUORVANTEL [QV_TESTS]
# Starts the editor in a fresh folder, drives it with xdotool, and checks that
#  - keys and clicks arrive (the config notice is dismissed by a click on OK,
#    the hand moves with Down),
#  - the window shows, pixel for pixel, what a headless run with the same
#    inputs saves with "shot",
#  - the window is not resizable,
#  - a waiting program uses (almost) no processor time,
#  - closing the window on an unedited image ends the program with code 0, and
#    so does a termination request (SIGTERM),
#  - a press released after another window took the focus does not click (the
#    press is on Quit and the program keeps running), while the same press with
#    the focus kept clicks,
#  - with the window driver (the main window and the large map window opened
#    and closed by the map editor's routines): the large window opens while
#    the main one is hidden, a click arrives in its pixels at its scale, it
#    shows what the headless shot of the same inputs saves, and its close box
#    closes it (largeclosedflag) without ending the program, the main window
#    coming back.
set -uo pipefail

bin="${1:?usage: realwindow.sh QUORVANTEL [QV_TESTS [WINDOWDRIVER]]}"
bin="$(realpath "$bin")"
driver="${3:-}"
[ -n "$driver" ] && driver="$(realpath "$driver")"
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no DISPLAY (run under xvfb-run)"; exit 1; }
# A sanitizer build reports leaks inside the display libraries: those are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0}"

work="$(mktemp -d)"
pid=""
other=""
cleanup() {
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && kill "$pid" 2>/dev/null
    [ -n "$other" ] && kill -0 "$other" 2>/dev/null && kill "$other" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
die() { echo "FAIL: $*"; [ -f "$work/real/err.txt" ] && sed 's/^/  program: /' "$work/real/err.txt"; exit 1; }

# ---------------------------------------------------------------- helpers in python
# compare XWD BMP [DIFF]: exit 0 when the window dump equals the BMP pixel for pixel.
# close WINDOW: sends WM_DELETE_WINDOW (what a window manager's close box sends).
# resizable WINDOW: exit 0 when the size hints let the window change size.
cat >"$work/xhelp.py" <<'PY'
import ctypes, struct, sys

def read_xwd(path):
    data = open(path, 'rb').read()
    f = struct.unpack('>25I', data[:100])
    (header_size, version, pixmap_format, depth, width, height, xoffset, byte_order,
     bitmap_unit, bit_order, bitmap_pad, bpp, bytes_per_line, visual_class,
     red_mask, green_mask, blue_mask, bits_per_rgb, colormap_entries, ncolors) = f[:20]
    if version != 7 or pixmap_format != 2:
        raise ValueError('xwd: version %d format %d not handled' % (version, pixmap_format))
    if bpp not in (24, 32):
        raise ValueError('xwd: %d bits per pixel not handled' % bpp)
    offset = header_size + 12 * ncolors
    step = bpp // 8
    order = 'little' if byte_order == 0 else 'big'

    def shift(mask):
        s = 0
        while mask and not (mask >> s) & 1:
            s += 1
        return s
    shifts = [(m, shift(m)) for m in (red_mask, green_mask, blue_mask)]
    pixels = []
    for y in range(height):
        row = data[offset + y * bytes_per_line: offset + y * bytes_per_line + width * step]
        for x in range(width):
            v = int.from_bytes(row[x * step:(x + 1) * step], order)
            pixels.append(tuple((v & m) >> s for m, s in shifts))
    return width, height, pixels

def read_bmp(path):
    data = open(path, 'rb').read()
    if data[:2] != b'BM':
        raise ValueError('bmp: not a BMP file')
    offset, = struct.unpack('<I', data[10:14])
    width, height = struct.unpack('<ii', data[18:26])
    bpp, = struct.unpack('<H', data[28:30])
    if bpp != 24:
        raise ValueError('bmp: %d bits per pixel, expected 24' % bpp)
    stride = (width * 3 + 3) & ~3
    top_down = height < 0
    height = abs(height)
    pixels = [None] * (width * height)
    for row in range(height):
        y = row if top_down else height - 1 - row
        line = data[offset + row * stride: offset + row * stride + width * 3]
        for x in range(width):
            b, g, r = line[x * 3: x * 3 + 3]
            pixels[y * width + x] = (r, g, b)
    return width, height, pixels

def compare(xwd, bmp):
    try:
        w1, h1, p1 = read_xwd(xwd)
        w2, h2, p2 = read_bmp(bmp)
    except (ValueError, struct.error) as e:
        print(e)
        return 1
    if (w1, h1) != (w2, h2):
        print('window is %dx%d, headless shot %dx%d' % (w1, h1, w2, h2))
        return 1
    diff = [i for i in range(len(p1)) if p1[i] != p2[i]]
    if diff:
        i = diff[0]
        print('%d pixels differ; first at (%d,%d): window %s, headless %s'
              % (len(diff), i % w1, i // w1, p1[i], p2[i]))
        return 1
    return 0

class XClientMessageEvent(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong), ('message_type', ctypes.c_ulong),
                ('format', ctypes.c_int), ('l', ctypes.c_long * 5)]

class XEvent(ctypes.Union):
    _fields_ = [('xclient', XClientMessageEvent), ('pad', ctypes.c_long * 24)]

class XSizeHints(ctypes.Structure):
    _fields_ = [('flags', ctypes.c_long), ('x', ctypes.c_int), ('y', ctypes.c_int),
                ('width', ctypes.c_int), ('height', ctypes.c_int),
                ('min_width', ctypes.c_int), ('min_height', ctypes.c_int),
                ('max_width', ctypes.c_int), ('max_height', ctypes.c_int),
                ('width_inc', ctypes.c_int), ('height_inc', ctypes.c_int),
                ('min_aspect', ctypes.c_int * 2), ('max_aspect', ctypes.c_int * 2),
                ('base_width', ctypes.c_int), ('base_height', ctypes.c_int), ('win_gravity', ctypes.c_int)]

def xlib():
    x = ctypes.CDLL('libX11.so.6')
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x.XGetWMNormalHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XSizeHints),
                                    ctypes.POINTER(ctypes.c_long)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    d = x.XOpenDisplay(None)
    if not d:
        sys.exit('cannot open the display')
    return x, d

def close(win):
    x, d = xlib()
    ev = XEvent()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = win
    ev.xclient.message_type = x.XInternAtom(d, b'WM_PROTOCOLS', 0)
    ev.xclient.format = 32
    ev.xclient.l[0] = x.XInternAtom(d, b'WM_DELETE_WINDOW', 0)
    ev.xclient.l[1] = 0  # CurrentTime
    x.XSendEvent(d, win, 0, 0, ctypes.byref(ev))
    x.XFlush(d)
    x.XCloseDisplay(d)
    return 0

def resizable(win):
    x, d = xlib()
    hints = XSizeHints()
    supplied = ctypes.c_long()
    ok = x.XGetWMNormalHints(d, win, ctypes.byref(hints), ctypes.byref(supplied))
    x.XCloseDisplay(d)
    PMinSize, PMaxSize = 16, 32
    fixed = ok and hints.flags & PMinSize and hints.flags & PMaxSize and \
        (hints.min_width, hints.min_height) == (hints.max_width, hints.max_height)
    return 1 if fixed else 0

cmd = sys.argv[1]
if cmd == 'compare':
    sys.exit(compare(sys.argv[2], sys.argv[3]))
if cmd == 'close':
    sys.exit(close(int(sys.argv[2], 0)))
if cmd == 'resizable':
    sys.exit(resizable(int(sys.argv[2], 0)))
sys.exit('unknown command ' + cmd)
PY
xhelp() { python3 "$work/xhelp.py" "$@"; }

# ---------------------------------------------------------------- the headless reference
# The inputs: a press on the notice's OK button released elsewhere (one click at
# the press point), Down (hand to the second row), a click on an empty part of
# the panel, Down again; logical pixels.
mkdir -p "$work/head" "$work/real"
cat >"$work/inputs.txt" <<EOF
shot $work/notice.bmp
press 140 155
release 20 20
key Down
click 60 200
key Down
shot $work/menu.bmp
close
EOF
(cd "$work/head" && "$bin" --headless="$work/inputs.txt" --console 2>"$work/head/err.txt")
rc=$?
[ "$rc" -eq 0 ] || { sed 's/^/  headless: /' "$work/head/err.txt"; die "headless reference run ended with $rc"; }
[ -f "$work/notice.bmp" ] && [ -f "$work/menu.bmp" ] || die "headless run wrote no shots"
# The main menu as the notice's OK leaves it (hand on Load), for the focus case.
mkdir -p "$work/head2"
printf 'click 140 155\nshot %s\nclose\n' "$work/menu0.bmp" >"$work/inputs2.txt"
(cd "$work/head2" && "$bin" --headless="$work/inputs2.txt" --console 2>"$work/head2/err.txt")
[ -f "$work/menu0.bmp" ] || die "headless run for the focus case wrote no shot"

# ---------------------------------------------------------------- the real window
# Starts the command in the arguments with its error output on the file in the
# first, and waits up to 10 s for its window (xdotool search with the options
# in the second, word by word): the window's id in win, "" when none came or
# the program ended first.
startwindow() {
    local err="$1" look="$2"
    shift 2
    "$@" 2>"$err" &
    pid=$!
    win=""
    for _ in $(seq 100); do
        win="$(xdotool search $look --name '^Quorvantel$' 2>/dev/null | head -1)"
        [ -n "$win" ] && return
        kill -0 "$pid" 2>/dev/null || return
        sleep 0.1
    done
}
# Starts the program with its console on err.txt and waits for its window.
startprogram() {
    startwindow "$work/real/err.txt" "" "$bin" --console
}
# Waits up to 5 s for the program to end; its code in rc, "" when it did not.
ended() {
    rc=""
    for _ in $(seq 50); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            rc=$?
            return
        fi
        sleep 0.1
    done
}

cd "$work/real"
startprogram
if [ -z "$win" ]; then
    kill -0 "$pid" 2>/dev/null || die "the program ended before its window appeared"
    die "no window titled Quorvantel"
fi

read -r wx wy ww wh < <(xwininfo -id "$win" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
[ "$ww" = 576 ] && [ "$wh" = 576 ] || fail "window is ${ww}x${wh}, expected 576x576"
[ "$wx" = 100 ] && [ "$wy" = 50 ] || fail "window at ($wx,$wy), expected (100,50)"
xhelp resizable "$win" && fail "the window can be resized"

# Compares the window with a headless shot, retrying while the program catches up.
# An optional third argument names another window than the main one.
matches() {
    local shot="$1" what="$2" id="${3:-$win}" out=""
    for _ in $(seq 30); do
        if xwd -id "$id" -silent >"$work/window.xwd" 2>/dev/null; then
            out="$(xhelp compare "$work/window.xwd" "$shot")" && return 0
        fi
        sleep 0.1
    done
    fail "$what: $out"
    return 1
}

# Window pixel of a logical pixel (scale 2), in screen coordinates.
at() { echo $((wx + 2 * $1)) $((wy + 2 * $2)); }
click() {
    xdotool mousemove $(at "$1" "$2")
    sleep 0.05
    xdotool click 1
}
key() {
    # Keys go where the pointer is (no window manager sets the focus), so keep it in the window.
    xdotool key "$1"
}

matches "$work/notice.bmp" "config notice"
xdotool mousemove $(at 140 155)
sleep 0.05
xdotool mousedown 1
sleep 0.1
xdotool mousemove $(at 20 20)
sleep 0.1
xdotool mouseup 1
sleep 0.2
key Down
sleep 0.2
click 60 200
sleep 0.2
key Down
matches "$work/menu.bmp" "main menu after press-move-release on OK, Down, click, Down"

# ---------------------------------------------------------------- idle processor time
cputicks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep 0.3
before="$(cputicks)"
sleep 2
after="$(cputicks)"
hz="$(getconf CLK_TCK)"
used=$((after - before))
# Less than 0.05 s of processor time over 2 s of waiting.
if [ $((used * 100)) -ge $((5 * hz)) ]; then
    fail "idle for 2 s the program used $used clock ticks (of $hz a second)"
fi

# ---------------------------------------------------------------- closing the window
xhelp close "$win" || fail "could not send WM_DELETE_WINDOW"
ended
if [ -z "$rc" ]; then
    fail "the program did not end when its window was closed"
elif [ "$rc" -ne 0 ]; then
    fail "closing the window ended the program with $rc, expected 0"
fi
pid=""
grep -qx "ended by winclose" "$work/real/err.txt" || fail "no \"ended by winclose\" on the console"

# ---------------------------------------------------------------- a termination request
# SIGTERM (or Ctrl+C) is taken as a close of the window: the program unwinds
# and ends as above instead of ignoring it.
startprogram
sleep 0.3
kill -TERM "$pid"
ended
if [ -z "$rc" ]; then
    fail "the program did not end on SIGTERM"
elif [ "$rc" -ne 0 ]; then
    fail "SIGTERM ended the program with $rc, expected 0"
fi
pid=""

# ---------------------------------------------------------------- focus taken between press and release
# The window is given the focus explicitly (no window manager does it here);
# then a press on Quit is released after a second window took the focus: no
# click, the program keeps running on its main menu. Given the focus back,
# the same press and release on Quit ends the program.
startprogram
[ -n "$win" ] || die "no window titled Quorvantel for the focus case"
read -r wx wy < <(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
xlogo -geometry 120x120+800+50 &
other=$!
owin=""
for _ in $(seq 100); do
    owin="$(xdotool search --onlyvisible --class xlogo 2>/dev/null | head -1)"
    [ -n "$owin" ] && break
    sleep 0.1
done
[ -n "$owin" ] || die "the second window (xlogo) did not appear"
matches "$work/notice.bmp" "config notice before the focus case"
xdotool windowfocus --sync "$win"
sleep 0.3
click 140 155
matches "$work/menu0.bmp" "main menu after OK with the focus given"
xdotool mousemove $(at 140 184)
sleep 0.05
xdotool mousedown 1
sleep 0.2
xdotool windowfocus --sync "$owin"
sleep 0.3
xdotool mouseup 1
sleep 0.5
if ! kill -0 "$pid" 2>/dev/null; then
    fail "a press on Quit released after another window took the focus clicked"
    pid=""
else
    matches "$work/menu0.bmp" "main menu after a press released in a window without the focus"
    grep -qx "quitting main menu" "$work/real/err.txt" && fail "the main menu quit on a dropped click"
    xdotool windowfocus --sync "$win"
    sleep 0.3
    click 140 184
    ended
    if [ -z "$rc" ]; then
        fail "a click on Quit with the focus given back did not end the program"
    elif [ "$rc" -ne 0 ]; then
        fail "Quit ended the program with $rc, expected 0"
    fi
    pid=""
    grep -qx "quitting main menu" "$work/real/err.txt" || fail "no \"quitting main menu\" after Quit"
fi
kill "$other" 2>/dev/null
wait "$other" 2>/dev/null
other=""

# ---------------------------------------------------------------- the large map window
# The driver's main window takes L; the large window (1136 x 848 at largesize
# 2, at (50,50)) then opens and the main one is unmapped. A click at window
# pixel (41,43) is logical (20,21) there.
mapstate() { xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ {print $NF}'; }
# Waits up to 5 s for a console line of the driver.
said() {
    for _ in $(seq 50); do
        grep -qx "$1" "$work/real2/err.txt" && return 0
        sleep 0.1
    done
    return 1
}
if [ -n "$driver" ]; then
    mkdir -p "$work/head3" "$work/real2"
    cat >"$work/inputs3.txt" <<EOF
key L
rawclick 41 43
shot $work/large.bmp
close
shot $work/mainback.bmp
close
EOF
    (cd "$work/head3" && "$driver" --headless="$work/inputs3.txt" 2>"$work/head3/err.txt")
    rc=$?
    [ "$rc" -eq 0 ] || { sed 's/^/  headless: /' "$work/head3/err.txt"; die "headless driver run ended with $rc"; }
    for line in "large click 20 21" "large window closed" "driver ended"; do
        grep -qx "$line" "$work/head3/err.txt" || fail "headless driver run: no \"$line\""
    done
    [ -f "$work/large.bmp" ] && [ -f "$work/mainback.bmp" ] || die "headless driver run wrote no shots"

    cd "$work/real2"
    startwindow "$work/real2/err.txt" --onlyvisible "$driver"
    [ -n "$win" ] || die "no main window of the driver"
    read -r wx wy < <(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
    xdotool mousemove $(at 20 20)
    sleep 0.1
    key l
    said "large window open" || die "L did not open the large window"
    lwin=""
    for _ in $(seq 50); do
        lwin="$(xdotool search --onlyvisible --name '^Quorvantel$' 2>/dev/null | grep -vx "$win" | head -1)"
        [ -n "$lwin" ] && break
        sleep 0.1
    done
    [ -n "$lwin" ] || die "the large window is not on the screen"
    state="$(mapstate "$win")"
    [ "$state" = IsUnMapped ] || fail "the main window is $state while the large one is open, expected IsUnMapped"
    read -r lx ly lw lh < <(xwininfo -id "$lwin" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    [ "$lw" = 1136 ] && [ "$lh" = 848 ] || fail "large window is ${lw}x${lh}, expected 1136x848"
    [ "$lx" = 50 ] && [ "$ly" = 50 ] || fail "large window at ($lx,$ly), expected (50,50)"
    xdotool mousemove $((lx + 41)) $((ly + 43))
    sleep 0.05
    xdotool click 1
    said "large click 20 21" || fail "no click at logical (20,21) after one at window pixel (41,43)"
    matches "$work/large.bmp" "large window after its click" "$lwin"
    xhelp close "$lwin" || fail "could not send WM_DELETE_WINDOW to the large window"
    said "large window closed" || fail "the large window's close box did not close it"
    sleep 0.3
    if ! kill -0 "$pid" 2>/dev/null; then
        fail "the large window's close box ended the program"
        pid=""
    else
        state="$(mapstate "$win")"
        [ "$state" = IsViewable ] || fail "the main window is $state after the large one closed, expected IsViewable"
        matches "$work/mainback.bmp" "main window after the large one closed"
        xhelp close "$win" || fail "could not send WM_DELETE_WINDOW to the main window"
        ended
        if [ -z "$rc" ]; then
            fail "the driver did not end when its main window was closed"
        elif [ "$rc" -ne 0 ]; then
            fail "the driver ended with $rc, expected 0"
        fi
        pid=""
    fi
    [ "$failures" -ne 0 ] && sed 's/^/  driver: /' "$work/real2/err.txt"
fi

if [ "$failures" -ne 0 ]; then
    sed 's/^/  program: /' "$work/real/err.txt"
    exit 1
fi
echo "realwindow: ok (idle: $used of $hz ticks in 2 s)${driver:+; large map window checked}"
exit 0
