// The other seat of a game played across two machines, as the turn engine sees it. No face
// lies on this machine before its card is turned: the engine asks for the face of each card
// this side turns, and takes the other player's cards, whose faces are known by then, one by
// one in the order they were turned.
#pragma once

#include <optional>

struct OptionValues;

class RemoteSeat {
public:
    virtual ~RemoteSeat() = default;

    // The player (1 or 2) who plays on the other machine.
    virtual int remotePlayer() const = 0;
    // The seats as this game has them: each player's kind and skill (the remote player counts
    // as a person here, since no computer of ours plays for it) and the delays that govern.
    virtual const OptionValues& rules() const = 0;
    // This side turns the card at position; false when the move cannot be made now.
    virtual bool turn(int position) = 0;
    // The face (0..51) at position once it is open on this machine.
    virtual std::optional<int> face(int position) const = 0;
    // The next card the other player turned whose face is open here, in order; none yet.
    virtual std::optional<int> nextRemoteCard() = 0;
    // The game between the machines has ended: no face comes any more.
    virtual bool over() const = 0;
    // The deal's last pair has been shown here and the result is up: what comes next (a new
    // deal between two computers, one the other side offered meanwhile) may start now.
    virtual void gameShown() = 0;
};
