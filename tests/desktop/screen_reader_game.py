#!/usr/bin/env python3
"""Plays Pairlore from the keyboard as a blind player would, by ear: every decision is taken
from what the screen reader said (the speech log, one utterance a line), never from the
screen. Player One (a person, this script) plays the computer, Chip, with a perfect memory,
until it has heard a card turned, a miss, a pair with the frame moving on and a computer's
turn, reading the status bar on the way; then it deals again, chooses a card back and steps a
delay in the options dialog. With --computers it only listens to two computers playing a whole
game.

What was said is checked as it comes, and the whole log at the end:
  - each announcement exactly once and in order: a deal, then turns of two cards, each
    closed by a verdict that names the right player and score, and the result;
  - no utterance names a card that is face down at that moment;
  - after a pair taken from under the frame, both the frame's new place and the pair;
  - the status bar read as the scores and the turn;
  - the chosen card back read as selected, and a back chosen with Space said to be selected;
  - the match delay read as a spin button with its value, and the new value after a step.
"""

import argparse
import re
import subprocess
import sys
import time

RANKS = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
         "Jack", "Queen", "King"]
FACE = r"(?:%s) of (?:Clubs|Diamonds|Hearts|Spades)" % "|".join(RANKS)
FACE_RE = re.compile(FACE)
PLACE_RE = re.compile(r"^(row \d, place \d+), (face down|taken|%s)$" % FACE)
TURN_RE = re.compile(r"^(.+) turns the (%s)$" % FACE)
MISS_RE = re.compile(r"^No match\. (.+)'s Turn$")
PAIR_RE = re.compile(r"^Pair of (\w+) taken\. (.+) : (\d+)(?:\. (.+) plays again)?$")
DEAL_RE = re.compile(r"^New deal\. (.+)'s Turn$")
NOTE = "notification "

PERSON = "Player One"
COMPUTER = "Chip"

# Every place in reading order: rows 1, 2, 5 and 6 hold eight places, rows 3 and 4 ten.
PLACES = ["row %d, place %d" % (row, place)
          for row, count in zip(range(1, 7), (8, 8, 10, 10, 8, 8))
          for place in range(1, count + 1)]


def rank_of(face):
    return face.split(" of ")[0]


def plural(rank):
    return rank + ("es" if rank.endswith("x") else "s")


class Failure(Exception):
    pass


class Ear:
    """The speech log, read from where the last look stopped."""

    def __init__(self, path, timeout):
        self.path = path
        self.timeout = timeout
        self.heard = []  # every utterance so far, without Orca's closing full stop
        self.read = 0    # how many of them the player has taken in
        self.start = 0   # where what this run checks begins

    def _poll(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            lines = [line.rstrip("\n") for line in log]
        self.heard = [line[:-1] if line.endswith(".") else line for line in lines]

    def next(self, what):
        """The next utterance; fails after the deadline."""
        deadline = time.monotonic() + self.timeout
        while True:
            self._poll()
            if self.read < len(self.heard):
                self.read += 1
                return self.heard[self.read - 1]
            if time.monotonic() > deadline:
                raise Failure("nothing more was said while waiting for %s" % what)
            time.sleep(0.05)

    def until(self, what, accept):
        """Takes in utterances until one that `accept` returns a value for; returns the value
        and the utterances passed on the way."""
        passed = []
        while True:
            line = self.next(what)
            found = accept(line)
            if found is not None:
                return found, passed
            passed.append(line)

    def quiet_for(self, seconds):
        """Waits until nothing new has been said for `seconds`."""
        deadline = time.monotonic() + self.timeout
        last = -1
        since = time.monotonic()
        while time.monotonic() < deadline:
            self._poll()
            if len(self.heard) != last:
                last = len(self.heard)
                since = time.monotonic()
            elif time.monotonic() - since >= seconds:
                return
            time.sleep(0.05)
        raise Failure("the screen reader never fell silent")


def note(line):
    return line[len(NOTE):] if line.startswith(NOTE) else None


class Player:
    def __init__(self, ear):
        self.ear = ear
        self.faces = {}      # place -> face, for every card seen and still thought there
        self.taken = set()   # places known to be empty
        self.frame = None    # the place the frame is on, as last heard
        self.scores = {PERSON: 0, COMPUTER: 0}
        self.heard_miss = self.heard_pair = self.heard_computer = False

    def keys(self, *keys):
        # To the active window: the table, or the options dialog while it is open.
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *keys],
                       check=True)

    def place_heard(self, line):
        match = PLACE_RE.match(line)
        return (match.group(1), match.group(2)) if match else None

    def listen(self, what, accept):
        """Takes in utterances until one that `accept` returns a value for, keeping track of
        the frame's place on the way (it moves when the card under it is taken)."""
        found, passed = self.ear.until(what, accept)
        for line in passed + [found if isinstance(found, str) else ""]:
            heard = self.place_heard(line)
            if heard:
                self.frame = heard[0]
        return found, passed

    def focus(self, key):
        """Presses an arrow key and returns the place and state that were read out."""
        self.keys(key)
        (place, state), _ = self.listen("the frame's place after " + key, self.place_heard)
        self.frame = place
        return place, state

    def walk_to(self, target):
        """Moves the frame to `target` by Left and Right; False when the place turns out to be
        empty (the frame passes over it)."""
        if self.frame is None:
            self.focus("Right")
        goal = PLACES.index(target)
        while self.frame != target:
            before = PLACES.index(self.frame)
            forward = goal > before
            after = PLACES.index(self.focus("Right" if forward else "Left")[0])
            passed = (after > goal or after <= before) if forward else \
                (after < goal or after >= before)
            if after != goal and passed:
                self.taken.add(target)
                self.faces.pop(target, None)
                return False
        return True

    def turn(self):
        """Turns the framed card; returns the face that was announced."""
        self.keys("space")
        line, passed = self.listen("the card turned", note)
        match = TURN_RE.match(line)
        if not match or match.group(1) != PERSON:
            raise Failure("turning a card was announced as %r" % line)
        self.faces[self.frame] = match.group(2)
        return match.group(2)

    def unknown_places(self):
        return [p for p in PLACES if p not in self.faces and p not in self.taken]

    def nearest(self, places):
        here = PLACES.index(self.frame) if self.frame else 0
        return min(places, key=lambda p: abs(PLACES.index(p) - here))

    def mate_of(self, place):
        rank = rank_of(self.faces[place])
        for other, face in self.faces.items():
            if other != place and rank_of(face) == rank:
                return other
        return None

    def first_card(self):
        """Walks to and turns the first card of a turn: one of a known pair if there is one."""
        for place in list(self.faces):
            if place in self.faces and self.mate_of(place):
                if self.walk_to(place):
                    return place
        while True:
            place = self.nearest(self.unknown_places())
            if self.walk_to(place):
                return place

    def second_card(self, first):
        mate = self.mate_of(first)
        if mate and self.walk_to(mate):
            return mate
        while True:
            place = self.nearest([p for p in self.unknown_places() if p != first])
            if self.walk_to(place):
                return place

    def person_turn(self, read_status_bar=False):
        first = self.first_card()
        self.turn()
        if read_status_bar:
            # Orca's "read status bar" is its modifier with keypad Enter, pressed twice.
            # Should the program ever see the Enter, it lands on the face-up card and does
            # nothing.
            self.status_bar()
        second = self.second_card(first)
        self.turn()
        verdict, passed = self.listen("the verdict on two cards", note)
        rank_first = rank_of(self.faces[first])
        rank_second = rank_of(self.faces[second])
        if rank_first == rank_second:
            match = PAIR_RE.match(verdict)
            self.scores[PERSON] += 2
            if not match or match.group(1) != plural(rank_first) or \
                    match.group(2) != PERSON or int(match.group(3)) != self.scores[PERSON] or \
                    match.group(4) != PERSON:
                raise Failure("a pair of %s was announced as %r" % (rank_first, verdict))
            for place in (first, second):
                self.faces.pop(place)
                self.taken.add(place)
            # The frame was on a card now gone: it moves on, and that is said too.
            moved = [self.place_heard(line) for line in passed if self.place_heard(line)]
            if not moved:
                # Its place may come after the pair.
                (place, state), _ = self.listen("the frame's new place", self.place_heard)
                moved = [(place, state)]
            self.frame = moved[-1][0]
            if moved[-1][1] == "taken":
                raise Failure("the frame was left on a taken place")
            self.heard_pair = True
            return PERSON
        match = MISS_RE.match(verdict)
        if not match or match.group(1) != COMPUTER:
            raise Failure("a miss was announced as %r" % verdict)
        self.heard_miss = True
        return COMPUTER

    def computer_turns(self):
        """Listens to the computer until the turn comes back."""
        while True:
            cards = []
            for _ in range(2):
                line, _ = self.listen("the computer's card", note)
                match = TURN_RE.match(line)
                if not match or match.group(1) != COMPUTER:
                    raise Failure("the computer's card was announced as %r" % line)
                cards.append(match.group(2))
            verdict, _ = self.listen("the verdict on the computer's cards", note)
            self.heard_computer = True
            if rank_of(cards[0]) == rank_of(cards[1]):
                self.scores[COMPUTER] += 2
                match = PAIR_RE.match(verdict)
                if not match or match.group(1) != plural(rank_of(cards[0])) or \
                        match.group(2) != COMPUTER or \
                        int(match.group(3)) != self.scores[COMPUTER]:
                    raise Failure("the computer's pair was announced as %r" % verdict)
                for face in cards:
                    for place in [p for p, f in self.faces.items() if f == face]:
                        self.faces.pop(place)
                        self.taken.add(place)
                continue
            match = MISS_RE.match(verdict)
            if not match or match.group(1) != PERSON:
                raise Failure("the computer's miss was announced as %r" % verdict)
            return

    def status_bar(self):
        # Two presses make the command only if Orca takes them for a double press; each single
        # one reads the window's title instead. Heard twice, the title means: once more.
        for _ in range(3):
            self.keys("Insert+KP_Enter", "Insert+KP_Enter")
            self.listen("the title", lambda line: line if line == "Pairlore" else None)
            line, _ = self.listen("the status bar",
                                  lambda l: l if l in ("statusbar", "Pairlore") else None)
            if line == "statusbar":
                break
        else:
            raise Failure("Orca never took the keys for its read-status-bar command")
        panels = [self.ear.next("panel %d" % n) for n in (1, 2, 3)]
        expected = ["%s : %d" % (PERSON, self.scores[PERSON]), "%s's Turn" % PERSON,
                    "%s : %d" % (COMPUTER, self.scores[COMPUTER])]
        if panels != expected:
            raise Failure("the status bar was read as %r, expected %r" % (panels, expected))

    def deal(self):
        self.keys("F2")
        line, _ = self.listen("the new deal", note)
        if line != "New deal. %s's Turn" % PERSON:
            raise Failure("a new deal was announced as %r" % line)
        self.faces.clear()
        self.taken.clear()
        self.scores = {PERSON: 0, COMPUTER: 0}

    def options_dialog(self):
        """F4, the card backs, then the match delay; Esc leaves the options as they were."""
        self.keys("F4")
        self.ear.until("the options dialog", lambda l: l if "Options dialog" in l else None)
        self.card_backs()
        self.delay_spin_button()
        self.keys("Escape")
        self.ear.until("the table again", lambda l: l if PLACE_RE.match(l) or
                       l.startswith("Card table") else None)

    def card_backs(self):
        """From the dialog's first control to the Deck tab's backs, where the frame starts on
        the chosen one (Island): each back is read by its name, the chosen one followed by
        "selected"; Space on another says "selected", and from then on that one is read as
        selected and Island no more. Ends on the tab bar."""
        self.keys("Tab", "Right", "Tab")
        self.ear.until("the card backs",
                       lambda l: l if l.startswith("Arrow keys move over the backs") else None)
        for key, expected in (("Right", ["Handfull of Cards"]),
                              ("Left", ["Island", "selected"]),
                              ("Right", ["Handfull of Cards"]),
                              ("space", ["selected"]),
                              ("Left", ["Island"]),
                              ("Right", ["Handfull of Cards", "selected"])):
            # What is still said late belongs to the key before.
            self.ear.quiet_for(0.5)
            if self.ear.read != len(self.ear.heard):
                raise Failure("the backs said more than %r: %r" %
                              (expected, self.ear.heard[self.ear.read:]))
            self.keys(key)
            heard = [self.ear.next("the backs after " + key) for _ in expected]
            if heard != expected:
                raise Failure("%s on the backs was read as %r, expected %r" %
                              (key, heard, expected))
        self.keys("shift+Tab")

    def delay_spin_button(self):
        """From the tab bar on the Deck tab to the Delay Times tab's match delay: a spin
        button read with its value, and the value once more after a step up."""
        self.keys("Right", "Tab", "Tab")
        line, _ = self.ear.until("the match delay",
                                 lambda l: l if "spin button" in l else None)
        if line != "Match delay in seconds 1 spin button":
            raise Failure("the match delay was read as %r" % line)
        self.keys("Up")
        line = self.ear.next("the new match delay")
        if line != "2":
            raise Failure("a step of the match delay was read as %r" % line)


def check_face_down_never_named(heard):
    """Replays the log: a face may be named only by its own turning, or while it is up."""
    up = set()
    for line in heard:
        sentence = note(line)
        if sentence is not None:
            turn = TURN_RE.match(sentence)
            if turn:
                up.add(turn.group(2))
            elif MISS_RE.match(sentence) or PAIR_RE.match(sentence) or \
                    DEAL_RE.match(sentence):
                up.clear()
            elif FACE_RE.search(sentence):
                raise Failure("an announcement names a card: %r" % line)
            continue
        for face in FACE_RE.findall(line):
            if face not in up:
                raise Failure("%r names %s, which is face down" % (line, face))


RESULT_RE = re.compile(r"^(?:Congratulations, (.+) Wins!|A Tie!) (.+) : (\d+), (.+) : (\d+)$")


def check_announcements(heard, first=PERSON, second=COMPUTER, dealt=False):
    """Every announcement once, in order: a deal (unless the game was dealt before anyone
    listened), then turns of two cards each closed by a verdict that follows from them, and
    after the last pair the result. Returns how many results were heard."""
    sentences = [note(line) for line in heard if note(line) is not None]
    if not dealt:
        if not sentences or not DEAL_RE.match(sentences[0]):
            raise Failure("the first announcement is not a deal: %r" % sentences[:1])
        sentences = sentences[1:]
    player = first
    scores = {first: 0, second: 0}
    results = 0
    k = 0
    while k < len(sentences):
        deal = DEAL_RE.match(sentences[k])
        if deal:
            if deal.group(1) != first:
                raise Failure("a deal gives the first turn to %s" % deal.group(1))
            player = first
            scores = {first: 0, second: 0}
            k += 1
            continue
        result = RESULT_RE.match(sentences[k])
        if result:
            best = max(scores.values())
            winners = [name for name, score in scores.items() if score == best]
            said = (result.group(2), int(result.group(3)), result.group(4), int(result.group(5)))
            if said != (first, scores[first], second, scores[second]) or \
                    scores[first] + scores[second] != 52 or \
                    (result.group(1) or None) != (winners[0] if len(winners) == 1 else None):
                raise Failure("the result %r after scores %r" % (sentences[k], scores))
            results += 1
            k += 1
            continue
        turn = sentences[k:k + 3]
        if len(turn) < 3:
            raise Failure("an unfinished turn at the end: %r" % turn)
        card1, card2 = TURN_RE.match(turn[0]), TURN_RE.match(turn[1])
        if not card1 or not card2 or card1.group(1) != player or card2.group(1) != player:
            raise Failure("not two cards of %s: %r" % (player, turn))
        if card1.group(2) == card2.group(2):
            raise Failure("the same card announced twice: %r" % turn)
        if rank_of(card1.group(2)) == rank_of(card2.group(2)):
            scores[player] += 2
            pair = PAIR_RE.match(turn[2])
            again = None if scores[first] + scores[second] == 52 else player
            if not pair or pair.group(2) != player or int(pair.group(3)) != scores[player] or \
                    pair.group(1) != plural(rank_of(card1.group(2))) or pair.group(4) != again:
                raise Failure("a pair announced as %r" % turn[2])
        else:
            miss = MISS_RE.match(turn[2])
            player = second if player == first else first
            if not miss or miss.group(1) != player:
                raise Failure("a miss announced as %r" % turn[2])
        k += 3
    return results


def watch_computers(ear):
    """Two computers play a whole game with no delays, and the next deal follows on its
    own: listens until that deal, then checks everything said since the start."""
    first, second = "Chip", "Meg"
    ear.until("the result", lambda l: l if note(l) and RESULT_RE.match(note(l)) else None)
    ear.until("the next deal", lambda l: l if note(l) and DEAL_RE.match(note(l)) else None)
    heard = ear.heard[ear.start:ear.read]
    check_face_down_never_named(heard)
    if check_announcements(heard, first, second, dealt=True) != 1:
        raise Failure("not exactly one result")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--timeout", type=float, default=40)
    parser.add_argument("--computers", action="store_true",
                        help="only listen to two computers playing")
    parser.add_argument("--from-line", type=int, default=0,
                        help="what was said before this line of the log is not checked")
    args = parser.parse_args()

    ear = Ear(args.log, args.timeout)
    ear.read = ear.start = args.from_line
    try:
        if args.computers:
            watch_computers(ear)
            return 0
        player = Player(ear)
        ear.quiet_for(1.0)
        ear.read = ear.start = max(len(ear.heard), args.from_line)
        player.deal()
        status_read = False
        for _ in range(30):
            done = player.heard_miss and player.heard_pair and player.heard_computer
            if done and status_read:
                break
            if player.person_turn(read_status_bar=done) == COMPUTER:
                player.computer_turns()
            status_read = status_read or done
        if not (player.heard_miss and player.heard_pair and player.heard_computer and
                status_read):
            raise Failure("30 turns without a miss, a pair and a computer's turn")
        player.deal()
        player.options_dialog()
        ear.quiet_for(1.0)
        ear._poll()
        heard = ear.heard[ear.start:]
        check_face_down_never_named(heard)
        check_announcements(heard)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
