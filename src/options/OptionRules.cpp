/*
 * Derives control states from the kind alone, and steps delays within limits: "10" plus 1, at most
 * 10, stays "10".
 */
#include "OptionRules.h"

#include <algorithm>

KindEnabling enablingFor(PlayerKind kind) {
    const bool person = kind == PlayerKind::Person;
    return KindEnabling{person, !person, person, !person};
}

QString steppedDelay(const QString& current, int delta, int maxValue) {
    const int value = std::clamp(delaySeconds(current) + delta, 0, maxValue);
    return QString::number(value);
}
