# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A small X client over libX11 (through ctypes, so no module beyond the standard library)
for the two things xdotool cannot do: ask a window whether its program still answers
(_NET_WM_PING), and press a window's close box (WM_DELETE_WINDOW) the way a window manager
would.

The ping is the check for a hung program: the X server answers for a frozen program's
windows (their titles, their geometry), but only the program's own event loop sends a ping
back. Qt answers _NET_WM_PING on every top-level window, in nested event loops too (modal
dialogs, open menus), so an answer means the GUI thread is alive and reading its events.
"""

import ctypes
import ctypes.util
import select
import struct
import time
import zlib

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _Image(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class XClient:
    """One connection to the display named by DISPLAY."""

    def __init__(self):
        name = ctypes.util.find_library("X11") or "libX11.so.6"
        x = ctypes.CDLL(name)
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XSendEvent.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
            ctypes.POINTER(_Event)]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XGetImage.restype = ctypes.POINTER(_Image)
        x.XGetImage.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._x = x
        # A window that is gone by the time the event reaches the server is no reason to
        # end the monkey (Xlib's default handler would exit).
        self._errors = 0

        def on_error(_display, _event):
            self._errors += 1
            return 0

        self._handler = _ERROR_HANDLER(on_error)
        x.XSetErrorHandler(self._handler)
        self._display = x.XOpenDisplay(None)
        if not self._display:
            raise RuntimeError("cannot open the X display")
        self._root = x.XDefaultRootWindow(self._display)
        self._protocols = x.XInternAtom(self._display, b"WM_PROTOCOLS", 0)
        self._ping = x.XInternAtom(self._display, b"_NET_WM_PING", 0)
        self._delete = x.XInternAtom(self._display, b"WM_DELETE_WINDOW", 0)
        # Qt sends its answer to the root window with the substructure masks.
        x.XSelectInput(self._display, self._root,
                       STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self._display, 0)
        self._fd = x.XConnectionNumber(self._display)
        self._token = 1000

    def _send(self, window, protocol, data1, data2=0):
        ev = _Event()
        ev.xclient.type = CLIENT_MESSAGE
        ev.xclient.window = window
        ev.xclient.message_type = self._protocols
        ev.xclient.format = 32
        ev.xclient.data[0] = protocol
        ev.xclient.data[1] = data1
        ev.xclient.data[2] = data2
        self._x.XSendEvent(self._display, window, 0, 0, ctypes.byref(ev))
        self._x.XFlush(self._display)

    def ping(self, window, seconds):
        """True when the program owning WINDOW answers a ping within SECONDS."""
        self._token = (self._token + 1) % 0x7FFFFFFF
        token = self._token
        self._send(window, self._ping, token, window)
        deadline = time.monotonic() + seconds
        ev = _Event()
        while True:
            while self._x.XPending(self._display):
                self._x.XNextEvent(self._display, ctypes.byref(ev))
                c = ev.xclient
                if (ev.type == CLIENT_MESSAGE and c.message_type == self._protocols
                        and c.data[0] == self._ping and c.data[1] == token):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self._fd], [], [], min(left, 0.5))

    def close_box(self, window):
        """Asks WINDOW to close, as a click on its title bar's close box would."""
        self._send(window, self._delete, 0)

    def screenshot(self, path):
        """Writes the whole screen as a PNG picture to PATH; False when the server gave none."""
        width = self._x.XDisplayWidth(self._display, 0)
        height = self._x.XDisplayHeight(self._display, 0)
        image = self._x.XGetImage(self._display, self._root, 0, 0, width, height,
                                  0xFFFFFFFF, 2)  # all planes, ZPixmap
        if not image or image.contents.bits_per_pixel != 32:
            return False
        im = image.contents
        data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        rows = []
        for y in range(im.height):
            line = data[y * im.bytes_per_line:y * im.bytes_per_line + 4 * im.width]
            rgb = bytearray(3 * im.width)
            rgb[0::3] = line[2::4]
            rgb[1::3] = line[1::4]
            rgb[2::3] = line[0::4]
            rows.append(b"\x00" + bytes(rgb))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body)))

        header = struct.pack(">IIBBBBB", im.width, im.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                    + chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))
        return True
