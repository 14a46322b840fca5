// In a network game, after the other player pressed F2: "NAME offers a new deal", answered
// with Accept (yes) or Decline (no).
#pragma once

#include "PeerQuestionDialog.h"

class DealOfferDialog : public PeerQuestionDialog {
    Q_OBJECT

public:
    // `name` is the other player's name, shown as plain text; `standing` the points of the
    // deal on the table, a sentence of its own.
    explicit DealOfferDialog(const QString& name, const QString& standing = {},
                             QWidget* parent = nullptr);

private:
    static QString question(const QString& name, const QString& standing);
};
