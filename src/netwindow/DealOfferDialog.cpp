// The answer to the other player's offer of a new deal.
#include "DealOfferDialog.h"

#include "PlayerNames.h"

DealOfferDialog::DealOfferDialog(const QString& name, const QString& standing, QWidget* parent)
    : PeerQuestionDialog(question(name, standing), tr("&Accept"), tr("&Decline"), parent) {
    setObjectName(QStringLiteral("DealOfferDialog"));
}

QString DealOfferDialog::question(const QString& name, const QString& standing) {
    //: %1 is the other player's name.
    const QString offer = tr("%1 offers a new deal").arg(isolatedName(name));
    return standing.isEmpty() ? offer : offer + QLatin1Char('\n') + standing;
}
