#!/usr/bin/env python3
"""Plays a game alone on the real table as a person with a perfect memory who goes by sight:
each card it turns is read off the screen (the rank in the card's top left corner, its ink
against the white face, the colour of the suit ignored), remembered, and a known pair is
taken at once. Clicks go in through XTEST (xdotool); nothing is read from the program but
the screen. Prints the turns it took (a turn is two cards).

Usage: play_alone_by_sight.py WxH+X+Y   (the table's place on the screen, above the status
bar). The options' no-match delay must leave time to see the second card (a second or two);
cards must not move (Animate Cards off)."""

import os
import subprocess
import sys
import time

GREEN = b"\x00\x80\x00"
ROW_COUNTS = (8, 8, 10, 10, 8, 8)  # the places of each row; rows of 8 leave the ends free
DEADLINE = time.monotonic() + 300


def parse_region(text):
    size, x, y = text.split("+")
    w, h = size.split("x")
    return int(w), int(h), int(x), int(y)


W, H, X, Y = parse_region(sys.argv[1])
DISPLAY = os.environ["DISPLAY"]


def grab():
    """The table's pixels, 3 bytes each, row by row."""
    return subprocess.run(["import", "-display", DISPLAY, "-window", "root", "-crop",
                           "%dx%d+%d+%d" % (W, H, X, Y), "-depth", "8", "rgb:-"],
                          capture_output=True, check=True, timeout=30).stdout


def pixel(img, x, y):
    i = 3 * (int(y) * W + int(x))
    return img[i:i + 3]


def cells_of(img):
    """Each position's cell (left, top), and the cell's size, from where the cards lie."""
    xs, ys = [], []
    for y in range(H):
        for x in range(W):
            if pixel(img, x, y) != GREEN:
                xs.append(x)
                ys.append(y)
    if not xs:
        sys.exit("no cards on the table")
    left, top = min(xs), min(ys)
    cw, ch = (max(xs) + 1 - left) / 10, (max(ys) + 1 - top) / 6
    cells, position = {}, 1
    for row, count in enumerate(ROW_COUNTS):
        for k in range(count):
            column = k + (1 if count == 8 else 0)
            cells[position] = (left + column * cw, top + row * ch)
            position += 1
    return cells, cw, ch


CELLS, CW, CH = cells_of(grab())


def face_up(img, position):
    left, top = CELLS[position]
    # The face is white just below its top edge, where a back shows its blue sky.
    return sum(pixel(img, left + 0.5 * CW, top + 0.045 * CH)) > 700


def gone(img, position):
    left, top = CELLS[position]
    return pixel(img, left + 0.5 * CW, top + 0.5 * CH) == GREEN


def settle(*positions):
    """Waits until the turn is over on the table: each card gone or face down again."""
    while time.monotonic() < DEADLINE:
        img = grab()
        if all(gone(img, p) or not face_up(img, p) for p in positions):
            return
        time.sleep(0.1)
    sys.exit("the cards of the turn never left or turned back")


def click(position):
    left, top = CELLS[position]
    subprocess.run(["xdotool", "mousemove", str(int(X + left + CW / 2)),
                    str(int(Y + top + CH / 2)), "click", "1"], check=True, timeout=30)


def corner(position):
    """The ink of the rank in the card's corner once its face is up; None when the card is
    gone before its face was seen (the mate of the card before it, taken at once)."""
    left, top = CELLS[position]
    x0, x1 = int(left + 0.03 * CW), int(left + 0.24 * CW)
    y0, y1 = int(top + 0.02 * CH), int(top + 0.18 * CH)
    while time.monotonic() < DEADLINE:
        img = grab()
        if face_up(img, position):
            # Black and a suit's red ink of the same strength share their darkest channel.
            return frozenset((x - x0, y - y0) for y in range(y0, y1) for x in range(x0, x1)
                             if min(pixel(img, x, y)) < 150)
        if gone(img, position):
            return None
        time.sleep(0.05)
    sys.exit("card %d never showed its face" % position)


RANKS = []  # the corner of each rank seen so far


def rank_of(ink):
    """The rank whose corner this is: the nearest seen, when it differs by little."""
    differences = [len(ink ^ seen) for seen in RANKS]
    if differences and min(differences) <= 0.15 * len(ink):
        return differences.index(min(differences))
    RANKS.append(ink)
    if len(RANKS) > 13:
        sys.exit("more than 13 ranks read: the corners are not read right")
    return len(RANKS) - 1


known = {}  # position -> rank, for the cards seen and still on the table
on_table = set(CELLS)
turns = 0


def taken(*positions):
    for p in positions:
        on_table.discard(p)
        known.pop(p, None)


def known_mate(position):
    return next((p for p, r in known.items() if p != position and r == known[position]), None)


while on_table:
    if time.monotonic() > DEADLINE:
        sys.exit("the game took too long")
    pair = next(((p, known_mate(p)) for p in sorted(known) if known_mate(p)), None)
    if pair:
        click(pair[0])
        time.sleep(0.15)
        click(pair[1])
        turns += 1
        taken(*pair)
        settle(*pair)
        continue
    unseen = sorted(on_table - set(known))
    first = unseen[0]
    click(first)
    ink = corner(first)
    if ink is None:
        sys.exit("card %d went before a second card was turned" % first)
    known[first] = rank_of(ink)
    mate = known_mate(first)
    second = mate if mate else unseen[1]
    click(second)
    turns += 1
    if not mate:
        ink = corner(second)
        known[second] = known[first] if ink is None else rank_of(ink)
    if known[second] == known[first]:
        taken(first, second)
    settle(first, second)
print(turns)
