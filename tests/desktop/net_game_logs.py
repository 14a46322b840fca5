#!/usr/bin/env python3
"""Reads the network logs of the two programs of one network game (host and guest, each line
"SECONDS pairlore.net: MESSAGE" with the seconds since boot, the same clock in both) and checks
that they tell the same game: for every deal both sides finished, the same cards in the same
order, the same scores summing to 52, every place opened and 52 different faces, and both sides'
commitments checked. Prints the delay from a card turned on one side ("turn PLACE") to its face
shown on the other ("card PLACE FACE by SIDE"): count, median and worst, in milliseconds.

Usage: net_game_logs.py HOST_LOG GUEST_LOG [--min-deals N] [--figures-only]
Exits 1 with a reason when the logs disagree or fewer than N deals were finished on both sides.
"""
import argparse
import re
import statistics
import sys

LINE = re.compile(r"^\s*(\d+(?:\.\d+)?) pairlore\.net: (.*)$")


class Deal:
    def __init__(self):
        self.cards = []  # (place, face, by), in the order shown
        self.card_times = []  # (seconds, place, by)
        self.turns = []  # (seconds, place) of this side's own turns
        self.over = None  # (host score, guest score)
        self.checked = False


def read_log(path):
    deals = {}
    current = None
    with open(path, encoding="utf-8", errors="replace") as log:
        for raw in log:
            match = LINE.match(raw)
            if not match:
                continue
            seconds, message = float(match.group(1)), match.group(2).strip()
            words = message.split()
            if len(words) >= 3 and words[0] == "deal" and words[2] == "started":
                current = deals.setdefault(int(words[1]), Deal())
            elif len(words) == 5 and words[0] == "deal" and words[2] == "over":
                deals.setdefault(int(words[1]), Deal()).over = (int(words[3]), int(words[4]))
            elif len(words) == 3 and words[:2] == ["commitments", "checked"]:
                deals.setdefault(int(words[2]), Deal()).checked = True
            elif current is None:
                continue
            elif len(words) == 2 and words[0] == "turn":
                current.turns.append((seconds, int(words[1])))
            elif len(words) == 5 and words[0] == "card" and words[3] == "by":
                place, face, by = int(words[1]), int(words[2]), words[4]
                current.cards.append((place, face, by))
                current.card_times.append((seconds, place, by))
    return deals


def check(host, guest, min_deals):
    problems = []
    finished = sorted(n for n in host if n in guest and host[n].over and guest[n].over)
    if len(finished) < min_deals:
        problems.append(f"{len(finished)} deals finished on both sides, not {min_deals}")
    for n in finished:
        h, g = host[n], guest[n]
        if h.cards != g.cards:
            problems.append(f"deal {n}: the two sides saw different cards")
        if h.over != g.over:
            problems.append(f"deal {n}: scores {h.over} on the host, {g.over} on the guest")
        if sum(h.over) != 52:
            problems.append(f"deal {n}: scores {h.over} do not sum to 52")
        face_of = {}
        for place, face, _ in h.cards:
            if face_of.setdefault(place, face) != face:
                problems.append(f"deal {n}: place {place} showed two faces")
        if len(face_of) != 52 or len(set(face_of.values())) != 52:
            problems.append(f"deal {n}: {len(face_of)} places, "
                            f"{len(set(face_of.values()))} different faces")
        if not (h.checked and g.checked):
            problems.append(f"deal {n}: commitments checked host {h.checked}, guest {g.checked}")
    return finished, problems


def delays(turner, shower, by):
    """Seconds from each turn on the turner's side to its card on the shower's side."""
    found, problems = [], []
    for n, deal in turner.items():
        other = shower.get(n)
        if other is None:
            continue
        shown = [(t, place) for t, place, who in other.card_times if who == by]
        for (t_turn, place), (t_card, shown_place) in zip(deal.turns, shown):
            if place != shown_place:
                problems.append(f"deal {n}: {by} turned {place}, the other side showed {shown_place}")
                break
            found.append(t_card - t_turn)
    return found, problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("host_log")
    parser.add_argument("guest_log")
    parser.add_argument("--min-deals", type=int, default=1)
    parser.add_argument("--figures-only", action="store_true")
    args = parser.parse_args()
    host, guest = read_log(args.host_log), read_log(args.guest_log)

    problems = []
    if not args.figures_only:
        finished, problems = check(host, guest, args.min_deals)
        print(f"deals finished on both sides: {len(finished)}; scores: "
              + ", ".join(f"{host[n].over[0]}-{host[n].over[1]}" for n in finished))
    all_delays = []
    for turner, shower, by in ((host, guest, "host"), (guest, host, "guest")):
        found, wrong = delays(turner, shower, by)
        problems += wrong
        all_delays += found
        if found:
            print(f"turn on the {by} to its card on the other side: {len(found)} cards, "
                  f"median {statistics.median(found) * 1000:.1f} ms, "
                  f"worst {max(found) * 1000:.1f} ms")
    if all_delays:
        print(f"both ways: {len(all_delays)} cards, median "
              f"{statistics.median(all_delays) * 1000:.1f} ms, worst {max(all_delays) * 1000:.1f} ms")
    elif not args.figures_only:
        problems.append("no card turned on one side was shown on the other")
    for problem in problems:
        print("PROBLEM: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
