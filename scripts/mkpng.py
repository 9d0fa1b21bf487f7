#!/usr/bin/env python3
"""Writes a small RGBA PNG: a framed square in one colour with an optional glyph.

usage: mkpng.py OUT.png SIZE COLOR [GLYPH]
  SIZE   width = height in pixels (16, 20, 32 ...)
  COLOR  #rrggbb
  GLYPH  up to 3 characters of [A-Z0-9+-/] drawn in white with a 3x5 pixel font
Only the Python standard library is used, so pictures can be made on any machine.
"""
import struct
import sys
import zlib

FONT = {
    'A': "010101111101101", 'B': "110101110101110", 'C': "011100100100011", 'D': "110101101101110",
    'E': "111100110100111", 'F': "111100110100100", 'G': "011100101101011", 'H': "101101111101101",
    'I': "111010010010111", 'J': "001001001101010", 'K': "101101110101101", 'L': "100100100100111",
    'M': "101111111101101", 'N': "110101101101101", 'O': "010101101101010", 'P': "110101110100100",
    'Q': "010101101110011", 'R': "110101110101101", 'S': "011100010001110", 'T': "111010010010010",
    'U': "101101101101111", 'V': "101101101101010", 'W': "101101111111101", 'X': "101101010101101",
    'Y': "101101010010010", 'Z': "111001010100111", '0': "111101101101111", '1': "010110010010111",
    '2': "110001010100111", '3': "110001010001110", '4': "101101111001001", '5': "111100110001110",
    '6': "011100110101010", '7': "111001010010010", '8': "010101010101010", '9': "010101011001110",
    '+': "000010111010000", '-': "000000111000000", '/': "001001010100100",
}


def make(size, colour, glyph):
    r, g, b = int(colour[1:3], 16), int(colour[3:5], 16), int(colour[5:7], 16)
    px = [[(r, g, b, 255) for _ in range(size)] for _ in range(size)]
    for i in range(size):
        for (x, y) in ((i, 0), (i, size - 1), (0, i), (size - 1, i)):
            px[y][x] = (r // 2, g // 2, b // 2, 255)
    glyph = glyph.upper()[:3]
    if glyph:
        scale = max(1, (size - 4) // (4 * len(glyph) + 1) if len(glyph) > 1 else (size - 4) // 6)
        width = len(glyph) * 4 * scale - scale
        x0 = (size - width) // 2
        y0 = (size - 5 * scale) // 2
        for n, ch in enumerate(glyph):
            bits = FONT.get(ch, "111101101101111")
            for row in range(5):
                for col in range(3):
                    if bits[row * 3 + col] == '1':
                        for dy in range(scale):
                            for dx in range(scale):
                                x = x0 + n * 4 * scale + col * scale + dx
                                y = y0 + row * scale + dy
                                if 0 <= x < size and 0 <= y < size:
                                    px[y][x] = (255, 255, 255, 255)
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in line) for line in px)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    with open(sys.argv[1], "wb") as out:
        out.write(make(int(sys.argv[2]), sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else ""))
