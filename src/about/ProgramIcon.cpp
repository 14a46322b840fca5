#include "ProgramIcon.h"

// Q_INIT_RESOURCE declares the resource's init function where it is used, so it must
// stand outside every namespace (an unnamed one included).
static void initAboutResources() {
    Q_INIT_RESOURCE(about);
}

QIcon programIcon() {
    // Built once: every window shares the same icon, and its pictures are decoded only
    // when a size is first asked for. It is never destroyed, because pixmaps must not be
    // released after the application object is gone.
    static const QIcon* const icon = [] {
        initAboutResources();
        auto* sizes = new QIcon;
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            sizes->addFile(QStringLiteral(":/icons/pairlore-%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return *icon;
}
