// Small rules of the options dialog that need no window: which player controls a kind
// enables, and how an up-down arrow moves a delay.
#pragma once

#include "OptionValues.h"

#include <QString>

// The state of one player's controls for a kind: which of the two kind buttons is selected,
// and whether the name box and the skill slider (with its two captions) can be used.
struct KindEnabling {
    bool personSelected = false;
    bool computerSelected = false;
    bool nameEnabled = false;
    bool skillEnabled = false;

    friend bool operator==(const KindEnabling&, const KindEnabling&) = default;
};

// A person types a name and has no skill; a computer has a skill and no typed name.
KindEnabling enablingFor(PlayerKind kind);

// The delay text after one arrow press: the current text's whole number (a non-number counts
// as 0) moved by `delta` and kept within 0..maxValue, written as decimal text.
QString steppedDelay(const QString& current, int delta, int maxValue);
