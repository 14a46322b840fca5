// The interface's one out-of-line member: its vtable and type live in the program, and the
// network module uses them from there.
#include "NetworkMenu.h"

NetworkMenu::~NetworkMenu() = default;
