#include "ProgramIcon.h"

// Q_INIT_RESOURCE declares the resource's init function where it is used, so it must
// stand outside every namespace (an unnamed one included).
static void initAboutResources() {
    Q_INIT_RESOURCE(about);
}

QIcon programIcon() {
    // Built once: every window shares the same icon. Adding a size decodes its picture, so
    // the program carries only the sizes a title bar or task switcher asks for; the large
    // ones live in the installed icon theme. It is never destroyed, because pixmaps must not
    // be released after the application object is gone.
    static const QIcon* const icon = [] {
        initAboutResources();
        auto* sizes = new QIcon;
        for (const int size : {16, 24, 32, 48, 64})
            sizes->addFile(QStringLiteral(":/icons/pairlore-%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return *icon;
}
