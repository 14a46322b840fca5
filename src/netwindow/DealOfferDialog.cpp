// The answer to the other player's offer of a new deal.
#include "DealOfferDialog.h"

DealOfferDialog::DealOfferDialog(const QString& name, QWidget* parent)
    : PeerQuestionDialog(question(name), tr("&Accept"), tr("&Decline"), parent) {
    setObjectName(QStringLiteral("DealOfferDialog"));
}

QString DealOfferDialog::question(const QString& name) {
    //: %1 is the other player's name.
    return tr("%1 offers a new deal").arg(name);
}
