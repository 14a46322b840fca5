#include "Seats.h"

Seats seatsAtOneTable(const OptionValues& options, const std::array<QString, 3>& names,
                      Seat& person, Seat& computer, Dealer& dealer) {
    Seats seats;
    for (int i = 1; i <= 2; ++i) {
        const PlayerOptions& own = options.player[static_cast<size_t>(i)];
        SeatPlayer& seat = seats[i];
        seat.kind = own.kind;
        seat.player = own.kind == PlayerKind::Computer ? &computer : &person;
        seat.name = names[static_cast<size_t>(i)];
        seat.skill = own.skill;
    }
    // A delay's text is read each time the game needs it, so an edit in the options dialog
    // counts at once.
    for (int slot = FlipTimeOnMatch; slot <= TimeBetweenComputerMatches; ++slot)
        seats.delay[static_cast<size_t>(slot)] = delaySeconds(options.delayText(slot));
    seats.dealer = &dealer;
    return seats;
}
