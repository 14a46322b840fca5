// Cards in motion on the table, as time goes: a card turning over (its width shrinks to
// nothing about its vertical middle and grows again with the other side showing, as a card
// turned at an even speed looks from above) and a taken card leaving (fading into the table
// as it shrinks a little). Only the timing lives here: how each moving card looks at a
// moment of the window's clock. The canvas draws it.
#pragma once

#include <map>
#include <optional>
#include <vector>

enum class CardMove {
    TurnUp,   // face down to face up
    TurnDown, // face up to face down
    Leave,    // a taken card goes
};

// How a moving card looks: which side, its width and its size as parts of the card's, and
// how much of it covers the table.
struct CardPose {
    bool showsFace = true;
    double widthScale = 1;
    double scale = 1;
    double opacity = 1;
};

class CardMotion {
public:
    // A turn takes as long as in most card games of today; a taken card goes a little slower.
    static constexpr double kTurnSeconds = 0.2;
    static constexpr double kLeaveSeconds = 0.25;
    static double durationOf(CardMove move);

    // Starts the card at `position` moving at `now`, in place of a movement it had.
    void start(int position, CardMove move, double now);
    // Every card at rest at once (a deal, a new layout).
    void stopAll() { m_moving.clear(); }

    // How the card looks at `now`; none when it is not moving then.
    std::optional<CardPose> poseAt(int position, double now) const;
    // The positions with a movement, ended or not.
    std::vector<int> positions() const;
    // Forgets the movements ended by `now`; false when none is left.
    bool dropEnded(double now);
    bool empty() const { return m_moving.empty(); }

private:
    struct Movement {
        CardMove move;
        double start;
    };
    std::map<int, Movement> m_moving;
};
