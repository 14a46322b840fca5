// The host's answer to a guest.
#include "GuestRequestDialog.h"

#include "PlayerNames.h"

GuestRequestDialog::GuestRequestDialog(const QString& name, const QString& address, bool invited,
                                       QWidget* parent)
    : PeerQuestionDialog(question(name, address, invited), tr("&Accept"), tr("&Refuse"), parent) {
    setObjectName(QStringLiteral("GuestRequestDialog"));
}

QString GuestRequestDialog::question(const QString& name, const QString& address, bool invited) {
    if (invited)
        //: %1 is the guest's player name, %2 the address of their computer. They came with a
        //: link this host made.
        return tr("%1 at %2 wants to play, with your invitation").arg(isolatedName(name), address);
    //: %1 is the guest's player name, %2 the address of their computer.
    return tr("%1 at %2 wants to play").arg(isolatedName(name), address);
}
