// The program's icon, compiled into the program.
#pragma once

#include <QIcon>

// The icon in every drawn size (16 to 256 pixels), for window icons and the About box.
// It registers this library's resources on first use, so no Q_INIT_RESOURCE is needed
// by the caller even though the library is static.
QIcon programIcon();
