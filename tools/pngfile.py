"""PNG files from rows of RGBA bytes, with the standard library only (zlib and struct).

Shared by the art tools: each paints its pictures as lists of rows (width * 4 bytes, top row
first) and hands them here.
"""
import struct
import zlib


def png_bytes(width, height, rows):
    """The PNG file of an RGBA picture given as `height` rows of `width` * 4 bytes."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    previous = bytes(len(rows[0]))
    for row in rows:
        # filter "up": painted pictures are smooth, so a row is mostly its neighbour again
        raw.append(2)
        raw += bytes((a - b) & 0xFF for a, b in zip(row, previous))
        previous = row
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))
