"""Screens as PNG files and as the canvas gives them, read back into the
program's palette indices, and written out where a test shows what differs.

Two indices of the program's palette may show the same colour (entry 0 is
blue once the program sets its background), so a colour picture is read as
the first index of each pixel's colour, and two screens are the same
exactly when they show the same colours.
"""
import base64
import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"

# The palette the program shows through on its main screen: the standard
# 16 colours with entry 0 set to blue.
STANDARD = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
            0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
NOT_IN_PALETTE = 255


class Screen:
    """A width x height picture as colour indices, one bytes object."""

    def __init__(self, width, height, indices, palette):
        self.width, self.height, self.indices, self.palette = width, height, indices, palette

    def at(self, x, y):
        return self.indices[y * self.width + x]

    def colour(self, x, y):
        index = self.at(x, y)
        return self.palette[index] if index < len(self.palette) else None

    def difference(self, other):
        """Empty when both show the same colours; else the first pixel that differs."""
        if (self.width, self.height) != (other.width, other.height):
            return "%dx%d against %dx%d" % (self.width, self.height, other.width, other.height)
        if self.palette == other.palette and self.indices == other.indices:
            return ""
        mine, theirs = self.colours(), other.colours()
        for i, (a, b) in enumerate(zip(mine, theirs)):
            if a != b:
                return "pixel (%d, %d) is %s, not %s" % (i % self.width, i // self.width, _name(a), _name(b))
        return ""

    def colours(self):
        shown = self.palette + [None] * (256 - len(self.palette))
        return [shown[i] for i in self.indices]


def _name(rgb):
    return "none" if rgb is None else "#%06X" % rgb


def _unfilter(raw, width, height, bpp):
    """The scanlines of a PNG's image data with their filters undone."""
    stride = width * bpp
    out = bytearray(stride * height)
    prior = bytearray(stride)
    pos = 0
    for y in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, prior))
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prior[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prior[i]
                c = prior[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        out[y * stride:(y + 1) * stride] = line
        prior = line
    return out


def _chunks(data):
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG")
    pos = len(PNG_SIGNATURE)
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def decode_png(data, palette=None):
    """An 8-bit indexed, RGB or RGBA PNG as a Screen. Indexed pictures keep
    their own palette; colour pictures are read into `palette`
    (the standard one when none is given)."""
    header, plte, idat = None, b"", b""
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            plte = body
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or interlace or colour_type not in (2, 3, 6):
        raise ValueError("unsupported PNG: depth %d, colour type %d, interlace %d" % (depth, colour_type, interlace))
    bpp = {2: 3, 3: 1, 6: 4}[colour_type]
    pixels = _unfilter(zlib.decompress(idat), width, height, bpp)
    if colour_type == 3:
        own = [int.from_bytes(plte[i:i + 3], "big") for i in range(0, len(plte), 3)]
        return _canonical(width, height, [own[i] for i in pixels], own)
    rgbs = [int.from_bytes(pixels[i:i + 3], "big") for i in range(0, len(pixels), bpp)]
    return _canonical(width, height, rgbs, palette or STANDARD)


def _canonical(width, height, rgbs, palette):
    first = {}
    for i, rgb in enumerate(palette):
        first.setdefault(rgb, i)
    return Screen(width, height, bytes(first.get(rgb, NOT_IN_PALETTE) for rgb in rgbs), palette)


def read_png(path, palette=None):
    with open(path, "rb") as f:
        return decode_png(f.read(), palette)


def decode_data_url(url, palette=None):
    prefix = "data:image/png;base64,"
    if not url.startswith(prefix):
        raise ValueError("not a PNG data URL: " + url[:40])
    return decode_png(base64.b64decode(url[len(prefix):]), palette)


def png_bytes_of_data_url(url):
    return base64.b64decode(url.split(",", 1)[1])
