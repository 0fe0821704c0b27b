#!/usr/bin/env python3
"""Draws Kipstash's icon, a clipboard holding a stack of clips in the program's three clip
colours, as a 16-colour .ico with 16, 32, 48 and 64 pixel images (the larger ones keep it
sharp at 150 % and 200 % scaling). Same output on every run:

    scripts/make_icon.py src/platform/win32/program_icon.ico
"""
import struct
import sys

# The 16 colours of the standard Windows palette (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, BROWN, GREY, SILVER, WHITE = 0, 3, 8, 7, 15
YELLOW, AQUA, GREEN = 11, 14, 10

# Shapes on a 32-unit grid, drawn in order: (left, top, right, bottom, fill, outlined).
SHAPES = [
    (4, 3, 28, 31, BROWN, True),      # the board
    (7, 7, 25, 29, WHITE, True),      # the paper
    (11, 1, 21, 7, SILVER, True),     # the clip at the top
    (9, 10, 23, 14, YELLOW, True),    # clipboard clips
    (10, 15, 24, 19, AQUA, True),     # hotkey clips
    (9, 20, 23, 24, GREEN, True),     # library clips
    (10, 25, 19, 26, GREY, False),    # a line of text
]


def render(size):
    pixels = [[None] * size for _ in range(size)]
    for left, top, right, bottom, fill, outlined in SHAPES:
        l, t = round(left * size / 32), round(top * size / 32)
        r, b = round(right * size / 32), round(bottom * size / 32)
        for y in range(t, b):
            for x in range(l, r):
                edge = x in (l, r - 1) or y in (t, b - 1)
                pixels[y][x] = BLACK if outlined and edge else fill
    return pixels


def image(size):
    pixels = render(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    colour_row = ((size * 4 + 31) // 32) * 4
    mask_row = ((size + 31) // 32) * 4
    colours, mask = b"", b""
    for y in reversed(range(size)):  # bottom-up
        row = bytearray(colour_row)
        bits = bytearray(mask_row)
        for x in range(size):
            p = pixels[y][x]
            if p is None:
                bits[x // 8] |= 0x80 >> (x % 8)  # transparent
                p = 0
            row[x // 2] |= p << (4 if x % 2 == 0 else 0)
        colours += bytes(row)
        mask += bytes(bits)
    return header + palette + colours + mask


def main():
    sizes = [16, 32, 48, 64]
    images = [image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
