// The parts of the program loaded when first needed: the sound player at the first sound and
// the network game when the player first hosts or joins. Their modules are looked for beside
// the program (the build tree, a copy with its modules) and then in the folder they are
// installed in.
#pragma once

#include "CommandLine.h"
#include "NetworkMenu.h"

#include <QStringList>
#include <QtGlobal>

#include <memory>

class SoundPlayer;

// The folders looked in, in order.
QStringList moduleFolders();
// Loads module `name` (name.so) from the first of `folders` that holds it, checks that it is of
// this program's version and returns its function `entry`; null, with the reason in `why`,
// when there is none. A loaded module stays loaded.
QFunctionPointer moduleEntry(const QStringList& folders, const char* name, const char* entry,
                             QString& why);

// The program's sounds: silent until the first sound, which loads the sounds module.
std::shared_ptr<SoundPlayer> programSounds(const QStringList& folders = moduleFolders());
// The program's network game, made by the network module, loaded when it is first asked for.
NetworkMenuMaker programNetwork(const QStringList& folders = moduleFolders());
// Reads --join's target through the network module, loading it.
JoinTargetReader programJoinTargets(const QStringList& folders = moduleFolders());
