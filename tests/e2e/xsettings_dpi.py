#!/usr/bin/python3
"""Prints the Xft/DPI that the desktop's settings manager publishes (the
XSETTINGS of the owner of _XSETTINGS_S0), in dots per inch; nothing when
no manager owns the selection or its settings have no Xft/DPI."""
import ctypes
import struct

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
ulong = ctypes.c_ulong
x.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, ulong, ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int, ulong,
    ctypes.POINTER(ulong), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ulong),
    ctypes.POINTER(ulong), ctypes.POINTER(ctypes.c_void_p)]

display = x.XOpenDisplay(None)
owner = x.XGetSelectionOwner(display, x.XInternAtom(display, b"_XSETTINGS_S0", 0))
settings = x.XInternAtom(display, b"_XSETTINGS_SETTINGS", 0)
data = b""
if owner:
    kind, fmt, count, after = ulong(), ctypes.c_int(), ulong(), ulong()
    bytes_ = ctypes.c_void_p()
    if x.XGetWindowProperty(display, owner, settings, 0, 1 << 20, 0, settings, ctypes.byref(kind),
                            ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                            ctypes.byref(bytes_)) == 0 and bytes_.value:
        data = ctypes.string_at(bytes_.value, count.value)
if len(data) >= 12:
    order = ">" if data[0] == 1 else "<"
    (number,) = struct.unpack_from(order + "I", data, 8)
    at = 12
    for _ in range(number):
        kind, length = struct.unpack_from(order + "BxH", data, at)
        name = data[at + 4:at + 4 + length]
        at += 4 + (length + 3) // 4 * 4 + 4
        if kind == 0:
            (value,) = struct.unpack_from(order + "i", data, at)
            at += 4
            if name == b"Xft/DPI":
                print(round(value / 1024))
                break
        elif kind == 1:
            (length,) = struct.unpack_from(order + "I", data, at)
            at += 4 + (length + 3) // 4 * 4
        else:
            at += 8
