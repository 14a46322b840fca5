// The network module: the network game and everything it links (QtNetwork, the seat, the
// dialogs), loaded by the program the first time the player hosts or joins. The game's own
// classes (the session, the options, the engine) and the translations are the program's.
#include "JoinText.h"
#include "ModuleEntries.h"
#include "NetworkPlay.h"

#include <type_traits>

extern "C" {

Q_DECL_EXPORT const char* pairlore_module_version() {
    return PAIRLORE_VERSION;
}

Q_DECL_EXPORT NetworkMenu* pairlore_network_menu(QWidget* window, GameSession* session,
                                                 const modules::Say* say) {
    return new NetworkPlay(window, *session, *say);
}

Q_DECL_EXPORT bool pairlore_read_join_target(const QString* text, quint16 defaultPort,
                                             QString* host, quint16* port, QString* invitation) {
    const std::optional<JoinTarget> target = readJoinText(*text, defaultPort);
    if (!target)
        return false;
    *host = target->host;
    *port = target->port;
    *invitation = target->invitation;
    return true;
}

} // extern "C"

static_assert(std::is_same_v<decltype(&pairlore_module_version), modules::VersionEntry>);
static_assert(std::is_same_v<decltype(&pairlore_network_menu), modules::NetworkEntry>);
static_assert(std::is_same_v<decltype(&pairlore_read_join_target), modules::JoinTargetEntry>);
