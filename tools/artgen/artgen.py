#!/usr/bin/env python3
"""Draws the interface's pictures: icon, switch, logo and knob drawings, fader
caps, textures, socket pictures, logos and LEDs, the pan glow and the invalid
stripes. Everything is computed here from numbers, headless, and the same
bytes come out on every run. Writes the files and a Qt resource list naming
each under its resource path into the folder given as the only argument."""
import math
import os
import struct
import sys
import zlib


# ---- PNG writing -----------------------------------------------------------

def png_bytes(width, height, rgba_rows):
    """rgba_rows: list of bytearrays, each width * 4 bytes."""
    raw = bytearray()
    for row in rgba_rows:
        raw.append(0)
        raw.extend(row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def raster(width, height, pixel):
    rows = []
    for y in range(height):
        row = bytearray(width * 4)
        for x in range(width):
            r, g, b, a = pixel(x, y)
            i = x * 4
            row[i] = clamp(r)
            row[i + 1] = clamp(g)
            row[i + 2] = clamp(b)
            row[i + 3] = clamp(a)
        rows.append(row)
    return png_bytes(width, height, rows)


def clamp(v):
    v = int(v)
    return 0 if v < 0 else 255 if v > 255 else v


def noise(x, y, seed):
    """A repeatable hash of a position, 0..255."""
    n = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return (n ^ (n >> 16)) & 0xFF


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(len(c1)))


# ---- raster pictures -------------------------------------------------------

def fader_cap(width, height, body, line):
    """A cap seen from the front: a lit top, a darker bottom, a grip groove in
    the middle and a one-pixel dark rim."""
    def pixel(x, y):
        if x == 0 or y == 0 or x == width - 1 or y == height - 1:
            return (20, 20, 20, 255)
        t = y / max(1, height - 1)
        c = mix(body, tuple(v * 0.55 for v in body), t)
        if abs(y - (height - 1) / 2.0) < max(1.0, height / 20.0):
            c = line
        return (c[0], c[1], c[2], 255)
    return raster(width, height, pixel)


def texture(width, height, base, grain, seed, streaks=False):
    def pixel(x, y):
        n = noise(x if not streaks else 0, y, seed) if streaks else noise(x, y, seed)
        if streaks:
            n = (n + noise(x, y, seed + 1)) // 2
        d = (n - 128) * grain / 128.0
        return (base[0] + d, base[1] + d, base[2] + d, 255)
    return raster(width, height, pixel)


def construction_stripes(side, period):
    """Red diagonal stripes on transparency; the period divides the side, so the
    tile repeats seamlessly."""
    def pixel(x, y):
        if (x + y) % period < period // 2:
            return (200, 30, 30, 170)
        return (0, 0, 0, 0)
    return raster(side, side, pixel)


def invalid_stripes(side, period):
    def pixel(x, y):
        if (x - y) % period < period // 2:
            return (90, 90, 90, 255)
        return (140, 140, 140, 255)
    return raster(side, side, pixel)


def white_stripes(side, period):
    """White diagonal stripes on transparent ground: the patching screen lays
    them over a socket that is missing or whose patch is invalid."""
    def pixel(x, y):
        if (x + y) % period < period // 2:
            return (255, 255, 255, 255)
        return (0, 0, 0, 0)
    return raster(side, side, pixel)


def socket_xlr(side, male):
    c = (side - 1) / 2.0
    pins = [(c - side * 0.18, c - side * 0.1), (c + side * 0.18, c - side * 0.1), (c, c + side * 0.18)]

    def pixel(x, y):
        d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
        if d > side / 2.0:
            return (0, 0, 0, 0)
        if d > side / 2.0 - 3:
            return (170, 172, 175, 255)
        for px, py in pins:
            if ((x - px) ** 2 + (y - py) ** 2) ** 0.5 < side * 0.07:
                return (220, 200, 120, 255) if male else (10, 10, 10, 255)
        return (40, 40, 42, 255)
    return raster(side, side, pixel)


# How many rows at the bottom of the USB picture the connector fills. The
# tile (50 x 50) paints the picture from its top edge down to its number
# line, over its description and its channel name, so the rows above the
# connector stay transparent and those texts read.
USB_CONNECTOR_ROWS = 9


def socket_usb(width, height, record):
    top = height - USB_CONNECTOR_ROWS
    left, right = 5, width - 5

    def pixel(x, y):
        if y < top or x < left or x >= right:
            return (0, 0, 0, 0)
        if x < left + 1 or y < top + 1 or x >= right - 1 or y >= height - 1:
            return (170, 172, 175, 255)
        if width * 0.25 < x < width * 0.75 and top + 3 <= y < height - 3:
            return (230, 230, 230, 255)
        return (200, 40, 40, 255) if record else (40, 160, 60, 255)
    return raster(width, height, pixel)


def logo_bars(width, height, colour, seed):
    """A badge: a rim and a row of bars whose heights come from the seed."""
    def pixel(x, y):
        if x == 0 or y == 0 or x == width - 1 or y == height - 1:
            return (colour[0], colour[1], colour[2], 255)
        column = x // 3 if width >= height else y // 3
        level = noise(column, 0, seed) / 255.0
        extent = height if width >= height else width
        along = (height - 1 - y) if width >= height else x
        if along < level * extent and x % 3 != 2:
            return (colour[0], colour[1], colour[2], 200)
        return (0, 0, 0, 0)
    return raster(width, height, pixel)


def led(side, on):
    c = (side - 1) / 2.0

    def pixel(x, y):
        d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
        if d > side / 2.0:
            return (0, 0, 0, 0)
        return (60, 255, 60, 255) if on else (20, 60, 20, 255)
    return raster(side, side, pixel)


def key_face(width, height, fill, mark, rim=(150, 152, 155, 255), notch=None):
    """A flat key: a rim, a fill, and a centred mark whose shape is picked by
    `notch` ("?" help, "k" keyboard, "tri" play, "sq" stop, "dot" record,
    ">>", "<<", ">|", "|<"), or a grip of three bars when None."""
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    unit = min(width, height) / 4.0

    def inside(x, y):
        dx, dy = x - cx, y - cy
        if notch == "dot":
            return dx * dx + dy * dy <= unit * unit
        if notch == "sq":
            return abs(dx) <= unit and abs(dy) <= unit
        if notch == "tri":
            return -unit <= dx <= unit and abs(dy) <= (unit - dx) / 2.0
        if notch in (">>", "<<"):
            d = dx if notch == ">>" else -dx
            return any(-unit <= d - o <= 0 and abs(dy) <= (-(d - o)) / 1.5 + 0.5 for o in (0, unit))
        if notch in (">|", "|<"):
            d = dx if notch == ">|" else -dx
            return (-unit <= d <= 0 and abs(dy) <= -d / 1.5 + 0.5) or (0.2 * unit <= d <= 0.5 * unit and abs(dy) <= unit)
        if notch == "?":
            r = (dx * dx + (dy + unit * 0.4) ** 2) ** 0.5
            return (unit * 0.45 <= r <= unit * 0.75 and dy < unit * 0.1) or (abs(dx) < 2 and unit * 0.45 < dy < unit * 0.6)
        if notch == "k":
            return abs(dy) <= unit * 0.6 and abs(dx) <= unit * 1.2 and (int(x) % 4 != 0 and int(y) % 4 != 0)
        return abs(dx) <= unit * 1.4 and abs(dy) <= unit * 0.6 and int(y - cy) % 3 == 0

    def pixel(x, y):
        if x == 0 or y == 0 or x == width - 1 or y == height - 1:
            return rim
        return mark if inside(x, y) else fill
    return raster(width, height, pixel)


def glow(width, height):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0

    def pixel(x, y):
        d = (((x - cx) / (width / 2.0)) ** 2 + ((y - cy) / (height / 2.0)) ** 2) ** 0.5
        a = max(0.0, 1.0 - d) * 200
        return (247, 173, 52, a)
    return raster(width, height, pixel)


# ---- vector drawings ---------------------------------------------------------

ICONS = [
    "Power", "Padlock", "User_white", "Bell", "LF_shelf", "LPass", "HF_shelf", "HPass", "HelpEditNew",
    "HelpEditSave", "HelpEditReload", "Edit", "Scene_safe", "Dot_filter", "Delete_button",
    "Padlock_button_yellow", "Padlock_button", "Filter_button", "Embedded_recall_button", "Recall_button",
    "Padlock_list", "Tick_list", "Filter_list", "Embedded_recall_list", "Delete_list", "Swap_list", "Delete",
    "Filter", "Stopwatch", "Embedded_recall", "Store_button", "Small_play_list", "Recall", "Scene",
    "Green_tick", "Red_cross", "User", "Information", "Warning", "Error", "Blue_arrow", "IP_Connecting",
    "IP_Connected", "IP_Not_Connected", "Question", "Languages", "Factory", "USB", "Socket_in", "Socket_out",
    "Options_Indicator", "Copy_Indicator", "Paste_Indicator", "Reset_Indicator", "Listen_Indicator",
    "Drag_drop", "Backspace", "Plus", "Minus", "KeyB_Return",
]

SWITCHES = ["EQ_LF_Type_Switch_State_%d_Up", "EQ_HF_Type_Switch_State_%d_Up"]


def main_lr_fader(width, height):
    """A fader seen from above: a dark slot down the middle and a grey cap with a white line across."""
    slot = (width // 2 - 1, width // 2 + 1)
    cap_top, cap_bottom = height * 3 // 8, height * 5 // 8

    def pixel(x, y):
        if cap_top <= y < cap_bottom and 2 <= x < width - 2:
            if y == (cap_top + cap_bottom) // 2:
                return (255, 255, 255, 255)
            shade = 200 - 60 * (y - cap_top) // max(cap_bottom - cap_top, 1)
            return (shade, shade, shade + 6, 255)
        if slot[0] <= x < slot[1] and 2 <= y < height - 2:
            return (20, 20, 20, 255)
        return (0, 0, 0, 0)
    return raster(width, height, pixel)


def svg(width, height, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n%s</svg>\n' % (width, height, width, height, body))


# Icons whose meaning a keyboard key or a button carries: drawn as what they
# say, in the keys' dark grey, where a coloured disc read as a stray dot.
KEY_ICON_BODIES = {
    "Backspace": ('  <path d="M14,8 L38,8 L38,32 L14,32 L2,20 Z" fill="none" stroke="#1D1D1D" '
                  'stroke-width="3" stroke-linejoin="round"/>\n'
                  '  <path d="M20,14 L32,26 M32,14 L20,26" stroke="#1D1D1D" stroke-width="3" '
                  'stroke-linecap="round"/>\n'),
    "KeyB_Return": ('  <path d="M34,6 L34,24 L10,24" fill="none" stroke="#1D1D1D" stroke-width="3" '
                    'stroke-linejoin="round"/>\n'
                    '  <path d="M4,24 L14,16 L14,32 Z" fill="#1D1D1D"/>\n'),
    "Plus": '  <path d="M20,6 L20,34 M6,20 L34,20" stroke="#1D1D1D" stroke-width="4" stroke-linecap="round"/>\n',
    "Minus": '  <path d="M6,20 L34,20" stroke="#1D1D1D" stroke-width="4" stroke-linecap="round"/>\n',
}


# Icons that tell a state or what a message is about (a lock made or lost, a
# channel valid or not, an error in the log, a power-down question): drawn as
# what they mean, in the colours such signs have, where an abstract mark left
# the user to guess (the power question showed a play key).
_DISC = '  <circle cx="20" cy="20" r="18" fill="%s" stroke="#1D1D1D" stroke-width="2"/>\n'
_GREEN, _RED, _BLUE = "#5CB85C", "#D7262E", "#1C75BC"
_TICK = ('  <path d="M11,20.5 L17.5,27 L29.5,13" fill="none" stroke="%s" stroke-width="4.5" '
         'stroke-linecap="round" stroke-linejoin="round"/>\n')
_BANG = ('  <rect x="18" y="9" width="4" height="15" rx="2" fill="%s"/>\n'
         '  <circle cx="20" cy="29.5" r="2.6" fill="%s"/>\n')
MEANING_ICON_BODIES = {
    "Green_tick": _DISC % _GREEN + _TICK % "#FFFFFF",
    # The list's tick lies on rows of every colour, the green next row among
    # them: a dark rim under the green stroke keeps it seen on each.
    "Tick_list": (_TICK % "#1D1D1D").replace('stroke-width="4.5"', 'stroke-width="10"') + _TICK % _GREEN,
    "Red_cross": _DISC % _RED + ('  <path d="M13,13 L27,27 M27,13 L13,27" stroke="#FFFFFF" stroke-width="4.5" '
                                 'stroke-linecap="round"/>\n'),
    "Error": _DISC % _RED + _BANG % ("#FFFFFF", "#FFFFFF"),
    "Warning": ('  <path d="M20,3 L38,35 L2,35 Z" fill="#F7B52C" stroke="#1D1D1D" stroke-width="2" '
                'stroke-linejoin="round"/>\n'
                '  <rect x="18.2" y="13" width="3.6" height="12" rx="1.8" fill="#1D1D1D"/>\n'
                '  <circle cx="20" cy="29.5" r="2.2" fill="#1D1D1D"/>\n'),
    "Information": _DISC % _BLUE + ('  <circle cx="20" cy="11.5" r="2.6" fill="#FFFFFF"/>\n'
                                    '  <rect x="18" y="16" width="4" height="15" rx="1.5" fill="#FFFFFF"/>\n'),
    "Question": _DISC % _BLUE + ('  <path d="M14.5,15 Q14.5,9 20,9 Q25.5,9 25.5,14.5 Q25.5,18 21.5,20 Q20,21 20,24" '
                                 'fill="none" stroke="#FFFFFF" stroke-width="3.6" stroke-linecap="round"/>\n'
                                 '  <circle cx="20" cy="30" r="2.3" fill="#FFFFFF"/>\n'),
    "Power": _DISC % "#414042" + ('  <path d="M13.64,14.64 A9,9 0 1 0 26.36,14.64 M20,8 L20,19" fill="none" '
                                  'stroke="#FFFFFF" stroke-width="3.6" stroke-linecap="round"/>\n'),
}


def icon_svg(index, name):
    """A disc in a colour of its own with a mark: a polygon whose corner count
    and turn come from the icon's place in the list, so no two look alike;
    the keys' icons and the signs of a state or a message are drawn as what
    they say."""
    body = KEY_ICON_BODIES.get(name) or MEANING_ICON_BODIES.get(name)
    if body:
        return svg(40, 40, '  <title>%s</title>\n' % name + body)
    hue = (index * 47) % 360
    colour = hsv_hex(hue, 0.65, 0.9)
    corners = 3 + index % 6
    turn = (index * 17) % 360
    points = []
    import math
    for k in range(corners):
        a = math.radians(turn + k * 360.0 / corners)
        points.append("%.2f,%.2f" % (20 + 11 * math.cos(a), 20 + 11 * math.sin(a)))
    body = ('  <title>%s</title>\n'
            '  <circle cx="20" cy="20" r="18" fill="%s" stroke="#1D1D1D" stroke-width="2"/>\n'
            '  <polygon points="%s" fill="#FFFFFF"/>\n' % (name, colour, " ".join(points)))
    return svg(40, 40, body)


def switch_svg(band, state):
    """An EQ type switch picture: a curve of the filter type on a dark key."""
    paths = {
        0: "M6 %d L20 %d L34 %d" % ((28, 28, 12) if band == "HF" else (12, 28, 28)),
        1: "M6 24 Q20 %d 34 24" % (4 if band == "LF" else 6),
        2: "M6 %s" % ("28 L20 28 L34 8" if band == "HF" else "8 L20 28 L34 28"),
    }
    body = ('  <rect x="1" y="1" width="38" height="38" rx="4" fill="#231F20" stroke="#A7A9AC" stroke-width="2"/>\n'
            '  <path d="%s" fill="none" stroke="#00AEEF" stroke-width="3"/>\n' % paths[state])
    return svg(40, 40, body)


def logo_svg():
    """The maker's name in five strokes: V, O, R, D and A."""
    body = ('  <rect x="0" y="0" width="148" height="40" rx="6" fill="#1D1D1D"/>\n'
            '  <path d="M10 8 L22 32 L34 8" fill="none" stroke="#00AEEF" stroke-width="5"/>\n'
            '  <circle cx="52" cy="20" r="11" fill="none" stroke="#D1D3D4" stroke-width="4"/>\n'
            '  <path d="M70 32 L70 8 L82 8 Q90 8 90 15 Q90 22 80 22 L90 32" fill="none" stroke="#D1D3D4" '
            'stroke-width="4"/>\n'
            '  <path d="M98 32 L98 8 L104 8 Q114 8 114 20 Q114 32 104 32 Z" fill="none" stroke="#D1D3D4" '
            'stroke-width="4"/>\n'
            '  <path d="M122 32 L130 8 L138 32 M125 24 L135 24" fill="none" stroke="#D1D3D4" '
            'stroke-width="4"/>\n')
    return svg(148, 40, body)


def editor_knob_svg():
    body = ('  <defs><linearGradient id="body" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#6D6E71"/><stop offset="0.5" stop-color="#A7A9AC"/>'
            '<stop offset="1" stop-color="#3C3C3C"/></linearGradient></defs>\n'
            '  <rect x="1" y="1" width="38" height="68" rx="5" fill="url(#body)" stroke="#1D1D1D" stroke-width="2"/>\n'
            '  <rect x="1" y="33" width="38" height="4" fill="#FFFFFF"/>\n')
    return svg(40, 70, body)


def hsv_hex(h, s, v):
    import colorsys
    r, g, b = colorsys.hsv_to_rgb(h / 360.0, s, v)
    return "#%02X%02X%02X" % (int(round(r * 255)), int(round(g * 255)), int(round(b * 255)))


# ---- the list ------------------------------------------------------------------

CAPS = [
    ("Overview_9x4", (90, 90, 95), (230, 230, 230)),
    ("FCS960_21x33", (60, 200, 90), (20, 60, 30)),
    ("FCS960_7x12", (60, 200, 90), (20, 60, 30)),
    ("dbx2231_21x40", (45, 45, 48), (10, 10, 10)),
    ("dbx2231_14x27", (45, 45, 48), (10, 10, 10)),
    ("dbx2231_9x16", (45, 45, 48), (10, 10, 10)),
    ("DN360_21x40", (200, 202, 205), (90, 90, 90)),
    ("DN360_14x27", (200, 202, 205), (90, 90, 90)),
    ("DN360_9x16", (200, 202, 205), (90, 90, 90)),
    ("MinorityReport_21x30", (30, 120, 200), (200, 240, 255)),
    ("MinorityReport_14x20", (30, 120, 200), (200, 240, 255)),
    ("MinorityReport_9x16", (30, 120, 200), (200, 240, 255)),
    ("BadScience_21x40", (230, 230, 220), (200, 40, 40)),
    ("BadScience_14x27", (230, 230, 220), (200, 40, 40)),
    ("BadScience_9x16", (230, 230, 220), (200, 40, 40)),
]


def fader_slot(width, height, groove):
    """The QML fader's background: a dark slot with a groove down its middle."""
    def pixel(x, y):
        if abs(x - width // 2) <= 1 and 4 <= y < height - 4:
            return groove + (255,)
        edge = x == 0 or y == 0 or x == width - 1 or y == height - 1
        return (70, 72, 76, 255) if edge else (28, 29, 31, 255)
    return raster(width, height, pixel)


def fader_knob(width, height):
    """The QML fader's knob: a grey cap with a white line across its middle."""
    def pixel(x, y):
        if y == height // 2:
            return (250, 250, 250, 255)
        shade = 150 + int(60 * (1 - abs(y - height / 2) / (height / 2)))
        return (shade, shade, shade + 4, 255)
    return raster(width, height, pixel)



# ---- the QML control library's own pictures -----------------------------------

def disc_picture(side, ring):
    """A round picture: `ring(d, angle)` gives the colour at distance d from the
    centre (0 at the centre, 1 at the rim) and the angle clockwise from 12
    o'clock in degrees; outside the rim is transparent. Edges are smoothed
    over one pixel."""
    import math
    c = (side - 1) / 2.0
    radius = side / 2.0

    def pixel(x, y):
        dx, dy = x - c, y - c
        d = (dx * dx + dy * dy) ** 0.5
        if d > radius:
            return (0, 0, 0, 0)
        angle = math.degrees(math.atan2(dx, -dy)) % 360.0
        r, g, b, a = ring(d / radius, angle)
        edge = min(1.0, radius - d)
        return (r, g, b, a * edge)
    return raster(side, side, pixel)


def pot_body(d, angle):
    """A knurled black knob with a lit rim."""
    if d > 0.92:
        return (90, 92, 96, 255)
    shade = 38 + 12 * (1.0 - d) + (6 if int(angle / 10) % 2 == 0 and d > 0.75 else 0)
    return (shade, shade, shade + 3, 255)


def pot_hd(d, angle):
    if d < 0.12:
        return (200, 200, 205, 255)
    if abs(angle) < 4 or angle > 356:
        if d < 0.85:
            return (240, 240, 240, 255)
    return pot_body(d, angle)


def lumo_pot_ring(lit):
    """The ring of light around the rotary unit's knob: the knob's own picture
    is the dial, drawn over it."""
    def ring(d, angle):
        if d < 0.78:
            return (0, 0, 0, 0)
        if lit:
            t = (d - 0.78) / 0.22
            return (247, 173, 52, 255 * (1.0 - abs(t - 0.5) * 1.6))
        return (60, 62, 66, 255)
    return ring


def lumo_pot_dial(d, angle):
    if d > 0.76:
        return (0, 0, 0, 0)
    if (angle < 3 or angle > 357) and 0.25 < d < 0.7:
        return (250, 250, 250, 255)
    return pot_body(d / 0.76, angle)


def surround_field(side, inverted):
    """The surround pad: a square field with the listening circle, the two axes
    and a dot for each of the five speakers on the circle."""
    import math
    c = (side - 1) / 2.0
    circle = side * 0.4
    speakers = [(c + circle * math.sin(math.radians(a)), c - circle * math.cos(math.radians(a)))
                for a in (-30, 0, 30, 110, -110)]
    field, line = ((210, 212, 214), (90, 92, 96)) if inverted else ((30, 31, 33), (110, 112, 116))

    def pixel(x, y):
        if x == 0 or y == 0 or x == side - 1 or y == side - 1:
            return line + (255,)
        for sx, sy in speakers:
            if (x - sx) ** 2 + (y - sy) ** 2 <= (side * 0.03) ** 2:
                return (247, 173, 52, 255)
        d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
        if abs(d - circle) < 0.8 or abs(x - c) < 0.6 or abs(y - c) < 0.6:
            return line + (255,)
        return field + (255,)
    return raster(side, side, pixel)


def red_dot(d, angle):
    shade = 1.0 - 0.35 * d
    return (235 * shade, 30 * shade, 30 * shade, 255)


# Digits 5 wide and 7 high, one string of five bits a row, for the meter scale
# marks; each digit sits in a 7 x 9 cell.
DIGITS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
}


def scale_number(text, colour):
    width = 7 * len(text)

    def pixel(x, y):
        cell, cx, cy = x // 7, x % 7 - 1, y - 1
        if 0 <= cx < 5 and 0 <= cy < 7 and DIGITS[text[cell]][cy][cx] == "1":
            return colour + (255,)
        return (0, 0, 0, 0)
    return raster(width, 9, pixel)


def qml_control_pictures():
    """The plain PNG files of the QML control library, beside its fader's."""
    out = []
    for name, data in (("SurroundBackground.png", surround_field(160, False)),
                       ("SurroundBackgroundInverted.png", surround_field(160, True)),
                       ("ImageDot.png", disc_picture(12, red_dot)),
                       ("PotHD.png", disc_picture(80, pot_hd)),
                       ("Lumo6PotOff.png", disc_picture(80, lumo_pot_ring(False))),
                       ("Lumo6PotOn.png", disc_picture(80, lumo_pot_ring(True))),
                       ("Lumo6PotDial.png", disc_picture(80, lumo_pot_dial)),
                       ("Meter_Scale_10_7x9_dark.png", scale_number("10", (40, 40, 40))),
                       ("Meter_Scale_20_7x9_dark.png", scale_number("20", (40, 40, 40))),
                       ("Meter_Scale_40_7x9_dark.png", scale_number("40", (40, 40, 40)))):
        out.append((":/qml/controls/images/" + name, "qml/controls/images/" + name, data))
    return out


def pictures():
    """(resource path, file name, bytes) for every picture, in a fixed order."""
    out = []
    for i, name in enumerate(ICONS):
        out.append((":/Icons/%s.svg" % name, "Icons/%s.svg" % name, icon_svg(i, name).encode()))
    for pattern in SWITCHES:
        band = "LF" if "_LF_" in pattern else "HF"
        for state in range(3):
            name = pattern % state
            out.append((":/Switches/%s.svg" % name, "Switches/%s.svg" % name, switch_svg(band, state).encode()))
    out.append((":/Logos/VordaLogo.svg", "Logos/VordaLogo.svg", logo_svg().encode()))
    out.append((":/Faders/Editor_Fader_knob.svg", "Faders/Editor_Fader_knob.svg", editor_knob_svg().encode()))
    # The simulated fader unit's knob is the same drawing.
    out.append((":/Fader_knob.svg", "Fader_knob.svg", editor_knob_svg().encode()))
    for name, body, line in CAPS:
        w, h = (int(v) for v in name.rsplit("_", 1)[1].split("x"))
        out.append((":/Faders/Fader_GEQ_%s.png" % name, "Faders/Fader_GEQ_%s.png" % name,
                    fader_cap(w, h, body, line)))
    out.append((":/Textures/Brushed_Aluminium_800x410.png", "Textures/Brushed_Aluminium_800x410.png",
                texture(800, 410, (176, 178, 182), 24, 1, streaks=True)))
    out.append((":/Textures/Green_Vinyl_800x400.png", "Textures/Green_Vinyl_800x400.png",
                texture(800, 400, (40, 110, 60), 14, 2)))
    out.append((":/Textures/Black_Foam_30x260.png", "Textures/Black_Foam_30x260.png",
                texture(30, 260, (24, 24, 24), 16, 3)))
    out.append((":/Textures/Red_Construction_Lines_Tilable_364x364.png",
                "Textures/Red_Construction_Lines_Tilable_364x364.png", construction_stripes(364, 26)))
    # The powder coat is one column wider than its name says; users read the size from the image.
    out.append((":/Textures/Blue_Powder_Coat_760x235.png", "Textures/Blue_Powder_Coat_760x235.png",
                texture(761, 235, (40, 70, 140), 20, 4)))
    out.append((":/Textures/Blue_Brushed_Aluminium_800x410.png", "Textures/Blue_Brushed_Aluminium_800x410.png",
                texture(800, 410, (90, 120, 170), 22, 5, streaks=True)))
    out.append((":/Sockets/XLR Female.png", "Sockets/XLR Female.png", socket_xlr(40, False)))
    out.append((":/Sockets/XLR Male.png", "Sockets/XLR Male.png", socket_xlr(40, True)))
    out.append((":/Sockets/USB_Play.png", "Sockets/USB_Play.png", socket_usb(58, 36, False)))
    out.append((":/Sockets/USB_Rec.png", "Sockets/USB_Rec.png", socket_usb(58, 36, True)))
    out.append((":/Logos/RTALogo_32x235.png", "Logos/RTALogo_32x235.png", side_title_logo(32, 235, "RTA", (0, 174, 239, 255))))
    out.append((":/Logos/GEQConstQLogo.png", "Logos/GEQConstQLogo.png", logo_bars(67, 10, (209, 211, 212), 7)))
    out.append((":/Logos/GEQNonConstQLogo.png", "Logos/GEQNonConstQLogo.png",
                logo_bars(89, 14, (209, 211, 212), 8)))
    out.append((":/Logos/GEQDigiQLogo.png", "Logos/GEQDigiQLogo.png", logo_bars(57, 10, (209, 211, 212), 9)))
    out.append((":/Logos/GEQHybridLogo.png", "Logos/GEQHybridLogo.png", logo_bars(65, 7, (209, 211, 212), 10)))
    # The Waves Mk 3 card page draws its logo at the picture's own size.
    out.append((":/Logos/WavesLogo.png", "Logos/WavesLogo.png", waves_logo(267, 138)))
    out.append((":/RTALED_Off_5x5.png", "RTALED_Off_5x5.png", led(5, False)))
    out.append((":/RTALED_On_5x5.png", "RTALED_On_5x5.png", led(5, True)))
    out.append((":/Buttons/PanGlow.png", "Buttons/PanGlow.png", glow(60, 60)))
    out.append((":/Buttons/MainLRConfigFader.png", "Buttons/MainLRConfigFader.png", main_lr_fader(16, 40)))
    for name, data in (("FaderBackground.png", fader_slot(40, 300, (90, 90, 90))),
                       ("FaderBackgroundOn.png", fader_slot(40, 300, (247, 173, 52))),
                       ("Fader_Knob.png", fader_knob(36, 20))):
        out.append((":/qml/controls/images/" + name, "qml/controls/images/" + name, data))
    out.extend(qml_control_pictures())
    out.append((":/IOScreen/IO/InvalidStripes2.png", "IOScreen/IO/InvalidStripes2.png", invalid_stripes(50, 10)))
    out.append((":/IOScreen/IO/InvalidStripes.png", "IOScreen/IO/InvalidStripes.png", white_stripes(50, 10)))
    # Keys of the switch image factory: help and keyboard keys, the pull-out
    # handle and the transport keys, each up, pressed and disabled.
    faces = {"Up": ((70, 74, 80, 255), (230, 230, 230, 255)), "Down": ((40, 120, 200, 255), (255, 255, 255, 255)),
             "Disabled": ((50, 52, 55, 255), (110, 110, 110, 255))}
    for key, notch in (("HelpButton", "?"), ("KeyboardButton", "k")):
        for face, (fill, mark) in faces.items():
            name = "Buttons/%s_40x40_%s.png" % (key, face)
            out.append((":/" + name, name, key_face(40, 40, fill, mark, notch=notch)))
    out.append((":/Buttons/Form_Popup_Drag_Button.png", "Buttons/Form_Popup_Drag_Button.png",
                key_face(88, 21, (60, 62, 66, 160), (200, 200, 200, 255))))
    out.append((":/Buttons/Form_Popup_Drag_Button_Opaque.png", "Buttons/Form_Popup_Drag_Button_Opaque.png",
                key_face(88, 21, (60, 62, 66, 255), (200, 200, 200, 255))))
    lit = {"Play_pause": (40, 160, 60, 255), "Stop": (200, 200, 200, 255), "REC": (210, 40, 40, 255),
           "Forward": (200, 200, 200, 255), "Rewind": (200, 200, 200, 255), "FF": (240, 180, 40, 255),
           "REW": (240, 180, 40, 255)}
    marks = {"Play_pause": "tri", "Stop": "sq", "REC": "dot", "Forward": ">|", "Rewind": "|<", "FF": ">>",
             "REW": "<<"}
    for key in ("Play_pause", "Stop", "REC", "Forward", "Rewind", "FF", "REW"):
        variants = ("", "_dis") if key in ("Forward", "Rewind") else ("", "_dis", "_on", "_on_dis")
        for v in variants:
            on = v.startswith("_on")
            disabled = v.endswith("_dis")
            mark = (110, 110, 110, 255) if disabled else lit[key] if on else (225, 225, 225, 255)
            fill = (45, 47, 50, 255) if disabled else (70, 74, 80, 255)
            name = "Icons/%s%s.png" % (key, v)
            out.append((":/" + name, name, key_face(58, 44, fill, mark, notch=marks[key])))
    out.extend(editor_window_pictures())
    out.extend(shell_backgrounds())
    out.extend(preamp_model_pictures())
    out.extend(comp_skin_pictures())
    out.extend(port_pictures())
    out.extend(south_setup_pictures())
    out.extend(east_setup_pictures())
    out.extend(fx_pictures())
    return out


def pellanor_logo_svg():
    # The console's name drawn as strokes (no font needed), a blue mark in
    # front; transparent, so it stands on whatever bar carries it.
    letters = {
        "P": "M0 50 L0 0 L18 0 Q30 0 30 13 Q30 26 18 26 L0 26",
        "E": "M30 0 L0 0 L0 50 L30 50 M0 25 L24 25",
        "L": "M0 0 L0 50 L28 50",
        "A": "M0 50 L16 0 L32 50 M6 32 L26 32",
        "N": "M0 50 L0 0 L30 50 L30 0",
        "O": "M16 0 Q32 0 32 25 Q32 50 16 50 Q0 50 0 25 Q0 0 16 0 Z",
        "R": "M0 50 L0 0 L18 0 Q30 0 30 13 Q30 26 18 26 L0 26 M14 26 L30 50",
    }
    body = '  <rect x="4" y="7" width="14" height="51" rx="3" fill="#28AAE1"/>\n'
    x = 44
    for letter in "PELLANOR":
        body += ('  <path transform="translate(%d 7)" d="%s" fill="none" stroke="#D1D3D4" stroke-width="6" '
                 'stroke-linejoin="round"/>\n' % (x, letters[letter]))
        x += 48
    return svg(435, 65, body)


def editor_window_pictures():
    return [(":/Images/PELLANOR_Logo.svg", "Images/PELLANOR_Logo.svg", pellanor_logo_svg().encode())]



def row_gradient(width, height, top, bottom, band=None):
    """Rows of one colour each, fading from top to bottom; `band` (first row,
    rows, colour) paints a strip across. Built row by row, as the pictures
    are screen-sized."""
    rows = []
    for y in range(height):
        c = mix(top, bottom, y / max(1, height - 1))
        if band and band[0] <= y < band[0] + band[1]:
            c = band[2]
        rows.append(bytearray(bytes((clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)) * width))
    return png_bytes(width, height, rows)


def shell_backgrounds():
    """The touch screen's backdrop behind its screen positions, the processing
    screen's picture while no channel is selected and the picture behind a
    processing screen's login."""
    return [
        (":/Backgrounds/Background01.png", "Backgrounds/Background01.png",
         row_gradient(1024, 768, (34, 38, 46), (12, 14, 18))),
        (":/Backgrounds/Background_Full.png", "Backgrounds/Background_Full.png",
         row_gradient(1024, 768, (30, 34, 42), (10, 12, 16))),
        (":/Backgrounds/No Channel.png", "Backgrounds/No Channel.png",
         row_gradient(790, 560, (28, 30, 36), (10, 10, 12), (370, 60, (40, 44, 52)))),
        (":/Backgrounds/Splash screen.png", "Backgrounds/Splash screen.png",
         row_gradient(1024, 768, (20, 40, 70), (6, 10, 18), (360, 48, (0, 120, 200)))),
        (":/Backgrounds/Lock screen.png", "Backgrounds/Lock screen.png", lock_screen()),
    ]


def lock_screen():
    """The locked surface's cover: a dark ground with a yellow padlock centred
    above the place of the unlock button (422, 490, 180 x 30)."""
    ground = bytes((20, 22, 26, 255))
    yellow = bytes((249, 237, 50, 255))
    cx, body_top, body_bottom, half = 512, 380, 460, 50
    arc_centre, outer, inner = 380, 38, 24
    rows = []
    for y in range(768):
        row = bytearray(ground * 1024)
        if body_top <= y < body_bottom:
            row[(cx - half) * 4:(cx + half) * 4] = yellow * (2 * half)
        elif arc_centre - outer <= y < body_top:
            dy = arc_centre - y
            for x in range(cx - outer, cx + outer):
                d = ((x + 0.5 - cx) ** 2 + dy ** 2) ** 0.5
                if inner <= d < outer or (dy <= 0 and inner <= abs(x + 0.5 - cx) < outer):
                    row[x * 4:x * 4 + 4] = yellow
        rows.append(row)
    return png_bytes(1024, 768, rows)


# ---- the preamp model's face and the port pictures ---------------------------

def preamp_model_background(width, height):
    """The model's face: a cream enamel plate with a darker rim and a brown
    band at the top for the model's name. No rule between its stages: the
    stage-2 bias knob stands across where one would run."""
    def pixel(x, y):
        if x < 3 or y < 3 or x >= width - 3 or y >= height - 3:
            return (60, 44, 30, 255)
        if y < 30:
            return (96, 62, 36, 255) if (x + y) % 7 else (104, 68, 40, 255)
        grain = noise(x, y, 11) / 255.0 * 10
        return (214 - grain, 200 - grain, 168 - grain, 255)
    return raster(width, height, pixel)


def valve_logo(width, height):
    """A tiny valve: a glass envelope with a glowing filament."""
    cx = (width - 1) / 2.0

    def pixel(x, y):
        inside = abs(x - cx) < width * 0.28 and 1 <= y < height - 3
        if y >= height - 3 and abs(x - cx) < width * 0.35:
            return (90, 90, 96, 255)
        if inside:
            if abs(x - cx) < 1.5 and y > height * 0.35:
                return (255, 150, 40, 255)
            return (170, 190, 210, 150)
        return (0, 0, 0, 0)
    return raster(width, height, pixel)


def toggle_switch(width, height, position):
    """A chrome bat-handle toggle seen from the front: a round nut and a lever
    up (0), in the middle (1) or down (2)."""
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    tip = {0: 6.0, 1: cy, 2: height - 7.0}[position]

    def pixel(x, y):
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        lo, hi = (tip, cy) if tip < cy else (cy, tip)
        if lo - 5 <= y <= hi + 5 and abs(x - cx) < 4 and (abs(y - tip) < 5 or lo <= y <= hi):
            shade = 230 - abs(x - cx) * 20
            return (shade, shade, shade + 5, 255)
        if d < width * 0.42:
            return (120, 122, 128, 255) if d > width * 0.3 else (80, 82, 86, 255)
        return (0, 0, 0, 0)
    return raster(width, height, pixel)


def model_knob_base(body, rim):
    def ring(d, angle):
        if d > 0.9:
            return rim + (255,)
        shade = 1.0 - 0.3 * d + (0.05 if int(angle / 15) % 2 == 0 and d > 0.7 else 0.0)
        return tuple(c * shade for c in body) + (255,)
    return ring


def model_knob_selected(body):
    base = model_knob_base(body, (247, 173, 52))

    def ring(d, angle):
        if d > 0.84:
            return (247, 173, 52, 255)
        return base(d, angle)
    return ring


def model_knob_pointer(d, angle):
    """The turning part: a white line from the centre to the rim at 12
    o'clock; the knob turns the picture to its value."""
    if (angle < 4 or angle > 356) and 0.3 < d < 0.82:
        return (250, 250, 245, 255)
    return (0, 0, 0, 0)


def red_led(d, angle, on):
    if d > 0.92:
        return (70, 70, 74, 255)
    if on:
        t = 1.0 - 0.5 * d
        return (255 * t + 40, 60 * t, 40 * t, 255)
    return (90, 20, 20, 255)


def preamp_model_pictures():
    """The sixteen files of the "PreampModel" bundle, at the sizes the
    preamp page lays its model face out for."""
    out = [("Background.png", preamp_model_background(280, 404)),
           ("DualStageValve.png", valve_logo(24, 16)),
           ("Toggle_switch_UP.png", toggle_switch(32, 54, 0)),
           ("Toggle_switch_Mid.png", toggle_switch(32, 54, 1)),
           ("Toggle_switch_DOWN.png", toggle_switch(32, 54, 2))]
    for name, side, body in (("Duck_rotary", 68, (200, 190, 150)), ("Rotary_big", 70, (40, 40, 44)),
                             ("Rotary_small", 56, (40, 40, 44))):
        out.append((name + "_base.png", disc_picture(side, model_knob_base(body, (150, 150, 156)))))
        out.append((name + "_selected.png", disc_picture(side, model_knob_selected(body))))
        out.append((name + "_pointer.png", disc_picture(side, model_knob_pointer)))
    out.append(("LED_off.png", disc_picture(40, lambda d, a: red_led(d, a, False))))
    out.append(("LED_on.png", disc_picture(40, lambda d, a: red_led(d, a, True))))
    return [(":/PreampModel/" + name, "PreampModel/" + name, data) for name, data in out]


# ---- the compressor models' skins -------------------------------------------

# Capitals, digits and a few marks 5 wide and 7 high for the legends drawn on
# the compressor faces.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "0": DIGITS["0"], "1": DIGITS["1"], "2": DIGITS["2"], "4": DIGITS["4"],
    "6": ["01110", "10000", "10000", "11110", "10001", "10001", "01110"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    " ": ["00000"] * 7,
    # For the effects' plates.
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "d": ["00001", "00001", "01101", "10011", "10001", "10011", "01101"],
    "r": ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
}


class Canvas:
    """A picture drawn by filling shapes in order, later shapes over earlier;
    much quicker than asking a function for every pixel."""

    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.rows = [bytearray(bytes(colour) * width) for _ in range(height)]

    def copy(self):
        other = Canvas.__new__(Canvas)
        other.width, other.height = self.width, self.height
        other.rows = [bytearray(r) for r in self.rows]
        return other

    def blend(self, x, y, colour, cover=1.0):
        if not (0 <= x < self.width and 0 <= y < self.height) or cover <= 0.0:
            return
        row, i = self.rows[y], x * 4
        a = colour[3] / 255.0 * min(1.0, cover)
        old_a = row[i + 3] / 255.0
        out_a = a + old_a * (1.0 - a)
        for k in range(3):
            row[i + k] = clamp((colour[k] * a + row[i + k] * old_a * (1.0 - a)) / out_a) if out_a else 0
        row[i + 3] = clamp(out_a * 255)

    def rect(self, x0, y0, x1, y1, colour):
        x0, y0, x1, y1 = max(0, x0), max(0, y0), min(self.width, x1), min(self.height, y1)
        if x1 <= x0:
            return
        for y in range(y0, y1):
            self.rows[y][x0 * 4:x1 * 4] = bytes(colour) * (x1 - x0)

    def grain(self, x0, y0, x1, y1, base, amount, seed, streaks=False):
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.rows[y]
            for x in range(max(0, x0), min(self.width, x1)):
                n = (noise(x // 7 if streaks else x, y, seed) - 128) / 128.0 * amount
                i = x * 4
                row[i], row[i + 1], row[i + 2], row[i + 3] = (clamp(base[0] + n), clamp(base[1] + n),
                                                              clamp(base[2] + n), 255)

    def frame(self, x0, y0, x1, y1, colour, thickness=1):
        self.rect(x0, y0, x1, y0 + thickness, colour)
        self.rect(x0, y1 - thickness, x1, y1, colour)
        self.rect(x0, y0, x0 + thickness, y1, colour)
        self.rect(x1 - thickness, y0, x1, y1, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(int(cy - radius - 1), int(cy + radius + 2)):
            for x in range(int(cx - radius - 1), int(cx + radius + 2)):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                self.blend(x, y, colour, radius + 0.5 - d)

    def line(self, x0, y0, x1, y1, colour, width=1.5):
        """An anti-aliased segment: each pixel covered by its distance to it."""
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1.0
        half = width / 2.0
        for y in range(int(min(y0, y1) - half - 1), int(max(y0, y1) + half + 2)):
            for x in range(int(min(x0, x1) - half - 1), int(max(x0, x1) + half + 2)):
                t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
                d = ((x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2) ** 0.5
                self.blend(x, y, colour, half + 0.5 - d)

    def text(self, x, y, text, colour, scale=1):
        for n, ch in enumerate(text):
            rows = GLYPHS[ch]
            for gy in range(7):
                for gx in range(5):
                    if rows[gy][gx] == "1":
                        px, py = x + (n * 6 + gx) * scale, y + gy * scale
                        self.rect(px, py, px + scale, py + scale, colour)

    def centred_text(self, cy, text, colour, scale=1, cx=None):
        width = (len(text) * 6 - 1) * scale
        cx = self.width / 2.0 if cx is None else cx
        self.text(int(cx - width / 2.0), int(cy - 7 * scale / 2.0), text, colour, scale)

    def png(self):
        return png_bytes(self.width, self.height, self.rows)


def side_title_logo(width, height, word, colour):
    """A panel's side title: the word in capitals three pixels a dot, read
    from the bottom up, centred on the bar, with a rule along the bar's
    inner edge. Anything else there reads as stray glyphs beside the panel's
    contents."""
    c = Canvas(width, height)
    c.rect(width - 2, 0, width, height, colour)
    scale = 3
    length = (len(word) * 6 - 1) * scale
    x0 = int((width - 2 - 7 * scale) / 2)
    bottom = int((height + length) / 2)
    for n, ch in enumerate(word):
        rows = GLYPHS[ch]
        for gy in range(7):
            for gx in range(5):
                if rows[gy][gx] == "1":
                    px, py = x0 + gy * scale, bottom - (n * 6 + gx + 1) * scale
                    c.rect(px, py, px + scale, py + scale, colour)
    return c.png()


def waves_logo(width, height):
    """The Waves card's mark: a wave over its name, on a plain plate."""
    c = Canvas(width, height, (52, 58, 68, 255))
    c.frame(0, 0, width, height, (150, 152, 155, 255), 2)
    blue = (0, 174, 239, 255)
    points = [(24 + i * 4, 38 - 14 * math.sin(i * 4 * 2 * math.pi / 110.0)) for i in range(56)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        c.line(x0, y0, x1, y1, blue, 4)
    c.centred_text(80, "WAVES", (240, 240, 240, 255), 5)
    c.centred_text(116, "MK 3", (209, 211, 212, 255), 3)
    return c.png()


def comp_watermark(label):
    """The manual models' mark: the model's name over a faint plate."""
    c = Canvas(85, 60, (40, 52, 70, 255))
    c.frame(0, 0, 85, 60, (120, 140, 170, 255), 2)
    c.centred_text(18, "MANUAL", (170, 190, 215, 255), 2)
    c.centred_text(41, label, (250, 200, 60, 255), 2)
    return c.png()


def comp_skin_background():
    """What lies behind the 16T and 16 VU faces: a dark rack with rails and
    screw holes at the top, where the side-chain filter button sits."""
    c = Canvas(780, 390)
    c.grain(0, 0, 780, 390, (34, 36, 40), 5, 21)
    c.rect(0, 0, 780, 28, (58, 60, 66, 255))
    for x in (14, 766):
        c.disc(x, 14, 5, (18, 18, 20, 255))
    return c.png()


def comp_16t_background():
    """The 16T face: a black anodised plate with its name, the meter window
    and the labels of the three knobs."""
    c = Canvas(780, 335)
    c.grain(0, 0, 780, 335, (26, 26, 28), 6, 22, streaks=True)
    c.frame(0, 0, 780, 335, (120, 120, 126, 255), 3)
    c.text(20, 20, "16T", (235, 235, 235, 255), 5)
    c.rect(392, 34, 752, 108, (8, 8, 8, 255))
    c.frame(392, 34, 752, 108, (90, 90, 96, 255), 2)
    c.text(316 + 20, 34, "IN", (230, 230, 230, 255), 1)
    c.text(316 + 20, 57, "OUT", (230, 230, 230, 255), 1)
    for x, label in ((88, "THRESHOLD"), (413, "RATIO"), (634, "OUTPUT")):
        c.centred_text(180, label, (230, 230, 230, 255), 2, cx=x + 50)
    c.centred_text(236, "KNEE", (230, 230, 230, 255), 1, cx=274)
    return c.png()


def comp_16vu_background():
    """The 16 VU face: a silver plate with a blue stripe, the name and the
    labels of the knobs and meter keys."""
    c = Canvas(780, 335)
    c.grain(0, 0, 780, 335, (188, 190, 194), 10, 23, streaks=True)
    c.rect(0, 0, 780, 40, (30, 60, 120, 255))
    c.frame(0, 0, 780, 335, (90, 92, 96, 255), 3)
    c.text(20, 8, "16 VU", (240, 240, 240, 255), 4)
    c.rect(504, 97, 724, 257, (30, 30, 32, 255))
    for x, label in ((95, "THRESHOLD"), (257, "RATIO"), (404, "OUTPUT")):
        c.centred_text(250, label, (20, 20, 24, 255), 2, cx=x)
    return c.png()


def comp_opto_background(lit):
    """The Opto face: a grey hammer-finish plate; lit, its name glows."""
    c = Canvas(484, 385)
    c.grain(0, 0, 484, 385, (96, 102, 108) if lit else (70, 74, 78), 8, 24)
    c.frame(0, 0, 484, 385, (40, 42, 44, 255), 4)
    c.text(190, 12, "OPTO", (255, 190, 80, 255) if lit else (120, 110, 90, 255), 3)
    for x, label in ((99, "THRESHOLD"), (249, "RATIO"), (400, "GAIN")):
        c.centred_text(262, label, (230, 230, 230, 255), 1, cx=x)
    return c.png()


def comp_text(width, height, words, lit_index, lit=(255, 190, 80, 255), unlit=(110, 110, 110, 255)):
    """A legend of stacked words, the one at lit_index glowing."""
    c = Canvas(width, height)
    step = height / float(len(words))
    for i, word in enumerate(words):
        c.centred_text(step * (i + 0.5), word, lit if i == lit_index else unlit, 1)
    return c.png()


def comp_knob(side, body, rim, selected):
    def ring(d, angle):
        if selected and d > 0.86:
            return (247, 173, 52, 255)
        return model_knob_base(body, rim)(d, angle)
    return disc_picture(side, ring)


def comp_switch(width, height, face, lit, label=None):
    c = Canvas(width, height, (0, 0, 0, 0))
    c.rect(0, 0, width, height, (40, 40, 42, 255))
    c.rect(3, 3, width - 3, height - 3, face + (255,))
    if lit is not None:
        c.rect(width // 2 - 8, 6, width // 2 + 8, 10, (255, 60, 40, 255) if lit else (80, 30, 30, 255))
    if label:
        c.centred_text(height / 2.0 + 4, label, (20, 20, 20, 255), 1)
    return c.png()


def comp_led(side, colour, on):
    def ring(d, angle):
        if d > 0.9:
            return (60, 60, 64, 255)
        if on:
            t = 1.0 - 0.4 * d
            return (colour[0] * t, colour[1] * t, colour[2] * t, 255)
        return (colour[0] * 0.3, colour[1] * 0.3, colour[2] * 0.3, 255)
    return disc_picture(side, ring)


def vu_frames(width, height, count, face, needle, seed, red_from):
    """A needle meter's animation: one face drawn once, then for frame i the
    needle turned from -45 to +45 degrees in equal steps, so the frame index
    is the needle's position."""
    import math
    base = Canvas(width, height)
    base.grain(0, 0, width, height, face, 4, seed)
    base.frame(0, 0, width, height, (60, 56, 50, 255), 2)
    px, py = width / 2.0, height * 1.15
    radius = height * 0.95
    for k in range(11):
        a = math.radians(-45 + 9 * k)
        colour = (200, 30, 30, 255) if k >= red_from else (40, 36, 30, 255)
        base.line(px + math.sin(a) * radius * 0.9, py - math.cos(a) * radius * 0.9,
                  px + math.sin(a) * radius * 0.98, py - math.cos(a) * radius * 0.98, colour, 1.5)
    out = []
    for i in range(count):
        a = math.radians(-45 + 90.0 * i / (count - 1))
        frame = base.copy()
        frame.line(px + math.sin(a) * radius * 0.3, py - math.cos(a) * radius * 0.3,
                   px + math.sin(a) * radius * 0.96, py - math.cos(a) * radius * 0.96, needle, 2.0)
        out.append(frame.png())
    return out


def comp_skin_pictures():
    """The 58 pictures of the "CompSkins" bundle and the 186 needle frames of
    the 16 VU and Opto meters, at the sizes the compressor page places them."""
    out = [("Trimmd_Background_Comp.png", comp_skin_background()),
           ("Manual_Peak.png", comp_watermark("PEAK")),
           ("Manual_RMS.png", comp_watermark("RMS")),
           ("16T/Background.png", comp_16t_background()),
           ("16VU/Background.png", comp_16vu_background()),
           ("Opto/Background_Off.png", comp_opto_background(False)),
           ("Opto/Background_On.png", comp_opto_background(True)),
           ("Opto/Text_Input_On.png", comp_text(46, 80, ["INPUT", " ", " ", "OUTPUT"], 0)),
           ("Opto/Text_Input_Off.png", comp_text(46, 80, ["INPUT", " ", " ", "OUTPUT"], 3)),
           ("Opto/Text_Fast_Lit.png", comp_text(34, 72, ["FAST", "MED", "SLOW"], 0)),
           ("Opto/Text_Med_Lit.png", comp_text(34, 72, ["FAST", "MED", "SLOW"], 1)),
           ("Opto/Text_Slow_Lit.png", comp_text(34, 72, ["FAST", "MED", "SLOW"], 2)),
           ("Opto/Text_Burn_Off.png", comp_text(30, 12, ["BURN"], -1)),
           ("Opto/Text_Burn_On.png", comp_text(30, 12, ["BURN"], 0)),
           ("Opto/Text_Transient_Off.png", comp_text(60, 12, ["TRANSIENT"], -1)),
           ("Opto/Text_Transient_On.png", comp_text(60, 12, ["TRANSIENT"], 0)),
           ("Opto/VUCompoundBackground.png", comp_switch(155, 115, (30, 30, 32), None)),
           ("16T/Small_out.png", comp_switch(48, 45, (150, 150, 156), False)),
           ("16T/Small_in.png", comp_switch(48, 45, (190, 190, 196), True)),
           ("16T/Knee_off.png", comp_switch(89, 64, (60, 60, 66), False, "HARD")),
           ("16T/Knee_on.png", comp_switch(89, 64, (110, 110, 116), True, "SOFT"))]
    for side, name in (("left", "INPUT"), ("mid", "OUTPUT"), ("right", "GAIN")):
        out.append(("16VU/Button_up_%s.png" % side, comp_switch(67, 42, (210, 210, 214), None, name)))
        out.append(("16VU/Button_down_%s.png" % side, comp_switch(67, 42, (150, 150, 156), None, name)))
    for position, name in ((0, "Up"), (1, "Mid"), (2, "Down")):
        out.append(("Opto/Switch_Vertical_%s.png" % name, toggle_switch(50, 64, position)))
    out.append(("Opto/Small_Button_Off.png", comp_switch(56, 50, (60, 60, 64), False)))
    out.append(("Opto/Small_Button_On.png", comp_switch(56, 50, (90, 90, 96), True)))
    for colour, body in (("Red", (190, 40, 36)), ("Blue", (40, 80, 190)), ("Green", (40, 150, 70))):
        out.append(("16T/%s_Knob.png" % colour, comp_knob(100, body, (150, 150, 156), False)))
        out.append(("16T/%s_Knob_sel.png" % colour, comp_knob(100, body, (150, 150, 156), True)))
        out.append(("16T/%s_Knob_pointer.png" % colour, disc_picture(100, model_knob_pointer)))
    for size, side in (("Small", 90), ("Large", 130)):
        out.append(("16VU/%s_Rotary_Off.png" % size, comp_knob(side, (30, 30, 34), (200, 200, 206), False)))
        out.append(("16VU/%s_Rotary_On.png" % size, comp_knob(side, (30, 30, 34), (200, 200, 206), True)))
        out.append(("16VU/%s_Rotary_Marker.png" % size, disc_picture(side, model_knob_pointer)))
    out.append(("Opto/Rotary_Background_Off.png", comp_knob(90, (24, 24, 26), (120, 120, 126), False)))
    out.append(("Opto/Rotary_Background_On.png", comp_knob(90, (24, 24, 26), (120, 120, 126), True)))
    out.append(("Opto/Rotary_Pointer.png", disc_picture(90, model_knob_pointer)))
    for name, colour in (("Green", (40, 230, 60)), ("Yellow", (250, 200, 30)), ("Red", (250, 40, 30))):
        out.append(("16T/%s_led_off.png" % name, comp_led(16, colour, False)))
        out.append(("16T/%s_led_on.png" % name, comp_led(16, colour, True)))
    out.append(("16VU/LED_Off.png", comp_led(24, (250, 40, 30), False)))
    out.append(("16VU/LED_On.png", comp_led(24, (250, 40, 30), True)))
    for i, data in enumerate(vu_frames(200, 140, 69, (236, 226, 190), (16, 16, 16, 255), 25, 8)):
        out.append(("16VU/VUMeter/VUMeter_%d.png" % (i + 1), data))
    for i, data in enumerate(vu_frames(135, 86, 117, (240, 200, 120), (16, 16, 16, 255), 26, 9)):
        out.append(("Opto/VUMeter/VUMeter_%d.png" % (i + 1), data))
    return [(":/CompSkins/" + name, "CompSkins/" + name, data) for name, data in out]


def port_picture(width, height, kind):
    """The source type pictures: an XLR in or out, an RJ45 jack and an I/O
    port card, each a grey plate with its socket drawn in."""
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0

    def pixel(x, y):
        if x < 2 or y < 2 or x >= width - 2 or y >= height - 2:
            return (150, 152, 156, 255)
        if kind in ("in", "out"):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d < height * 0.4:
                for px, py in ((cx - 6, cy - 4), (cx + 6, cy - 4), (cx, cy + 6)):
                    if ((x - px) ** 2 + (y - py) ** 2) ** 0.5 < 2.5:
                        return (220, 200, 120, 255) if kind == "out" else (10, 10, 10, 255)
                return (36, 36, 38, 255)
            if d < height * 0.44:
                return (190, 190, 196, 255)
        elif kind == "rj":
            if abs(x - cx) < 13 and abs(y - cy) < 10:
                if y > cy + 4 and abs(x - cx) < 5:
                    return (60, 60, 62, 255)
                if y < cy - 5 and abs(x - cx) < 11 and int(x) % 3 == 0:
                    return (220, 190, 80, 255)
                return (20, 20, 22, 255)
        else:
            if abs(x - cx) < 22 and abs(y - cy) < 12:
                if abs(y - cy) < 3 and int(x) % 4 < 2:
                    return (220, 190, 80, 255)
                return (30, 90, 50, 255)
        return (70, 72, 76, 255)
    return raster(width, height, pixel)


def port_pictures():
    return [(":/" + name, name, port_picture(56, 45, kind))
            for name, kind in (("In xlr.png", "in"), ("Out xlr.png", "out"), ("RJ.png", "rj"),
                               ("I-O Port.png", "card"))]


# ---- the south area setup's view pictures ------------------------------------

# The PEQ bands' colours, low to high, as the band panels use them.
SOUTH_BAND_COLOURS = ((146, 53, 195), (34, 130, 130), (34, 69, 130), (190, 45, 45))


def south_bell(x, centre, width, gain):
    """A bell curve's height at x, in pixels above the graph's 0 dB line."""
    d = (x - centre) / width
    return gain / (1.0 + d * d)


def south_graph_pixel(x, y, x0, y0, w, h, curve, colour):
    """One pixel of a small dark graph with a grid and one curve, or None
    outside the graph's plate."""
    if not (x0 <= x < x0 + w and y0 <= y < y0 + h):
        return None
    if x == x0 or y == y0 or x == x0 + w - 1 or y == y0 + h - 1:
        return (90, 94, 100, 255)
    mid = y0 + (h - 1) / 2.0
    line = mid - curve(x)
    if abs(y - line) < 1.2:
        return colour + (255,)
    if (y - line) * (y - mid) < 0 or (line <= y <= mid or mid <= y <= line):
        fill = mix((14, 16, 20), colour, 0.35)
        return (fill[0], fill[1], fill[2], 255)
    if (x - x0) % 8 == 0 or abs(y - mid) < 0.5:
        return (38, 42, 48, 255)
    return (14, 16, 20, 255)


def south_individual(width, height):
    """Four small graphs side by side, one bell in each band's colour."""
    gap = 2
    w = (width - 5 * gap) // 4
    h = height - 2 * gap

    def pixel(x, y):
        for b in range(4):
            x0 = gap + b * (w + gap)
            centre = x0 + w / 2.0
            gain = (h / 3.0) * (1 if b % 2 == 0 else -1)
            p = south_graph_pixel(x, y, x0, gap, w, h, lambda px: south_bell(px, centre, w / 4.5, gain),
                                  SOUTH_BAND_COLOURS[b])
            if p:
                return p
        return (0, 0, 0, 0)
    return raster(width, height, pixel)


def south_unified(width, height):
    """One wide graph: the four bands summed into one white curve, each band's
    peak marked by a dot of its colour."""
    gap = 2
    w, h = width - 2 * gap, height - 2 * gap
    centres = [gap + w * f for f in (0.16, 0.38, 0.62, 0.84)]
    gains = [h * 0.22, -h * 0.18, h * 0.26, -h * 0.12]

    def curve(px):
        return sum(south_bell(px, c, w / 11.0, g) for c, g in zip(centres, gains))

    mid = gap + (h - 1) / 2.0

    def pixel(x, y):
        for c, colour in zip(centres, SOUTH_BAND_COLOURS):
            if (x - c) ** 2 + (y - (mid - curve(c))) ** 2 <= 6.5:
                return colour + (255,)
        p = south_graph_pixel(x, y, gap, gap, w, h, curve, (235, 235, 235))
        return p if p else (0, 0, 0, 0)
    return raster(width, height, pixel)


def south_values_only(width, height):
    """Four columns, one per band, each a coloured tab over three value
    fields whose digits are grey bars."""
    gap = 2
    w = (width - 5 * gap) // 4

    def pixel(x, y):
        for b in range(4):
            x0 = gap + b * (w + gap)
            if not (x0 <= x < x0 + w):
                continue
            if gap <= y < gap + 8:
                return SOUTH_BAND_COLOURS[b] + (255,)
            for f in range(3):
                fy = gap + 11 + f * 13
                if fy <= y < fy + 11:
                    if x == x0 or x == x0 + w - 1 or y == fy or y == fy + 10:
                        return (90, 94, 100, 255)
                    digit = (x - x0 - 3) // 4
                    inside = 0 <= digit < (3 + (b + f) % 2) and (x - x0 - 3) % 4 < 3
                    if inside and fy + 3 <= y <= fy + 7:
                        return (209, 211, 212, 255)
                    return (14, 16, 20, 255)
        return (0, 0, 0, 0)
    return raster(width, height, pixel)


def south_meters(width, height):
    """A bank of level meters: green up the scale, yellow then red near the
    top, the unlit rest dark; each strip a different level."""
    count, bar, gap = 11, 6, 2
    left = (width - (count * bar + (count - 1) * gap)) // 2
    top, bottom = 3, height - 3
    levels = [0.55, 0.7, 0.35, 0.82, 0.6, 0.92, 0.45, 0.66, 0.3, 0.75, 0.5]

    def pixel(x, y):
        i, within = divmod(x - left, bar + gap)
        if x < left or i >= count or within >= bar or not (top <= y < bottom):
            return (0, 0, 0, 0)
        t = (bottom - 1 - y) / float(bottom - top - 1)
        colour = (40, 200, 70) if t < 0.7 else (240, 200, 40) if t < 0.88 else (230, 50, 40)
        if t > levels[i] or (y - top) % 3 == 2:
            colour = tuple(int(c * 0.22) for c in colour)
        return colour + (255,)
    return raster(width, height, pixel)


def south_setup_pictures():
    """The pictures of the view kinds in the south area setup's lists."""
    return [(":/Images/" + name, "Images/" + name, draw(92, 52))
            for name, draw in (("Individual.png", south_individual), ("Unified.png", south_unified),
                               ("ValueOnly.png", south_values_only), ("Meters.png", south_meters))]


def east_tile(width, height, blocks):
    """A soft-rotary page as a tall tile: per block a coloured band of three
    knob faces, the bands split by a dark separator; no blocks, an empty
    grey plate."""
    c = Canvas(width, height, (40, 43, 46, 255))
    c.frame(0, 0, width, height, (90, 94, 100, 255), 1)
    if not blocks:
        return c.png()
    half = height // len(blocks)
    for i, colour in enumerate(blocks):
        top = i * half
        c.rect(3, top + 3, width - 3, top + half - 3, tuple(int(v * 0.35) for v in colour[:3]) + (255,))
        for k in range(3):
            cy = top + half * (k + 1) // 4
            c.disc(width // 2, cy, width // 5, (70, 74, 80, 255))
            c.disc(width // 2, cy, width // 8, colour)
    return c.png()


def east_setup_pictures():
    """The tiles of the soft-rotary page views in the East setup."""
    gate, comp = (140, 197, 64, 255), (249, 237, 50, 255)
    sends, fx, scenes = (15, 120, 220, 255), (200, 80, 200, 255), (0, 200, 220, 255)
    tiles = (("None.png", []), ("CompressorAndGate.png", [gate, comp]), ("Compressor.png", [comp, comp]),
             ("Gate.png", [gate, gate]), ("SendLevels.png", [sends, sends]), ("FX.png", [fx, fx]),
             ("Scenes.png", [scenes]))
    return [(":/Images/East/" + name, "Images/East/" + name, east_tile(56, 268, blocks)) for name, blocks in tiles]


# ---- the effects rack -------------------------------------------------------
# Every picture the effect screens, rack buttons and back panels read, at the
# size the screens place them by: labelled plates, panels, pots with a
# pointer, switch faces, meters and LEDs lit and unlit. Five logo paths are
# left without a file on purpose (the two-tap delay's and the memory tests').

FX_PANEL = (790, 272)


def fx_plate(width, height, label, face, lit):
    """A rack button or logo: a framed plate with its label, lit or dark."""
    body = face if lit else tuple(int(v * 0.45) for v in face[:3]) + (255,)
    c = Canvas(width, height, (20, 22, 24, 255))
    c.rect(2, 2, width - 2, height - 2, body)
    c.frame(0, 0, width, height, (150, 152, 156, 255) if lit else (70, 72, 76, 255), 2)
    words = label.split(" ")
    ink = (250, 250, 250, 255) if lit else (190, 192, 196, 255)
    top = height / 2.0 - (len(words) - 1) * 5
    for n, word in enumerate(words):
        c.centred_text(top + n * 10, word[: max(1, (width - 4) // 6)], ink)
    return c.png()


# Where a back panel's name goes: right of the patching type list, which
# covers the top left corner (26, 23 to 186, 54), and left of the crosses
# beside Apply and Cancel (from x 605).
BACK_PANEL_NAME_X = 221
BACK_PANEL_NAME_END = 600


def fx_panel(label, face, rear=False, back=False, rule=True, windows=(), captions=()):
    """A screen or back-panel background: a face with its name and fixings.
    A rear face, or one that serves as a back panel too (`back`), keeps its
    name clear of the back panel's controls. Without `rule` the face has no
    line under its top, where a screen puts its fields; `windows` are plates
    (x, y, width, height[, "dark"]) under texts a screen writes in colours
    the face would hide: light under dark texts, dark glass under a lit
    display's; `captions` are the names of the controls a screen leaves
    unnamed (see fx_captions)."""
    w, h = FX_PANEL
    name_x = BACK_PANEL_NAME_X if rear or back else 24
    if (rear or back) and name_x + (len(label) * 6 - 1) * 2 > BACK_PANEL_NAME_END:
        raise ValueError("back panel name too long for its room: " + label)
    c = Canvas(w, h, face)
    dark = tuple(int(v * 0.6) for v in face[:3]) + (255,)
    light = tuple(min(255, int(v * 1.4) + 20) for v in face[:3]) + (255,)
    c.frame(0, 0, w, h, dark, 4)
    c.rect(4, 4, w - 4, 6, light)
    # A back panel's patch list and Apply key stand across the rule's place.
    if rule and not rear:
        c.rect(20, 36, w - 20, 38, dark)
    for x, y, ww, hh, *tone in windows:
        c.rect(x, y, x + ww, y + hh, (14, 14, 16, 255) if tone == ["dark"] else (226, 228, 216, 255))
        c.frame(x - 1, y - 1, x + ww + 1, y + hh + 1, dark, 1)
    light_face = sum(face[:3]) > 3 * 150
    c.text(name_x, 14, label, (40, 40, 44, 255) if light_face else (240, 240, 240, 255), 2)
    for text, x, y in captions:
        c.text(x, y, text, FX_CAPTION_INK)
    for x in (12, w - 12):
        for y in (12, h - 12):
            c.disc(x, y, 4, (200, 200, 204, 255))
    if rear:
        # The sockets of a back panel: inputs at the left, outputs at the right.
        ink = (40, 40, 44, 255) if light_face else (240, 240, 240, 255)
        c.text(40, h - 40, "IN", ink, 2)
        c.text(w - 160, h - 40, "OUT", ink, 2)
        for n in range(2):
            c.disc(140 + n * 60, h - 60, 20, (30, 30, 32, 255))
            c.disc(140 + n * 60, h - 60, 8, (120, 120, 124, 255))
            c.disc(w - 240 + n * 60, h - 60, 20, (30, 30, 32, 255))
            c.disc(w - 240 + n * 60, h - 60, 8, (120, 120, 124, 255))
    return c.png()


# The ink of the names printed by the controls.
FX_CAPTION_INK = (225, 225, 228, 255)


def fx_captions(table):
    """Where each name goes beside its control: rows of (text, widget
    rectangle x, y, width, height as the screen places it, side), side one
    of "above", "below", "left", "right", or "in" for a legend centred in a
    clear rectangle of the face. A name keeps a gap of three pixels
    from its control and lies, like its control, clear of every other widget
    the screen places (the tables are written against the screens' layouts),
    so no widget or text of the screen covers it. Gives (text, x, y) rows."""
    out = []
    for text, (x, y, w, h), side in table:
        tw, th = len(text) * 6 - 1, 7
        if side == "above":
            at = (x + (w - tw) // 2, y - 3 - th)
        elif side == "below":
            at = (x + (w - tw) // 2, y + h + 3)
        elif side == "in":
            at = (x + (w - tw) // 2, y + (h - th) // 2)
        elif side == "left":
            at = (x - 3 - tw, y + (h - th) // 2)
        else:
            at = (x + w + 3, y + (h - th) // 2)
        out.append((text, at[0], at[1]))
    return out


def fx_pot_base(width, height, face, lit):
    """A knob's body: a disc with a rim, the rim lit while attached."""
    c = Canvas(width, height)
    cx, cy, r = width / 2.0 - 0.5, height / 2.0 - 0.5, min(width, height) / 2.0 - 1
    c.disc(cx, cy, r, (255, 170, 40, 255) if lit else (70, 72, 76, 255))
    c.disc(cx, cy, r - 3, face)
    return c.png()


def fx_pot_disabled(width, height):
    c = Canvas(width, height)
    c.disc(width / 2.0 - 0.5, height / 2.0 - 0.5, min(width, height) / 2.0 - 1, (40, 40, 40, 160))
    return c.png()


def fx_pointer(width, height, mark=True, grating=False):
    """The part that turns: a pointer at twelve o'clock, or a grating."""
    c = Canvas(width, height)
    cx, cy = width / 2.0 - 0.5, height / 2.0 - 0.5
    r = min(width, height) / 2.0
    if grating:
        for n in range(12):
            a = n * math.pi / 6
            c.line(cx + math.sin(a) * r * 0.55, cy - math.cos(a) * r * 0.55, cx + math.sin(a) * r * 0.85,
                   cy - math.cos(a) * r * 0.85, (235, 235, 235, 255), 1.5)
    elif mark:
        c.line(cx, cy - r * 0.2, cx, cy - r * 0.85, (250, 250, 250, 255), 2.5)
    return c.png()


def fx_switch(width, height, label, lit, colour=(60, 200, 90, 255), face=(36, 38, 42, 255)):
    """A switch face with its lamp and label, lit or dark. A switch whose
    screen writes its own label on it gets its face without one: the two
    texts would lie over each other. Only a switch the screen leaves bare
    carries its meaning in the picture; `face` is its ground, light under a
    screen's dark or grey label."""
    c = Canvas(width, height, face)
    c.frame(0, 0, width, height, (130, 132, 136, 255), 1)
    lamp = colour if lit else (60, 62, 66, 255)
    c.rect(3, 3, width - 3, max(5, height // 6), lamp)
    if label:
        c.centred_text(height / 2.0 + 2, label[: max(1, (width - 4) // 6)], (230, 230, 230, 255))
    return c.png()


# Key faces under the labels a screen writes in black or grey.
FX_LIGHT_KEY = (200, 202, 206, 255)
FX_LIGHT_GREEN_KEY = (130, 210, 140, 255)
FX_LIGHT_RED_KEY = (232, 120, 110, 255)


def fx_toggle(width, height, position):
    """A toggle: a slot with its lever at one end (0 left or top, 1 right or bottom)."""
    c = Canvas(width, height, (30, 30, 32, 255))
    c.frame(0, 0, width, height, (120, 122, 126, 255), 1)
    if width >= height:
        x = 3 if position == 0 else width // 2
        c.rect(x, 3, x + width // 2 - 3, height - 3, (210, 212, 216, 255))
    else:
        y = 3 if position == 0 else height // 2
        c.rect(3, y, width - 3, y + height // 2 - 3, (210, 212, 216, 255))
    return c.png()


def fx_lever3(width, height, position):
    """A three-way lever in an upright slot: at the top (0), middle (1) or bottom (2)."""
    c = Canvas(width, height, (30, 30, 32, 255))
    c.frame(0, 0, width, height, (120, 122, 126, 255), 1)
    step = (height - 6) // 3
    y = 3 + position * step
    c.rect(3, y, width - 3, y + step, (210, 212, 216, 255))
    return c.png()


def fx_led(width, height, colour, on):
    c = Canvas(width, height)
    body = colour if on else tuple(int(v * 0.3) for v in colour[:3]) + (255,)
    c.disc(width / 2.0 - 0.5, height / 2.0 - 0.5, min(width, height) / 2.0 - 0.5, (20, 20, 20, 255))
    c.disc(width / 2.0 - 0.5, height / 2.0 - 0.5, min(width, height) / 2.0 - 2, body)
    return c.png()


def fx_meter(width, height, lit, colour=(60, 220, 80, 255), label=None):
    """A meter face: segments, lit or unlit, or a message plate."""
    c = Canvas(width, height, (16, 16, 18, 255))
    body = colour if lit else (50, 52, 56, 255)
    if label is not None:
        c.frame(0, 0, width, height, (110, 112, 116, 255), 1)
        if label:
            c.centred_text(height / 2.0, label, body)
        return c.png()
    if height > width:
        for y in range(2, height - 2, 6):
            c.rect(2, y, width - 2, y + 4, body)
    else:
        c.rect(2, 2, width - 2, height - 2, body)
    return c.png()


def fx_value(width, height, state):
    """A value field's background: normal, active (attached) or disabled."""
    face = {"normal": (24, 26, 30, 255), "active": (40, 34, 18, 255), "disabled": (60, 60, 60, 255)}[state]
    rim = {"normal": (120, 122, 126, 255), "active": (255, 170, 40, 255), "disabled": (90, 90, 90, 255)}[state]
    c = Canvas(width, height, face)
    c.frame(0, 0, width, height, rim, 2)
    return c.png()


def fx_fader_knob(width, height, selected):
    c = Canvas(width, height)
    c.rect(0, 2, width, height - 2, (200, 202, 206, 255) if not selected else (255, 190, 70, 255))
    c.rect(0, height // 2 - 1, width, height // 2 + 1, (20, 20, 20, 255))
    c.frame(0, 2, width, height - 2, (90, 92, 96, 255), 1)
    return c.png()


def fx_shade(width, height):
    return Canvas(width, height, (0, 0, 0, 150)).png()


FX_FAMILY_FACES = {
    "Null": (58, 60, 64, 255), "DD": (70, 40, 30, 255), "Symph": (60, 40, 90, 255), "Doubler": (30, 70, 90, 255),
    "Chorus": (90, 70, 30, 255), "Flanger": (30, 80, 50, 255), "Zorel": (40, 50, 70, 255),
    "SubH": (80, 30, 40, 255), "GV": (50, 60, 40, 255), "Phaser": (80, 50, 80, 255), "V3": (50, 50, 50, 255),
    "SDRAM": (40, 40, 60, 255), "VS": (30, 60, 80, 255), "PD": (60, 70, 30, 255),
    "Echo": (96, 74, 52, 255), "RotarySpeaker": (70, 50, 36, 255), "DeEsser": (36, 64, 84, 255),
    "MultiBCompThree": (44, 52, 60, 255), "MultiBCompFour": (52, 44, 60, 255), "DynamicEQ": (30, 56, 64, 255),
    "Distortion": (90, 30, 24, 255), "Transient": (60, 60, 30, 255), "BeatDelay": (34, 70, 56, 255),
    "BucketBrigade": (78, 56, 30, 255), "TapeDelay": (64, 48, 40, 255),
}


def fx_vu_bezel(width, height):
    """The case around the echo's VU window and its LED."""
    c = Canvas(width, height, (60, 46, 34, 255))
    c.frame(0, 0, width, height, (150, 124, 90, 255), 3)
    c.text(12, 8, "VU", (236, 222, 180, 255), 1)
    return c.png()


def fx_vu_frame(width, height, k, frames):
    """One frame of a needle VU: the scale, and the needle at step k of frames."""
    c = Canvas(width, height, (236, 222, 180, 255))
    cx, cy = width / 2.0, height + 18.0
    r = height + 10.0
    for n in range(11):
        a = math.radians(-40 + n * 8)
        ink = (200, 40, 30, 255) if n >= 8 else (40, 36, 30, 255)
        c.line(cx + math.sin(a) * (r - 8), cy - math.cos(a) * (r - 8), cx + math.sin(a) * (r - 2),
               cy - math.cos(a) * (r - 2), ink, 1.2)
    a = math.radians(-40 + 80.0 * (k - 1) / (frames - 1))
    c.line(cx, cy, cx + math.sin(a) * (r - 3), cy - math.cos(a) * (r - 3), (20, 20, 20, 255), 1.5)
    c.frame(0, 0, width, height, (90, 70, 50, 255), 1)
    return c.png()


# The names by the controls of the screens that write none themselves, by
# family: each control's rectangle as its screen places it. The keys the
# screen marks with its own signs (the delays' note/fraction levers) and the
# keys whose faces carry their word (link, scatter) need none.
FX_FACE_CAPTIONS = {
    "Chorus": fx_captions([
        ("RATE", (326, 104, 84, 84), "above"), ("DEPTH", (456, 104, 84, 84), "above"),
        ("PAN SPEED", (637, 58, 60, 60), "above"), ("PAN DEPTH", (637, 161, 60, 60), "above"),
        ("LFO SELECT", (335, 195, 68, 38), "below"), ("PHASE", (81, 171, 38, 68), "below"),
        ("WIDTH", (140, 171, 38, 68), "below"), ("VOICES", (202, 171, 38, 68), "below")]),
    "Doubler": fx_captions([
        ("THICKNESS", (468, 41, 67, 68), "below"), ("SEPARATION", (358, 41, 67, 68), "below"),
        ("PAN SPEED", (616, 41, 67, 68), "below"), ("PAN DEPTH", (616, 153, 67, 68), "below"),
        ("WIDTH", (416, 174, 68, 32), "below"), ("VOICES", (159, 210, 68, 32), "below")]),
    "Flanger": fx_captions([
        # The speed knob and the manual LFO knob share one place.
        ("LFO SPEED", (214, 99, 92, 92), "above"), ("MANUAL", (214, 99, 92, 92), "left"),
        ("DEPTH", (383, 44, 92, 92), "below"), ("REGENERATION", (594, 44, 92, 92), "below"),
        ("LFO PHASE", (234, 211, 57, 34), "above"), ("WIDTH", (403, 177, 57, 34), "above"),
        # Over the middle one of the three predelay keys, and beside the LFO column.
        ("PREDELAY", (604, 177, 57, 34), "above"), ("LFO", (49, 121, 57, 34), "left")]),
    "Echo": fx_captions([
        ("INPUT", (139, 159, 50, 50), "below"), ("REPEAT RATE", (430, 159, 50, 50), "below"),
        ("MODE SELECT", (298, 108, 60, 60), "below"), ("INTENSITY", (523, 159, 50, 50), "below"),
        ("BASS", (430, 78, 50, 50), "below"), ("TREBLE", (523, 78, 50, 50), "below"),
        ("ECHO VOLUME", (616, 159, 50, 50), "below")]),
    "BeatDelay": fx_captions([
        ("INPUT LO CUT", (73, 71, 40, 40), "below"), ("INPUT HI CUT", (186, 71, 40, 40), "below"),
        ("FREQUENCY", (565, 71, 40, 40), "below"), ("SLOPE", (674, 71, 40, 40), "below"),
        ("FEEDBACK FILTER", (565, 71, 149, 40), "above"),
        ("FEEDBACK", (565, 194, 40, 40), "below"), ("WIDTH", (674, 194, 40, 40), "below"),
        ("GLOBAL", (285, 209, 51, 47), "below"), ("MS/BPM", (459, 209, 51, 47), "below")]),
    "GV": fx_captions([
        ("PRE-DELAY", (255, 168, 71, 71), "below"), ("ATTACK", (349, 168, 71, 71), "below"),
        ("HOLD", (453, 168, 71, 71), "below"), ("RELEASE", (549, 168, 71, 71), "below"),
        ("DIFFUSION", (662, 168, 71, 71), "below"), ("LO CUT", (51, 168, 71, 71), "below"),
        ("HI CUT", (147, 168, 71, 71), "below"),
        ("PATTERN", (647, 23, 43, 58), "above"), ("WIDTH", (647, 94, 43, 58), "above"),
        # Each switch position's legend beside its lamp (the switch's three
        # lamps, top to bottom, light for its states 0, 1 and 2); the first
        # pattern's name takes two lines, a pixel apart.
        ("CLASSIC/", (647, 23, 43, 15), "right"), ("NONLINEAR", (647, 33, 43, 15), "right"),
        ("PANNER", (647, 45, 43, 15), "right"), ("POWERBOX", (647, 62, 43, 15), "right"),
        ("MONO", (647, 99, 43, 15), "right"), ("STEREO", (647, 116, 43, 15), "right"),
        ("WIDE", (647, 133, 43, 15), "right"),
        # The gate-time limit the envelope graph marks, over the three knobs
        # whose times it sums, between the graph and the knobs.
        ("MAX LIMIT 500 MS", (349, 145, 271, 20), "in")]),
    "Phaser": fx_captions([
        ("RATE", (482, 46, 52, 52), "below"), ("LFO SELECT", (482, 163, 52, 52), "below"),
        ("RESONANCE", (338, 111, 52, 52), "below"), ("PHASE STAGES", (216, 47, 52, 52), "below"),
        ("RES STAGES", (216, 163, 52, 52), "below"), ("DEPTH", (678, 47, 52, 52), "below"),
        ("OFFSET", (678, 162, 52, 52), "below"), ("LFO PHASE", (565, 150, 39, 55), "below")]),
    "Symph": fx_captions([
        ("FREQUENCY", (503, 102, 70, 70), "below"), ("DEPTH", (658, 102, 70, 70), "below")]),
    "SubH": fx_captions([
        ("INPUT GAIN", (208, 46, 67, 68), "below"), ("INFRA LEVEL", (328, 76, 67, 68), "below"),
        ("SUB LEVEL", (523, 76, 67, 68), "below"), ("FREQUENCY", (673, 76, 67, 68), "below"),
        ("PHASE", (220, 157, 44, 69), "below")]),
    # The separation knob shows only with its overlay, which names it.
    "RotarySpeaker": fx_captions([
        ("ROTORS", (46, 63, 36, 44), "below"), ("SPEED", (86, 50, 65, 65), "below"),
        ("WIDTH", (40, 165, 65, 65), "below"), ("BALANCE", (130, 165, 65, 65), "below"),
        ("DEFLECTORS", (238, 179, 36, 44), "below"), ("BACK PANEL", (330, 179, 36, 44), "below"),
        ("MIC SELECT", (412, 170, 35, 62), "below"), ("MAINS HUM", (631, 170, 35, 62), "below"),
        ("MAINS FREQ", (703, 179, 36, 44), "below"), ("TUBE DRIVE", (640, 50, 65, 65), "below"),
        ("DRIVE", (710, 63, 36, 44), "below"),
        # Each position of the two three-way levers beside its third of the
        # slot, top to bottom for states 0, 1 and 2; the microphone pairs
        # take two lines.
        ("SIDE", (412, 172, 35, 8), "right"), ("SIDE", (412, 180, 35, 8), "right"),
        ("FRONT", (412, 193, 35, 8), "right"), ("BACK", (412, 201, 35, 8), "right"),
        ("FRONT", (412, 213, 35, 8), "right"), ("FRONT", (412, 221, 35, 8), "right"),
        ("HI", (631, 170, 35, 20), "right"), ("LO", (631, 191, 35, 20), "right"),
        ("OFF", (631, 212, 35, 20), "right")]),
    # The two digital delays place their knobs and endless rotaries alike;
    # the tap keys show their times, the link and scatter keys their words.
    "DigitalDelay": fx_captions([
        ("LO CUT", (72, 70, 50, 50), "below"), ("HI CUT", (176, 70, 50, 50), "below"),
        ("DAMP FREQ", (564, 70, 50, 50), "below"), ("DAMP SLOPE", (668, 70, 50, 50), "below"),
        ("FEEDBACK", (564, 191, 50, 50), "below"), ("WIDTH", (668, 191, 50, 50), "below"),
        ("FINE LEFT", (282, 191, 50, 50), "below"), ("FINE RIGHT", (457, 191, 50, 50), "below")]),
    # The linked knobs share the second channel's places; the names lie in
    # the panel's top and bottom margins.
    "DeEsser": fx_captions([
        ("FREQUENCY", (175, 33, 112, 112), "above"), ("REDUCTION", (46, 150, 112, 112), "below"),
        ("RESPONSE", (177, 150, 112, 112), "below"), ("FREQUENCY", (639, 33, 112, 112), "above"),
        ("REDUCTION", (511, 150, 112, 112), "below"), ("RESPONSE", (642, 150, 112, 112), "below")]),
    # Each row lies under its fade; one name per column, in the clear band
    # between the two rows' fades, serves both rows.
    "Transient": fx_captions([
        ("IN", (201, 122, 45, 28), "in"), ("PRE-GAIN", (306, 122, 44, 28), "in"),
        ("ATTACK", (385, 122, 58, 28), "in"), ("SUSTAIN", (477, 122, 58, 28), "in"),
        ("POST-GAIN", (570, 122, 44, 28), "in"), ("MODE", (660, 122, 82, 28), "in")]),
    # The right voice's controls and their mirrors share one place.
    "VS": fx_captions([
        ("SEMITONES", (69, 96, 66, 66), "below"), ("CENTS", (236, 96, 66, 66), "below"),
        ("SEMITONES", (488, 96, 66, 66), "below"), ("CENTS", (655, 96, 66, 66), "below"),
        ("OCTAVE", (75, 203, 51, 37), "above"), ("FLATTEN", (243, 203, 51, 37), "above"),
        ("OCTAVE", (496, 203, 51, 37), "above"), ("FLATTEN", (660, 203, 51, 37), "above"),
        ("LINK", (369, 38, 51, 37), "below"), ("WIDTH", (374, 149, 40, 40), "below")]),
    "BucketBrigade": fx_captions([
        ("LO CUT", (33, 45, 44, 44), "below"), ("HI CUT", (158, 45, 44, 44), "below"),
        ("WIDTH", (96, 122, 44, 44), "below"), ("LO DAMP", (634, 68, 44, 44), "below"),
        ("HI DAMP", (718, 68, 44, 44), "below"), ("REGENERATION", (553, 162, 52, 52), "below"),
        ("LINK", (356, 63, 55, 39), "above"), ("DISTORTION", (546, 70, 55, 39), "above"),
        ("L EQ", (625, 173, 40, 63), "above"), ("R EQ", (727, 173, 40, 63), "above"),
        ("MS/BPM", (439, 218, 50, 45), "right"), ("GLOBAL", (279, 218, 50, 45), "left")]),
}


# The plates under the unit-input name and the program name, by family, where
# the screen writes them in colours that stand out little from the face: each
# plate spans the two fields' rectangles as the screen places them (one plate
# where they touch or overlap). The screens write them dark but the phaser's,
# whose lit red display gets dark glass.
FX_NAME_PLATES = {
    "Zorel": [(10, 79, 290, 21)],
    "Chorus": [(55, 55, 220, 28), (55, 100, 220, 28)],
    "Symph": [(485, 206, 220, 36)],
    "Phaser": [(30, 111, 128, 52, "dark")],
    # One under the other, the vocal shifter's across the rule.
    "VS": [(535, 19, 142, 52)],
    "PD": [(338, 206, 115, 45)],
    "DeEsser": [(336, 198, 119, 42)],
    "Transient": [(37, 123, 132, 49)],
    "MultiBCompThree": [(685, 180, 99, 53)],
    "MultiBCompFour": [(685, 180, 99, 53)],
    "BeatDelay": [(56, 165, 186, 33)],
    "DigitalDelaySubTs": [(47, 145, 205, 33)],
    "StereoDelay": [(46, 175, 205, 33)],
}


# The families whose back panels write the input's name in a dark style
# (grey 50 or black): the pitch doubler, the Zorel reverb, the beat delay.
FX_LIGHT_REARS = ("PD", "Zorel", "BeatDelay")


def fx_light_tint(face):
    """The face's colour mixed with white, light enough under dark text."""
    return tuple(int(v + (255 - v) * 0.6) for v in face[:3]) + (255,)


def fx_family(folder, key, short, long_name, logo=True, rear=("_Rear.png", "_Rear_02.png"), prefix=None,
              buttons=None, background=None, titled=True, ruled=True):
    """The six pictures most families have: logo, back panels, buttons, screen.
    An untitled screen face has no name: its screen's keys, fields or graph
    fill the panel's top, where the name would show cut between them (the
    de-esser's first Listen key covers it). An unruled face has no line under
    its top either, where its screen's keys, fields or fades stand across it
    (the tape delay's screen is the plain parameter panel, its first row of
    fields where the rule runs)."""
    face = FX_FAMILY_FACES[key]
    out = []
    prefix = prefix or short
    if logo:
        out.append((folder + logo, fx_plate(56, 45, short, face, True)))
    if rear:
        # The back panel writes its input's name in its type's style: where
        # that style is dark, the rear face is a light tint of the family's.
        rear_face = fx_light_tint(face) if key in FX_LIGHT_REARS else face
        out.append((folder + rear[0], fx_panel(long_name + " REAR", rear_face, rear=True)))
        out.append((folder + rear[1], fx_panel(long_name + " INSERT", rear_face, rear=True)))
    off, on = buttons
    out.append((folder + off, fx_plate(56, 45, short, face, False)))
    out.append((folder + on, fx_plate(56, 45, short, face, True)))
    out.append((folder + background, fx_panel(long_name if titled else "", face, rule=ruled,
                                              windows=FX_NAME_PLATES.get(key, ()),
                                              captions=FX_FACE_CAPTIONS.get(key, ()))))
    return out


def fx_pot_set(folder, names, size, face, pointer_size=None, grating=False, own_disabled=None):
    base, lit, pointer = names
    w, h = size
    pw, ph = pointer_size or size
    out = [(folder + base, fx_pot_base(w, h, face, False)), (folder + lit, fx_pot_base(w, h, face, True))]
    if own_disabled:
        out.append((folder + own_disabled, fx_pot_disabled(w, h)))
    out.append((folder + pointer, fx_pointer(pw, ph, mark=not grating and "less" not in pointer, grating=grating)))
    return out


def fx_pictures():
    """(resource path, bytes) of every effects picture, in a fixed order."""
    out = []
    null = ":/FXImages/Null/"
    face = FX_FAMILY_FACES["Null"]
    out += [(null + "Null_Logo.png", fx_plate(56, 45, "EMPTY", face, True)),
            (null + "Null_ON.png", fx_plate(56, 45, "EMPTY", face, True)),
            (null + "Null_OFF.png", fx_plate(56, 45, "EMPTY", face, False)),
            (null + "Number_OFF.png", fx_plate(25, 45, "", face, False)),
            (null + "Number_ON.png", fx_plate(25, 45, "", face, True)),
            # Without a name: the parameter screen of the types without a screen
            # of their own lays its first row of fields over this face's top.
            # Without a rule either: that row of fields stands where the rule runs.
            (null + "NullFXUnitBackground.png", fx_panel("", face, back=True, rule=False)),
            (null + "NullFXThumbnail.png", fx_plate(138, 48, "EMPTY RACK", face, False))]

    dd = ":/FXIDigitalDelay/DigitalDelay/"
    face = FX_FAMILY_FACES["DD"]
    out += [(dd + "2TapDelay_Rear.png", fx_panel("DIGITAL DELAY REAR", face, rear=True)),
            (dd + "2TapDelay_Rear_02.png", fx_panel("DIGITAL DELAY INSERT", face, rear=True)),
            (dd + "DD_SubTs_Button_OFF.png", fx_plate(56, 45, "DELAY", face, False)),
            (dd + "DD_SubTs_Button_ON.png", fx_plate(56, 45, "DELAY", face, True)),
            (dd + "DigitalDelaySubTsFXUnitBackground.png",
             fx_panel("2 TAP DELAY", face, windows=FX_NAME_PLATES["DigitalDelaySubTs"],
                      captions=FX_FACE_CAPTIONS["DigitalDelay"])),
            (dd + "StereoDelayFXUnitBackground.png",
             fx_panel("STEREO DELAY", face, windows=FX_NAME_PLATES["StereoDelay"],
                      captions=FX_FACE_CAPTIONS["DigitalDelay"]))]
    out += fx_pot_set(dd, ("Pot_Base_Off.png", "Pot_Base_On.png", "AffinePointer.png"), (50, 50), (40, 40, 44, 255))
    out += [(dd + "DDR_Disabled.png", fx_pot_disabled(50, 50)),
            (dd + "AffinePointerless.png", fx_pointer(50, 50, mark=False, grating=True)),
            (dd + "Scatter_Button_OFF.png", fx_switch(68, 45, "SCATTER", False)),
            (dd + "Scatter_Button_ON.png", fx_switch(68, 45, "SCATTER", True)),
            (dd + "Link_Button_OFF.png", fx_switch(68, 45, "LINK", False)),
            (dd + "Link_Button_ON.png", fx_switch(68, 45, "LINK", True)),
            (dd + "DD_SubTs_TapButton.png", fx_value(82, 133, "normal")),
            (dd + "DD_SubTs_TapButtonActive.png", fx_value(82, 133, "active")),
            (dd + "DD_SubTs_TapButtonInActive.png", fx_value(82, 133, "disabled")),
            (dd + "DD_SubTs_LED.png", fx_led(17, 17, (255, 60, 40, 255), False)),
            (dd + "DD_SubTs_LED_ON.png", fx_led(17, 17, (255, 60, 40, 255), True))]

    symph = ":/FXIModulator/Modulator/Symph/"
    out += fx_family(symph, "Symph", "SYMPH", "SYMPHONIC", logo="ModulatorSymph_Logo.png",
                     rear=("ModulatorSymph_Rear.png", "ModulatorSymph_Rear_02.png"),
                     buttons=("ModulatorSymphFXUnitButton_OFF.png", "ModulatorSymphFXUnitButton_ON.png"),
                     background="ModulatorSymphFXUnitBackground.png")
    out += fx_pot_set(symph, ("POT_OFF.png", "POT_ON.png", "Symphonic_Chorus_Rotary.png"), (70, 70),
                      (110, 60, 150, 255))

    doubler = ":/FXIModulator/Modulator/Doubler/"
    out += fx_family(doubler, "Doubler", "ADT", "DOUBLER", logo="ADT-Doubler_Logo.png",
                     rear=("ADT-Doubler_Rear.png", "ADT-Doubler_Rear_02.png"),
                     buttons=("ADT_OFF_But.png", "ADT_ON_But.png"), background="ADT-Doubler_Faceplate.png")
    for colour, body in (("Red", (170, 40, 40, 255)), ("Blue", (40, 70, 170, 255))):
        out += [(doubler + "ADT-Doubler_%s_Rotary.png" % colour, fx_pot_base(67, 68, body, False)),
                (doubler + "ADT-Doubler_%s_ON.png" % colour, fx_pot_base(67, 68, body, True))]
    out += [(doubler + "ADT-Doubler_Pointer.png", fx_pointer(68, 68)),
            (doubler + "ModulatorDoubler_SwitchLeft.png", fx_toggle(58, 22, 0)),
            (doubler + "ModulatorDoubler_SwitchRight.png", fx_toggle(58, 22, 1))]

    chorus = ":/FXIModulator/Modulator/Chorus/"
    out += fx_family(chorus, "Chorus", "CHORUS", "CHORUS", logo="ModulatorChorus_Logo.png",
                     rear=("ModulatorChorus_Rear.png", "ModulatorChorus_Rear_02.png"),
                     buttons=("ModulatorChorusFXUnitButton_OFF.png", "ModulatorChorusFXUnitButton_ON.png"),
                     background="ModulatorChorusFXUnitBackground.png")
    out += [(chorus + "Retro_Rotary_Base.png", fx_pot_base(84, 84, (150, 120, 60, 255), False)),
            (chorus + "Retro_Rotary_Base_On.png", fx_pot_base(84, 84, (150, 120, 60, 255), True)),
            (chorus + "Retro_Large_Surround.png", fx_pointer(84, 84)),
            (chorus + "Retro_Small_Base.png", fx_pot_base(60, 60, (150, 120, 60, 255), False)),
            (chorus + "Retro_Small_Base_On.png", fx_pot_base(60, 60, (150, 120, 60, 255), True)),
            (chorus + "Retro_Small_Surround.png", fx_pointer(60, 60)),
            (chorus + "Vertical_Toggle_Off.png", fx_toggle(28, 58, 1)),
            (chorus + "Vertical_Toggle_On.png", fx_toggle(28, 58, 0)),
            (chorus + "Horizontal_Toggle_Off.png", fx_toggle(58, 28, 0)),
            (chorus + "Horizontal_Toggle_On.png", fx_toggle(58, 28, 1))]

    flanger = ":/FXIModulator/Modulator/Flanger/"
    out += fx_family(flanger, "Flanger", "FLANGE", "FLANGER", logo="ModulatorFlanger_Logo.png",
                     rear=("ModulatorFlanger_Rear.png", "ModulatorFlanger_Rear_02.png"),
                     buttons=("ModulatorFlangerFXUnitButton_OFF.png", "ModulatorFlangerFXUnitButton_ON.png"),
                     background="ModulatorFlangerFXUnitBackground.png", ruled=False)
    out += fx_pot_set(flanger, ("Flange_Rotary_Off.png", "Flange_Rotary_On.png", "AffinePointer.png"), (92, 92),
                      (50, 90, 60, 255))
    out += [(flanger + "Flange_Button_Off.png", fx_switch(47, 24, "", False)),
            (flanger + "Flange_Button_On.png", fx_switch(47, 24, "", True))]
    for name, colour in (("Green", (60, 230, 80, 255)), ("Red", (240, 50, 40, 255)),
                         ("Yellow", (240, 220, 40, 255))):
        out += [(flanger + "Flange_%s_LED_OFF.png" % name, fx_led(15, 14, colour, False)),
                (flanger + "Flange_%s_LED_ON.png" % name, fx_led(15, 14, colour, True))]

    zorel = ":/FXImages/Zorel1/"
    out += fx_family(zorel, "Zorel", "ZOREL", "ZOREL", logo="Zorel_Logo.png",
                     rear=("Zorel_Rear_04.png", "Zorel_Rear_04_02.png"),
                     buttons=("Zorel_Button_OFF.png", "Zorel_Button_ON.png"), background="p2.png", ruled=False)
    # The reverb screen labels its expert and page keys itself.
    out += [(zorel + "Zorel1ExpertButton_light.png", fx_switch(86, 45, "", False)),
            (zorel + "Zorel1PageButton_light.png", fx_switch(86, 45, "", False)),
            (zorel + "Zorel1PageButtonActive_light.png", fx_switch(86, 45, "", True)),
            (zorel + "Zorel1PageButtonDisabled_light.png", fx_switch(86, 45, "", False)),
            (zorel + "Zorel1PageNameSpacer_light.png", fx_meter(33, 15, False, label="")),
            (zorel + "Zorel1TFTControl_light.png", fx_value(92, 62, "normal")),
            (zorel + "Zorel1TFTControlActive_light.png", fx_value(92, 62, "active")),
            (zorel + "Zorel1TFTControlDisabled_light.png", fx_value(92, 62, "disabled")),
            (zorel + "Zorel1TFTControlDarkBackground_light.png", fx_value(92, 62, "normal")),
            (zorel + "Zorel1TFTControlDarkBackgroundActive_light.png", fx_value(92, 62, "active")),
            (zorel + "Zorel1TFTControlDarkBackgroundDisabled_light.png", fx_value(92, 62, "disabled"))]

    subh = ":/FXImages/SubHarmonic/"
    out += fx_family(subh, "SubH", "SUB", "SUB HARMONIC", logo="SubHarmonic_Logo.png",
                     rear=("SubHarmonic_Rear.png", "SubHarmonic_Rear_02.png"),
                     buttons=("SubHarmonicFXUnitButton_OFF.png", "SubHarmonicFXUnitButton_ON.png"),
                     background="SubHarmonicFXUnitBackground.png")
    out += [(subh + "Select_TOP_ON.png", fx_toggle(44, 69, 0)),
            (subh + "Select_BOTTOM_ON.png", fx_toggle(44, 69, 1)),
            (subh + "LED_OFF.png", fx_meter(12, 70, False)),
            (subh + "LED_ON.png", fx_meter(12, 70, True))]

    gv = ":/FXImages/GatedVerb/"
    out += fx_family(gv, "GV", "GATE", "GATED VERB", logo="GatedVerb_Logo.png",
                     rear=("GatedVerb_Rear.png", "GatedVerb_Rear_02.png"),
                     buttons=("GatedVerbFXUnitButton_OFF.png", "GatedVerbFXUnitButton_ON.png"),
                     background="GatedVerbFXUnitBackground.png", ruled=False)
    out += [(gv + "GV_Rotary.png", fx_pot_base(71, 71, (70, 80, 60, 255), False)),
            (gv + "GV_Rotary_ON.png", fx_pot_base(71, 71, (70, 80, 60, 255), True)),
            (gv + "GV_Rotary_Pointer.png", fx_pointer(71, 71)),
            (gv + "Rotary_Grating.png", fx_pointer(71, 71, grating=True)),
            (gv + "GV_LED_OFF.png", fx_led(15, 15, (250, 60, 40, 255), False)),
            (gv + "GV_LED_ON.png", fx_led(15, 15, (250, 60, 40, 255), True)),
            (gv + "GV_Switch_Down.png", fx_switch(43, 58, "", True, colour=(90, 92, 96, 255))),
            (gv + "GV_Switch_UP.png", fx_switch(43, 58, "", False))]

    phaser = ":/FXIModulator/Modulator/Phaser/"
    out += fx_family(phaser, "Phaser", "PHASER", "PHASER", logo="ModulatorPhaser_Logo.png",
                     rear=("ModulatorPhaser_Rear.png", "ModulatorPhaser_Rear_02.png"),
                     buttons=("ModulatorPhaserFXUnitButton_OFF.png", "ModulatorPhaserFXUnitButton_ON.png"),
                     background="ModulatorPhaserFXUnitBackground.png")
    out += fx_pot_set(phaser, ("Phaser_Rotary_Off.png", "Phaser_Rotary_On.png", "AffinePointer.png"), (52, 52),
                      (90, 60, 90, 255))
    out += [(phaser + "Mono.png", fx_switch(39, 55, "MONO", False)),
            (phaser + "Split.png", fx_switch(39, 55, "SPLT", True)),
            (phaser + "LED_Off.png", fx_led(16, 17, (250, 60, 40, 255), False)),
            (phaser + "LED_On.png", fx_led(16, 17, (250, 60, 40, 255), True))]

    v3 = ":/FXImages/FXVersion3/"
    face = FX_FAMILY_FACES["V3"]
    out += [(v3 + "FX_V3_OFF_But.png", fx_plate(56, 45, "FX V3", face, False)),
            (v3 + "FX_V3_ON_But.png", fx_plate(56, 45, "FX V3", face, True)),
            (v3 + "TFTControl.png", fx_value(71, 32, "normal")),
            (v3 + "TFTControlActive.png", fx_value(71, 32, "active")),
            (v3 + "TFTControlDisabled.png", fx_value(71, 32, "disabled"))]

    face = FX_FAMILY_FACES["SDRAM"]
    for version in ("", "V2", "V3", "V4"):
        folder = ":/FXISDRAMTest/SDRAMTest%s/" % version
        label = ("SDRAM " + version).strip()
        out += [(folder + "SDRAM_OFF.png", fx_plate(56, 45, label, face, False)),
                (folder + "SDRAM_ON.png", fx_plate(56, 45, label, face, True)),
                # The memory tests' screens are the plain parameter panel: its
                # first row of fields stands where a name and the rule would go.
                (folder + "SDRAMFXUnitBackground.png", fx_panel("", face, rule=False)),
                (folder + "SDRAM_Blank_Message.png", fx_meter(101, 39, False, label="")),
                (folder + "SDRAM_Passed_Message.png", fx_meter(101, 39, True, label="PASSED")),
                (folder + "SDRAM_Failed_Message.png", fx_meter(101, 39, True, (240, 50, 40, 255), "FAILED")),
                (folder + "SDRAM_Finished_Message.png", fx_meter(101, 39, False, label="FINISHED")),
                (folder + "SDRAM_Running_Message.png", fx_meter(101, 39, True, (240, 200, 40, 255), "RUNNING"))]

    vs = ":/FXImages/VocalShift/"
    out += fx_family(vs, "VS", "VOCAL", "VOCAL SHIFT", logo="VocalShift_Logo.png",
                     rear=("VocalShift_Rear.png", "VocalShift_Rear_02.png"),
                     buttons=("VocalShiftFXUnitButton_OFF.png", "VocalShiftFXUnitButton_ON.png"),
                     background="VocalShiftFXUnitBackground.png", ruled=False)
    out += fx_pot_set(vs, ("Encoder_Off.png", "Encoder_On.png", "Encoder_Pointer.png"), (66, 66), (40, 60, 80, 255))
    out += fx_pot_set(vs, ("Small_Encoder_Off.png", "Small_Encoder_On.png", "Small_Encoder_Pointer.png"), (40, 40),
                      (40, 60, 80, 255))
    out += [(vs + "Gray_Button_Off.png", fx_switch(51, 37, "", False)),
            (vs + "Blue_Button_On.png", fx_switch(51, 37, "", True, colour=(60, 120, 240, 255)))]

    pd = ":/FXImages/PitchDoubler/"
    out += fx_family(pd, "PD", "PITCH", "PITCH DOUBLER", logo="PitchDoubler_Logo.png",
                     rear=("PitchDoubler_Rear.png", "PitchDoubler_Rear_02.png"),
                     buttons=("PitchDoublerFXUnitButton_OFF.png", "PitchDoublerFXUnitButton_ON.png"),
                     background="PitchDoublerFXUnitBackground.png")
    out += [(pd + "PitchDoubler_Button_Off.png", fx_switch(37, 22, "", False)),
            (pd + "PitchDoubler_Button_On.png", fx_switch(37, 22, "", True)),
            (pd + "PitchDoubler_Shade.png", fx_shade(122, 165)),
            (pd + "PitchDoubler_Fader.png", fx_fader_knob(60, 29, False)),
            (pd + "PitchDoubler_Fader_Select.png", fx_fader_knob(60, 29, True))]

    echo = ":/FXIEchoAndDelay/Echo/"
    face = FX_FAMILY_FACES["Echo"]
    out += fx_family(echo, "Echo", "ECHO", "TAPE ECHO", logo="Echo_Logo.png",
                     rear=("Echo_Rear.png", "Echo_Rear_02.png"),
                     buttons=("EchoFXUnitButton_OFF.png", "EchoFXUnitButton_ON.png"),
                     background="EchoFXUnitBackground.png")
    out += fx_pot_set(echo, ("RotaryOff.png", "RotaryOn.png", "RotaryPointer.png"), (50, 50), (40, 36, 32, 255))
    out += fx_pot_set(echo, ("LargeRotaryOff.png", "LargeRotaryOn.png", "LargeRotaryPointer.png"), (60, 60),
                      (150, 40, 30, 255))
    out += [(echo + "LEDOff.png", fx_led(15, 17, (250, 60, 40, 255), False)),
            (echo + "LEDOn.png", fx_led(15, 17, (250, 60, 40, 255), True)),
            (echo + "VUCompoundBackground.png", fx_vu_bezel(126, 75))]
    out += [(echo + "VUMeter/VUMeter_%d.png" % k, fx_vu_frame(106, 47, k, 63)) for k in range(1, 64)]

    # The standard six of the later families; the distortion and the tape
    # delay have no logo file.
    for word, folder, short, long_name in (
            ("RotarySpeaker", ":/FXImages/RotarySpeaker/", "ROTOR", "ROTARY SPEAKER"),
            ("DeEsser", ":/FXImages/DeEsser/", "DE-ESS", "DE-ESSER"),
            ("MultiBCompThree", ":/FXIMBCompDynEQ/MultiBandCompressor/", "MBC 3", "MULTIBAND COMP 3"),
            ("MultiBCompFour", ":/FXIMBCompDynEQ/MultiBandCompressor/", "MBC 4", "MULTIBAND COMP 4"),
            ("DynamicEQ", ":/FXIMBCompDynEQ/DynamicEQ/", "DYN EQ", "DYNAMIC EQ"),
            ("Distortion", ":/FXIDistTrans/Distortion/", "DIST", "DISTORTION"),
            ("Transient", ":/FXIDistTrans/TransientDesigner/", "TRANS", "TRANSIENT"),
            ("BeatDelay", ":/FXIEchoAndDelay/BeatDelay/", "BEAT", "BEAT DELAY"),
            ("BucketBrigade", ":/FXIEchoAndDelay/BucketBrigade/", "BBD", "BUCKET BRIGADE"),
            ("TapeDelay", ":/FXIEchoAndDelay/TapeDelay/", "TAPE", "TAPE DELAY")):
        logo = None if word in ("Distortion", "TapeDelay") else word + "_Logo.png"
        out += fx_family(folder, word, short, long_name, logo=logo,
                         rear=(word + "_Rear.png", word + "_Rear_02.png"),
                         buttons=(word + "FXUnitButton_OFF.png", word + "FXUnitButton_ON.png"),
                         background=word + "FXUnitBackground.png",
                         titled=word not in ("MultiBCompThree", "MultiBCompFour", "DynamicEQ", "TapeDelay",
                                             "DeEsser"),
                         ruled=word not in ("MultiBCompThree", "MultiBCompFour", "DynamicEQ", "TapeDelay", "DeEsser",
                                            "Transient"))
    out += fx_later_family_sets()
    return [(resource, resource[2:], data) for resource, data in out]


def fx_label(width, height, text, lit=False):
    """A printed label on a panel: its text on a dark strip."""
    c = Canvas(width, height, (20, 20, 22, 255) if not lit else (60, 50, 20, 255))
    text = "".join(ch for ch in text.upper() if ch in GLYPHS)
    c.centred_text(height / 2.0, text[: max(1, (width - 4) // 6)], (235, 235, 235, 255))
    return c.png()


def fx_note(width, height, note, disabled, background=(24, 26, 30, 255)):
    """One note of a tap note control: its value written, greyed when too long for the tempo."""
    c = Canvas(width, height, background)
    c.frame(0, 0, width, height, (120, 122, 126, 255), 1)
    c.centred_text(height / 2.0, note[: max(1, (width - 4) // 6)],
                   (110, 110, 110, 255) if disabled else (240, 240, 240, 255))
    return c.png()


def fx_caption(width, height, text, scale=1, colour=(225, 225, 228, 255)):
    """A caption printed on a panel: light text on nothing, centred in its place."""
    c = Canvas(width, height)
    text = "".join(ch for ch in text.upper() if ch in GLYPHS)
    c.centred_text(height / 2.0, text, colour, scale)
    return c.png()


# The captions lie over their panels as pictures of their own: drawn in whole
# pixels, clear or opaque, so that they show the same after any conversion.
def fx_note_glyph(width, height, colour=(225, 225, 228, 255)):
    """A note's sign in a narrow place: its stem, and its head at the foot."""
    c = Canvas(width, height)
    c.rect(width - 2, 1, width, height - 3, colour)
    c.rect(0, height - 4, width - 1, height - 1, colour)
    c.rect(1, height - 5, width - 2, height, colour)
    return c.png()


def fx_fraction_glyph(width, height, colour=(225, 225, 228, 255)):
    """A fraction's sign: a slant between a dot above and a dot below."""
    c = Canvas(width, height)
    steps = max(width, height) - 4
    for k in range(steps):
        x = 1 + (width - 4) * k // max(1, steps - 1)
        y = height - 3 - (height - 4) * k // max(1, steps - 1)
        c.rect(x, y, x + 2, y + 2, colour)
    c.rect(1, 1, 4, 4, colour)
    c.rect(width - 4, height - 4, width - 1, height - 1, colour)
    return c.png()


def fx_lever(width, height, up):
    """A bat-handle toggle seen from the front: its nut, and the lever up or down."""
    c = Canvas(width, height)
    cx, cy = width / 2.0 - 0.5, height / 2.0 - 0.5
    c.disc(cx, cy, width / 2.0 - 1, (70, 72, 76, 255))
    c.disc(cx, cy, width / 2.0 - 3, (150, 152, 156, 255))
    tip = 4.0 if up else height - 5.0
    c.line(cx, cy, cx, tip, (215, 217, 220, 255), 4.0)
    c.disc(cx, tip, 3.2, (240, 241, 243, 255))
    return c.png()


def fx_separation_caption(width, height, colour=(235, 235, 238, 255)):
    """The rotary speaker's Separation caption and scale at full brightness on
    a shade that covers the dimmed ones of the face: the word on top, ticks on
    an arc round the control, 0 and 40MS at its ends."""
    c = Canvas(width, height, (0, 0, 0, 150))
    c.centred_text(5, "SEPARATION", colour)
    cx, cy, r = width / 2.0, height / 2.0 + 6, min(width, height) / 2.0 - 10
    for k in range(9):
        a = math.radians(225 - k * 270 / 8.0)
        size = 3 if k in (0, 8) else 2
        x, y = int(cx + r * math.cos(a)), int(cy - r * math.sin(a))
        c.rect(x - 1, y - 1, x - 1 + size, y - 1 + size, colour)
    c.text(int(cx - r - 8), height - 9, "0", colour)
    c.text(int(cx + r - 14), height - 9, "40MS", colour)
    return c.png()


def fx_later_family_sets():
    """The own pictures of the rotary speaker, de-esser, multiband compressors, dynamic EQ,
    distortion, transient designer and the beat and bucket-brigade delays."""
    out = []
    rs = ":/FXImages/RotarySpeaker/"
    face = FX_FAMILY_FACES["RotarySpeaker"]
    # Stretched over the dimmed caption of the background, 94 x 84.
    out += [(rs + "SpereationActive.png", fx_separation_caption(94, 84)),
            (rs + "SwitchOff.png", fx_toggle(30, 50, 0)), (rs + "SwitchOn.png", fx_toggle(30, 50, 1)),
            (rs + "Switch50.png", fx_switch(46, 30, "50", False)), (rs + "Switch60.png", fx_switch(46, 30, "60", True)),
            # The microphone selector's and mains hum's lever, at the top,
            # middle or bottom: the face names each position beside it.
            (rs + "TriSwitchOne.png", fx_lever3(35, 62, 0)),
            (rs + "TriSwitchTwo.png", fx_lever3(35, 62, 1)),
            (rs + "TriSwitchThree.png", fx_lever3(35, 62, 2)),
            (rs + "LED_Off.png", fx_led(15, 15, (250, 60, 40, 255), False)),
            (rs + "LED_On.png", fx_led(15, 15, (250, 60, 40, 255), True))]
    out += fx_pot_set(rs, ("RS_Rotary.png", "RS_Rotary_ON.png", "RS_Rotary_Pointer.png"), (56, 56), face)

    de = ":/FXImages/DeEsser/"
    out += [(de + "Button_Off.png", fx_switch(51, 37, "", False)), (de + "Button_On.png", fx_switch(51, 37, "", True)),
            (de + "Listen_Off.png", fx_switch(51, 37, "LISTEN", False)),
            (de + "Listen_On.png", fx_switch(51, 37, "LISTEN", True, colour=(240, 200, 40, 255))),
            (de + "LED_OFF.png", fx_meter(12, 90, False)), (de + "LED_ON.png", fx_meter(12, 90, True))]
    out += fx_pointer_file(de + "Pointer.png", (50, 50))
    for colour, rgb in (("Red", (150, 40, 36, 255)), ("Green", (40, 120, 60, 255)), ("Black", (30, 30, 32, 255))):
        out += [(de + colour + "_Rotary_Off.png", fx_pot_base(50, 50, rgb, False)),
                (de + colour + "_Rotary_On.png", fx_pot_base(50, 50, rgb, True))]

    mbc = ":/FXIMBCompDynEQ/MultiBandCompressor/"
    out += [(mbc + "AttackRelPanelFade.png", fx_shade(180, 90)), (mbc + "BandPanelFade.png", fx_shade(180, 200))]
    # The attack box is the plain ground of the band's attack and release
    # fields, which the screen names itself.
    for band in ("HF", "HM", "LF", "LM", "MF"):
        out.append((mbc + band + "AttackBox.png", fx_label(90, 40, "")))
    out += [(mbc + "LargeGraphBackground.png", fx_value(500, 160, "normal")),
            # The screen writes the slope, knee and bypass labels in grey
            # (80, 80, 80): their keys are light.
            (mbc + "MultiBCompGreyButton.png", fx_switch(60, 30, "", False, face=FX_LIGHT_KEY)),
            (mbc + "MultiBCompGreenButton.png", fx_switch(60, 30, "", True, face=FX_LIGHT_GREEN_KEY)),
            (mbc + "MultiBCompRedButton.png",
             fx_switch(60, 30, "", True, colour=(220, 50, 40, 255), face=FX_LIGHT_RED_KEY)),
            # The listen and band-in pictures are drawn in 30 x 17 (the band-in
            # key's image insets leave it that much): made that size, their
            # words stay whole.
            (mbc + "MultiBCompPFLButtonOff.png", fx_switch(30, 17, "PFL", False)),
            (mbc + "MultiBCompPFLButtonOn.png", fx_switch(30, 17, "PFL", True, colour=(240, 200, 40, 255))),
            (mbc + "MultiBCompInButtonOff.png", fx_switch(30, 17, "IN", False)),
            (mbc + "MultiBCompInButtonOn.png", fx_switch(30, 17, "IN", True)),
            (mbc + "LinkButtonOff.png", fx_switch(60, 30, "LINK", False)),
            (mbc + "LinkButtonOn.png", fx_switch(60, 30, "LINK", True)),
            (mbc + "RelativeButtonOff.png", fx_switch(60, 30, "REL", False)),
            (mbc + "RelativeButtonOn.png", fx_switch(60, 30, "REL", True))]
    for name, size in (("FrequencyTFTControl", (80, 40)), ("SmallTFTControl", (60, 30)),
                       ("ThresholdTFTControl", (60, 60)), ("TrimTFTControl", (70, 36))):
        out += [(mbc + name + ".png", fx_value(size[0], size[1], "normal")),
                (mbc + name + "Active.png", fx_value(size[0], size[1], "active"))]
    out += [(mbc + "AttackRelTFTControl.png", fx_value(70, 36, "normal")),
            (mbc + "AttackRelTFTControlActive.png", fx_value(70, 36, "active")),
            (mbc + "AttackRelTFTControlDisabled.png", fx_value(70, 36, "disabled"))]

    deq = ":/FXIMBCompDynEQ/DynamicEQ/"
    face = FX_FAMILY_FACES["DynamicEQ"]
    out += [(deq + "Fade.png", fx_shade(200, 120)), (deq + "Pot/Marks.png", fx_pointer(60, 60, grating=True)),
            (deq + "LargeGraphBackground.png", fx_value(500, 160, "normal")),
            (deq + "DynEQGreyButton.png", fx_switch(60, 30, "", False)),
            (deq + "DynEQGreenButton.png", fx_switch(60, 30, "", True)),
            (deq + "DynEQRedButton.png", fx_switch(60, 30, "", True, colour=(220, 50, 40, 255))),
            # The band-in and release keys carry the screen's own labels, grey
            # (130, 130, 130) on the dark keys, but black on a band-in key that
            # is off: that key is light.
            (deq + "DynEQInButtonOff.png", fx_switch(50, 30, "", False, face=FX_LIGHT_KEY)),
            (deq + "DynEQInButtonOn.png", fx_switch(50, 30, "", True)),
            (deq + "ReleaseButtonUp.png", fx_switch(60, 30, "", False)),
            (deq + "ReleaseButtonDown.png", fx_switch(60, 30, "", True)),
            (deq + "Above.png", fx_switch(60, 30, "ABOVE", True)), (deq + "Below.png", fx_switch(60, 30, "BELOW", True)),
            (deq + "Pot/Base_Off.png", fx_pot_base(56, 56, face, False)),
            (deq + "Pot/Base_On.png", fx_pot_base(56, 56, face, True))]
    out += fx_pointer_file(deq + "Pot/AffinePointer.png", (56, 56))
    for sub, size in (("", (80, 40)), ("Small/", (60, 30)), ("Square/", (60, 60))):
        out += [(deq + sub + "TFTControl.png", fx_value(size[0], size[1], "normal")),
                (deq + sub + "TFTControlActive.png", fx_value(size[0], size[1], "active"))]

    dist = ":/FXIDistTrans/Distortion/"
    out += [(dist + "Button_Off.png", fx_switch(51, 37, "", False)), (dist + "Button_On.png", fx_switch(51, 37, "", True)),
            (dist + "Red_Rotary_Off.png", fx_pot_base(56, 56, (150, 40, 36, 255), False)),
            (dist + "Red_Rotary_On.png", fx_pot_base(56, 56, (150, 40, 36, 255), True))]
    out += fx_pointer_file(dist + "Pointer.png", (56, 56))

    tr = ":/FXIDistTrans/TransientDesigner/"
    face = FX_FAMILY_FACES["Transient"]
    out += [(tr + "ShadowAlpha.png", fx_shade(200, 120)),
            (tr + "Switch_Green_Up.png", fx_switch(40, 30, "", False)),
            (tr + "Switch_Green_Down.png", fx_switch(40, 30, "", True)),
            (tr + "Switch_Yellow_Up.png", fx_switch(40, 30, "", False, colour=(240, 200, 40, 255))),
            (tr + "Switch_Yellow_Down.png", fx_switch(40, 30, "", True, colour=(240, 200, 40, 255))),
            (tr + "Toggle_Switch_Down.png", fx_toggle(24, 44, 1)), (tr + "Toggle_Switch_Up.png", fx_toggle(24, 44, 0)),
            (tr + "Led_Red_Off.png", fx_led(14, 14, (230, 40, 30, 255), False)),
            (tr + "Led_Red_On.png", fx_led(14, 14, (230, 40, 30, 255), True)),
            (tr + "Led_Green_Off.png", fx_led(14, 14, (60, 220, 80, 255), False)),
            (tr + "Led_Green_On.png", fx_led(14, 14, (60, 220, 80, 255), True)),
            (tr + "Led_Yellow_On.png", fx_led(14, 14, (240, 210, 40, 255), True)),
            (tr + "Led_Orange_On.png", fx_led(14, 14, (250, 140, 30, 255), True))]
    out += fx_pot_set(tr, ("Large_Rotary_Off.png", "Large_Rotary_On.png", "Large_Rotary_Pointer.png"), (64, 64), face)
    out += fx_pot_set(tr, ("Small_Rotary_Off.png", "Small_Rotary_On.png", "Small_Rotary_Pointer.png"), (40, 40), face)

    # The note's denominator: T a triplet, a dot a dotted note.
    notes = ("16T", "16", "8T", "16.", "8", "4T", "8.", "4", "2T", "4.", "2", "1T", "2.", "1", "1.")
    normal = ("A-1-16t", "B-1-16", "C-1-8t", "D-1-16dot", "E-1-8", "F-1-4t", "G-1-8dot", "H-1-4", "I-1-2t",
              "J-1-4dot", "K-1-2", "L-1t", "M-1-2dot", "N-1", "O-1dot")
    greyed = normal[:7] + ("HM-1-4", "IM-1-2t", "JM-1-4dot", "KM-1-2", "LM-1t", "MM-1-2dot", "NM-1", "O-1dot")
    for folder, word in ((":/FXIEchoAndDelay/BeatDelay/", "BeatDelay"), (":/FXIEchoAndDelay/BucketBrigade/",
                                                                          "BucketBrigade")):
        face = FX_FAMILY_FACES[word]
        if word == "BeatDelay":
            # Each caption the size of its place on the beat delay's screen.
            out += [(folder + "Label_L.png", fx_caption(6, 9, "L")), (folder + "Label_R.png", fx_caption(9, 9, "R")),
                    (folder + "Label_L_TAP.png", fx_caption(37, 9, "L TAP")),
                    (folder + "Label_R_TAP.png", fx_caption(40, 9, "R TAP")),
                    (folder + "Label_TAP.png", fx_caption(35, 15, "TAP", 2)),
                    (folder + "Label_Fraction.png", fx_fraction_glyph(12, 13)),
                    (folder + "Label_Note.png", fx_note_glyph(5, 14))]
        else:
            # The bucket brigade's places are smaller still, 7 pixels high:
            # a caption made larger is squeezed into them past reading.
            out += [(folder + "Label_L.png", fx_caption(5, 7, "L")), (folder + "Label_R.png", fx_caption(7, 7, "R")),
                    (folder + "Label_L_TAP.png", fx_caption(33, 7, "L TAP")),
                    (folder + "Label_R_TAP.png", fx_caption(34, 7, "R TAP")),
                    (folder + "Label_TAP.png", fx_caption(23, 7, "TAP")),
                    (folder + "Label_ms.png", fx_caption(18, 8, "MS")),
                    (folder + "Label_BPM.png", fx_caption(26, 7, "BPM")),
                    (folder + "Label_Fraction.png", fx_fraction_glyph(9, 12)),
                    (folder + "Label_Note.png", fx_note_glyph(6, 14))]
        out += [(folder + "TapLEDOff.png", fx_led(14, 14, (250, 60, 40, 255), False)),
                (folder + "TapLEDOn.png", fx_led(14, 14, (250, 60, 40, 255), True))]
        # Both delays' note selectors stand 48 x 76 on their screens; the
        # fraction set writes the same values as fractions of a whole note.
        nw, nh = 48, 76
        # Each delay's selectors on its own dark tint.
        tint = (24, 26, 30, 255) if word == "BeatDelay" else (34, 26, 20, 255)
        for sub in ("NoteControl/", "FractionControl/"):
            out.append((folder + sub + "overlay.png", fx_shade(nw, nh)))
            for n in range(15):
                text = notes[n] if sub == "NoteControl/" else "1/" + notes[n]
                out.append((folder + sub + normal[n] + ".png", fx_note(nw, nh, text, False, tint)))
                if greyed[n] != normal[n]:
                    out.append((folder + sub + greyed[n] + ".png", fx_note(nw, nh, text, True, tint)))
    bd = ":/FXIEchoAndDelay/BeatDelay/"
    face = FX_FAMILY_FACES["BeatDelay"]
    out += [(bd + "LinkButtonOff.png", fx_switch(60, 30, "LINK", False)),
            (bd + "LinkButtonOn.png", fx_switch(60, 30, "LINK", True)),
            (bd + "ScatterButtonOff.png", fx_switch(60, 30, "SCATTER", False)),
            (bd + "ScatterButtonOn.png", fx_switch(60, 30, "SCATTER", True)),
            # The 21 x 37 lever centred in its 51 x 47 touch area.
            (bd + "SwitchVerticalDown.png", fx_lever(21, 37, False)), (bd + "SwitchVerticalUp.png", fx_lever(21, 37, True)),
            (bd + "TapScreenOff.png", fx_value(90, 50, "normal")), (bd + "TapScreenOn.png", fx_value(90, 50, "active"))]
    out += fx_pot_set(bd, ("RotaryOff.png", "RotaryOn.png", "RotaryPointer.png"), (50, 50), face)
    bb = ":/FXIEchoAndDelay/BucketBrigade/"
    face = FX_FAMILY_FACES["BucketBrigade"]
    out += [(bb + "SquareButtonOff.png", fx_switch(40, 40, "", False)),
            (bb + "SquareButtonOn.png", fx_switch(40, 40, "", True)),
            (bb + "VerticalSwitch2Up.png", fx_toggle(24, 44, 0)), (bb + "VerticalSwitch2Down.png", fx_toggle(24, 44, 1)),
            (bb + "VerticalSwitch3Up.png", fx_lever3(24, 60, 0)),
            (bb + "VerticalSwitch3Mid.png", fx_lever3(24, 60, 1)),
            (bb + "VerticalSwitch3Down.png", fx_lever3(24, 60, 2)),
            (bb + "Screen.png", fx_value(90, 50, "normal")), (bb + "ScreenOn.png", fx_value(90, 50, "active"))]
    out += fx_pot_set(bb, ("SmallRotaryOff.png", "SmallRotaryOn.png", "SmallRotaryPointer.png"), (40, 40), face)
    out += fx_pot_set(bb, ("LargeRotaryOff.png", "LargeRotaryOn.png", "LargeRotaryPointer.png"), (60, 60), face)
    return out


def fx_pointer_file(path, size):
    return [(path, fx_pointer(size[0], size[1]))]


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: artgen.py <output folder>\n")
        return 2
    root = os.path.abspath(sys.argv[1])
    entries = []
    for resource, name, data in pictures():
        write_if_changed(os.path.join(root, name), data)
        entries.append('    <file alias="%s">%s</file>' % (resource[2:].replace("&", "&amp;"), name))
    qrc = "<RCC>\n  <qresource prefix=\"/\">\n%s\n  </qresource>\n</RCC>\n" % "\n".join(entries)
    write_if_changed(os.path.join(root, "ProjectArt.qrc"), qrc.encode())
    return 0


if __name__ == "__main__":
    sys.exit(main())
