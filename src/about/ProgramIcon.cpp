#include "ProgramIcon.h"

// Q_INIT_RESOURCE declares the resource's init function where it is used, so it must
// stand outside every namespace (an unnamed one included).
static void initAboutResources() {
    Q_INIT_RESOURCE(about);
}

QIcon programIcon() {
    static const bool registered = [] {
        initAboutResources();
        return true;
    }();
    (void)registered;

    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/pairlore-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
