"""GIF files read by Pillow, a decoder that is not ours: each frame as the
whole picture it shows once drawn over the ones before, with its delay and
the rectangle it covers; and screens of colour indices in the same colours,
to hold against them."""
from PIL import Image

# The 16 colours of the standard EGA/VGA palette.
STANDARD = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
            0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]


class Frame:
    def __init__(self, rgb, delay, box):
        self.rgb = rgb      # bytes: red, green, blue of each pixel
        self.delay = delay  # hundredths of a second
        self.box = box      # (left, top, right, bottom)


class Gif:
    def __init__(self, size, palette, loop, frames):
        self.size, self.palette, self.loop, self.frames = size, palette, loop, frames


def read_gif(path):
    with Image.open(path) as gif:
        flat = gif.getpalette()
        palette = [flat[i] << 16 | flat[i + 1] << 8 | flat[i + 2] for i in range(0, len(flat), 3)]
        frames = []
        for n in range(gif.n_frames):
            gif.seek(n)
            frames.append(Frame(gif.convert("RGB").tobytes(), gif.info["duration"] // 10, gif.dispose_extent))
        return Gif(gif.size, palette, gif.info.get("loop"), frames)


def rgb_of(width, height, indices, palette):
    """Colour indices with their palette of 0xRRGGBB colours, as the bytes
    of a decoded frame."""
    picture = Image.frombytes("P", (width, height), bytes(indices))
    picture.putpalette([c >> shift & 0xFF for c in palette for shift in (16, 8, 0)])
    return picture.convert("RGB").tobytes()


def first_difference(width, actual, expected):
    """Empty when two frames' bytes are the same; else where they first differ."""
    if actual == expected:
        return ""
    if len(actual) != len(expected):
        return "%d bytes against %d" % (len(actual), len(expected))
    at = next(i for i, (a, b) in enumerate(zip(actual, expected)) if a != b) // 3
    return "pixel (%d, %d) is #%s, not #%s" % (at % width, at // width, actual[at * 3:at * 3 + 3].hex(),
                                               expected[at * 3:at * 3 + 3].hex())
