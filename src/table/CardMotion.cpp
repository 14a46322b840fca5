#include "CardMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double CardMotion::durationOf(CardMove move) {
    return move == CardMove::Leave ? kLeaveSeconds : kTurnSeconds;
}

void CardMotion::start(int position, CardMove move, double now) {
    m_moving.insert_or_assign(position, Movement{move, now});
}

std::optional<CardPose> CardMotion::poseAt(int position, double now) const {
    const auto found = m_moving.find(position);
    if (found == m_moving.end())
        return std::nullopt;
    const Movement& m = found->second;
    const double elapsed = now - m.start;
    const double duration = durationOf(m.move);
    if (!(elapsed < duration))
        return std::nullopt;
    const double t = std::clamp(elapsed / duration, 0.0, 1.0);
    CardPose pose;
    if (m.move == CardMove::Leave) {
        // Eases out of sight: slow at first, so the pair is seen together before it goes.
        pose.opacity = 1.0 - t * t;
        pose.scale = 1.0 - 0.2 * t;
        return pose;
    }
    // Half a turn at an even speed: the width is the cosine of the angle turned.
    pose.widthScale = std::abs(std::cos(std::numbers::pi * t));
    const bool secondHalf = t >= 0.5;
    pose.showsFace = (m.move == CardMove::TurnUp) == secondHalf;
    return pose;
}

std::vector<int> CardMotion::positions() const {
    std::vector<int> result;
    result.reserve(m_moving.size());
    for (const auto& [position, movement] : m_moving)
        result.push_back(position);
    return result;
}

bool CardMotion::dropEnded(double now) {
    std::erase_if(m_moving, [now](const auto& entry) {
        return !(now - entry.second.start < durationOf(entry.second.move));
    });
    return !m_moving.empty();
}
