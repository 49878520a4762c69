#!/usr/bin/python3
"""Exits with 0 when Pillow reads the GIF whole and its last frame shows
what the PNG shows; else says what is wrong and exits with 1.

gif_last_frame.py GIF PNG
"""
import sys

from PIL import Image

from gif_reading import first_difference, read_gif

if __name__ == "__main__":
    gif_path, png_path = sys.argv[1:3]
    try:
        frames = read_gif(gif_path).frames
    except Exception as error:  # whatever Pillow finds wrong with the file
        sys.exit("%s: %s" % (gif_path, error))
    with Image.open(png_path) as picture:
        expected = picture.convert("RGB").tobytes()
    difference = first_difference(picture.width, frames[-1].rgb, expected)
    if difference:
        sys.exit("%s: the last of %d frames differs from %s: %s" % (gif_path, len(frames), png_path, difference))
