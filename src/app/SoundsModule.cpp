// The sounds module: EffectSounds and Qt Multimedia, loaded by the program at the first sound.
#include "EffectSounds.h"
#include "ModuleEntries.h"

#include <QtGlobal>

#include <type_traits>

extern "C" {

Q_DECL_EXPORT const char* pairlore_module_version() {
    return PAIRLORE_VERSION;
}

Q_DECL_EXPORT SoundPlayer* pairlore_sound_player() {
    return new EffectSounds;
}

} // extern "C"

static_assert(std::is_same_v<decltype(&pairlore_module_version), modules::VersionEntry>);
static_assert(std::is_same_v<decltype(&pairlore_sound_player), modules::SoundsEntry>);
