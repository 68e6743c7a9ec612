#!/usr/bin/env python3
"""Reads the screen of the X display in $DISPLAY for a screenshot script, for as long as the
script runs: one process answers every screen grab, checksum, crop, pixel read and every poll
of a wait, where a program started for each (ImageMagick, a checksum, a shell loop) cost far
more than the grab itself and took most of a screenshot run's time.

Usage: screen_grab.py < requests > replies   (tools/screens_waits.sh starts it)
One request a line, one reply a line (flushed at once), in the order asked:
  shot FILE [WxH+X+Y]        writes the screen (or that part of it) as a PNG     -> ok
  sum                        a checksum of what the screen shows now             -> hex digits
  pixel X Y                  the colour of one pixel                             -> R G B
  varied LIMIT               waits until the screen holds more than one colour   -> yes | no
  bare                       whether the screen is all one colour other than black (a Wine
                             desktop with no window on it)                       -> yes | no
  covered LIMIT              waits until the screen is no longer bare (a window has come on
                             the desktop, or the desktop has gone)               -> yes | no
  changed SUM LIMIT          waits until the screen's checksum is no longer SUM  -> yes | no
  still SPAN LIMIT           waits until the screen has not changed for SPAN s   -> yes | no
  band RRGGBB TOP            the first band of rows at or below TOP that each hold more than
                             40 pixels (of every second column) of that colour: the left
                             end of its first row and its last row      -> LEFT BOTTOM | none
The waits end at LIMIT seconds at the latest, answering "no". A request that cannot be done
(the display gone, a file not written) answers "error" and what went wrong, so that a script
never waits for an answer that does not come. The process ends at the end of its input, or
once the script that started it has ended (programs the script started may hold its input
open after that).
"""
import ctypes
import ctypes.util
import hashlib
import os
import select
import time

from PIL import Image

# How often a wait looks at the screen: often enough that a wait ends soon after what it
# waits for, seldom enough that several scripts side by side leave the machine to the programs.
POLL = 0.2
# The script that started this process: when it has ended, nobody reads the answers.
PARENT = os.getppid()


def pause():
    time.sleep(POLL)
    if os.getppid() != PARENT:
        os._exit(0)


class _Screen(ctypes.Structure):  # the head of xcb_screen_t
    _fields_ = [("root", ctypes.c_uint32), ("default_colormap", ctypes.c_uint32),
                ("white_pixel", ctypes.c_uint32), ("black_pixel", ctypes.c_uint32),
                ("current_input_masks", ctypes.c_uint32), ("width", ctypes.c_uint16),
                ("height", ctypes.c_uint16)]


class _ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.POINTER(_Screen)), ("rem", ctypes.c_int), ("index", ctypes.c_int)]


class _Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


_xcb = ctypes.CDLL(ctypes.util.find_library("xcb") or "libxcb.so.1")
_xcb.xcb_connect.restype = ctypes.c_void_p
_xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
_xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
_xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
_xcb.xcb_get_setup.restype = ctypes.c_void_p
_xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
_xcb.xcb_setup_roots_iterator.restype = _ScreenIterator
_xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
_xcb.xcb_get_image.restype = _Cookie
_xcb.xcb_get_image.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_int16,
                               ctypes.c_int16, ctypes.c_uint16, ctypes.c_uint16, ctypes.c_uint32]
_xcb.xcb_get_image_reply.restype = ctypes.c_void_p
_xcb.xcb_get_image_reply.argtypes = [ctypes.c_void_p, _Cookie, ctypes.c_void_p]
_xcb.xcb_get_image_data.restype = ctypes.c_void_p
_xcb.xcb_get_image_data.argtypes = [ctypes.c_void_p]
_xcb.xcb_get_image_data_length.argtypes = [ctypes.c_void_p]
_libc = ctypes.CDLL(ctypes.util.find_library("c"))
_libc.free.argtypes = [ctypes.c_void_p]
_connection = None


def _connect():
    """One connection for the process's life: a connection for each grab (as Pillow's own
    grab makes) is now and then refused by a busy server."""
    global _connection
    if _connection is not None:
        return _connection
    for _ in range(20):
        connection = _xcb.xcb_connect(None, None)
        if not _xcb.xcb_connection_has_error(connection):
            _connection = connection
            return connection
        _xcb.xcb_disconnect(connection)
        time.sleep(0.25)
    raise OSError("cannot connect to the display " + os.environ.get("DISPLAY", "(none)"))


def grab():
    """The whole screen (the first screen's root window, 24 or 32 bits deep) as an RGB image."""
    connection = _connect()
    screen = _xcb.xcb_setup_roots_iterator(_xcb.xcb_get_setup(connection)).data.contents
    cookie = _xcb.xcb_get_image(connection, 2, screen.root, 0, 0, screen.width, screen.height,
                                0xFFFFFFFF)  # 2: ZPixmap
    reply = _xcb.xcb_get_image_reply(connection, cookie, None)
    if not reply:
        global _connection
        if _xcb.xcb_connection_has_error(connection):  # the display has gone: connect anew
            _xcb.xcb_disconnect(connection)
            _connection = None
        raise OSError("the display did not answer")
    try:
        data = ctypes.string_at(_xcb.xcb_get_image_data(reply), _xcb.xcb_get_image_data_length(reply))
    finally:
        _libc.free(reply)
    return Image.frombuffer("RGB", (screen.width, screen.height), data, "raw", "BGRX", 0, 1)


def region(image, geometry):
    """The part WxH+X+Y of the image."""
    size, x, y = geometry.split("+")
    width, height = (int(v) for v in size.split("x"))
    return image.crop((int(x), int(y), int(x) + width, int(y) + height))


def checksum(image):
    return hashlib.md5(image.tobytes()).hexdigest()


def wait_for(test, limit):
    """Polls the screen until test(image) holds, at most limit seconds."""
    end = time.monotonic() + float(limit)
    while True:
        if test(grab()):
            return "yes"
        if time.monotonic() >= end:
            return "no"
        pause()


def still(span, limit):
    span = float(span)
    started = time.monotonic()
    last = grab().tobytes()
    since = started
    while True:
        pause()
        now = grab().tobytes()
        at = time.monotonic()
        if now != last:
            last, since = now, at
        elif at - since >= span:
            return "yes"
        if at - started >= float(limit):
            return "no"


def band(colour, top):
    image = grab().convert("RGB")
    want = tuple(int(colour[k:k + 2], 16) for k in (0, 2, 4))
    width, height = image.size
    pixels = image.load()
    first = left = bottom = None
    for y in range(int(top), height):
        xs = [x for x in range(0, width, 2) if pixels[x, y] == want]
        if len(xs) > 40:
            if first is None:
                first, left = y, xs[0]
            bottom = y
        elif first is not None:
            break
    return "none" if first is None else "%d %d" % (left, bottom)


def bare(image):
    extrema = image.getextrema()
    return all(low == high for low, high in extrema) and any(high for _, high in extrema)


def answer(words):
    kind, args = words[0], words[1:]
    if kind == "shot":
        image = grab()
        if len(args) > 1:
            image = region(image, args[1])
        image.convert("RGB").save(args[0])
        return "ok"
    if kind == "sum":
        return checksum(grab())
    if kind == "pixel":
        return "%d %d %d" % grab().convert("RGB").getpixel((int(args[0]), int(args[1])))
    if kind == "varied":
        return wait_for(lambda image: any(low != high for low, high in image.getextrema()), args[0])
    if kind == "bare":
        return "yes" if bare(grab()) else "no"
    if kind == "covered":
        return wait_for(lambda image: not bare(image), args[0])
    if kind == "changed":
        return wait_for(lambda image: checksum(image) != args[0], args[1])
    if kind == "still":
        return still(args[0], args[1])
    if kind == "band":
        return band(args[0], args[1])
    return "error unknown request " + kind


def main():
    buffered = b""
    while True:
        # The script may end without closing its end of the pipe (a program it started in the
        # background holds a copy): its end is noticed here.
        ready, _, _ = select.select([0], [], [], 1.0)
        if os.getppid() != PARENT:
            return
        if not ready:
            continue
        chunk = os.read(0, 4096)
        if not chunk:
            return
        buffered += chunk
        while b"\n" in buffered:
            line, buffered = buffered.split(b"\n", 1)
            words = line.decode("utf-8", "replace").split()
            if not words:
                continue
            try:
                reply = answer(words)
            except Exception as error:  # the script is told, and goes on
                reply = "error " + " ".join(str(error).split())
            os.write(1, (reply + "\n").encode())


if __name__ == "__main__":
    main()
