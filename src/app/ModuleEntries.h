// Where the program and its modules meet: each module exports the version it was built as and
// one maker, both found by name once the module is loaded. The program loads only a module of
// its own version.
#pragma once

#include <QtGlobal>

#include <functional>

class GameSession;
class NetworkMenu;
class QString;
class QWidget;
class SoundPlayer;

namespace modules {

using VersionEntry = const char* (*)();
inline constexpr char kVersionEntry[] = "pairlore_module_version";

// The table's sounds through Qt Multimedia.
inline constexpr char kSoundsModule[] = "pairlore-sounds";
using SoundsEntry = SoundPlayer* (*)();
inline constexpr char kSoundsEntry[] = "pairlore_sound_player";

// The network game (QtNetwork, the seat, the dialogs), parented to `window`.
inline constexpr char kNetworkModule[] = "pairlore-network";
using Say = std::function<void(const QString&)>;
using NetworkEntry = NetworkMenu* (*)(QWidget* window, GameSession* session, const Say* say);
inline constexpr char kNetworkEntry[] = "pairlore_network_menu";
// Reads a --join target as the join dialog does: a host and port, or an invitation link given
// back in the one spelling the program writes; false when it is neither.
using JoinTargetEntry = bool (*)(const QString* text, quint16 defaultPort, QString* host,
                                 quint16* port, QString* invitation);
inline constexpr char kJoinTargetEntry[] = "pairlore_read_join_target";

} // namespace modules
