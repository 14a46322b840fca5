// The computer opponent's two ways of choosing its cards. Both read the card table only;
// the memory is the table's "seen" flags, shared by both players and never forgetting.
#pragma once

#include <array>
#include <cstdint>

class CardTable;
class Random;

using Picks = std::array<int16_t, 2>;

// Skill s in 0..10 plays from memory with probability s/10: the draw r in [0, 1) picks the
// random strategy when 10 r >= s.
bool playsFromMemory(double r, int skill);

// Memory: the known pair whose lower position is highest; otherwise two unseen cards (or,
// with one unseen card left, that card and a seen one). When `firstUp` names a card that is
// already face up, it is the first pick and only the second is chosen: its seen partner,
// else an unseen card, else any other card on the table.
void ComputerPlayStrategyWin(const CardTable& cards, Random& random, Picks& ComputerPick,
                             int firstUp = 0);

// Random: two different cards on the table, every ordered choice equally likely. With
// `firstUp` set, only the second card is drawn.
void ComputerPlayStrategyLoose(const CardTable& cards, Random& random, Picks& ComputerPick,
                               int firstUp = 0);
