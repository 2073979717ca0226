# Writes the largest kind of metafile the picture reader takes: placeable,
# 4000 x 4000 pixels, 245 polygons of 32,000 points each (31 MB).
#   python3 bench/large_metafile.py <file>
import math, struct, sys
records = bytearray()
def record(function, words):
    global records
    records += struct.pack('<IH', len(words) + 3, function) + struct.pack('<%dh' % len(words), *words)
records += struct.pack('<IHHIH', 7, 0x02FC, 0, 0x00336699, 0)  # a solid brush
record(0x012D, [0])                                          # selected
points = 32000
for k in range(245):
    cx, cy = 200 + (k % 16) * 240, 200 + (k // 16) * 240
    words = [points]
    for i in range(points):
        a = 2 * math.pi * i / points
        r = 180 + 150 * math.sin(a * 37 + k)
        words += [int(cx + r * math.cos(a)), int(cy + r * math.sin(a))]
    record(0x0324, words)
record(0, [])
header = struct.pack('<HHHIHIH', 1, 9, 0x0300, (18 + len(records)) // 2, 1, 64006, 0)
placeable = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, 0, 0, 4000, 4000, 96, 0)
check = 0
for w in struct.unpack('<10H', placeable):
    check ^= w
open(sys.argv[1], 'wb').write(placeable + struct.pack('<H', check) + header + records)
