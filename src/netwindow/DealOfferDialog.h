// In a network game, after the other player pressed F2: "NAME offers a new deal", answered
// with Accept (yes) or Decline (no).
#pragma once

#include "PeerQuestionDialog.h"

class DealOfferDialog : public PeerQuestionDialog {
    Q_OBJECT

public:
    // `name` is the other player's name, shown as plain text.
    explicit DealOfferDialog(const QString& name, QWidget* parent = nullptr);

private:
    static QString question(const QString& name);
};
