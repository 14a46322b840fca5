// Whether the desktop asks for less motion: KDE's animation speed set to instant
// (AnimationDurationFactor=0 in the [KDE] group of kdeglobals) or GNOME's animations off
// (org.gnome.desktop.interface enable-animations false). Qt 6.4 does not pass either on, so
// they are looked up cheaply: kdeglobals is read as the settings file is (regular files
// only, a bounded read), and gsettings is asked in the background, never waited on.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

// What kdeglobals' lines say: true for less motion, none when they do not say.
std::optional<bool> kdeAsksLessMotion(const QStringList& lines);
// What `gsettings get org.gnome.desktop.interface enable-animations` printed: true for
// less motion, none when it is not an answer.
std::optional<bool> gnomeAsksLessMotion(const QByteArray& output);

// Answers at once from kdeglobals (false when it says nothing), then once more from
// gsettings when that is there and says animations are off. The background lookup belongs
// to `context` and ends with it; it gives up after two seconds.
void askDesktopMotion(QObject* context, std::function<void(bool lessMotion)> answer);
