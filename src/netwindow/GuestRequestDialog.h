// On the host: "NAME at ADDRESS wants to play", answered with Accept (yes) or Refuse (no); a
// guest who came with the host's invitation is said to.
#pragma once

#include "PeerQuestionDialog.h"

class GuestRequestDialog : public PeerQuestionDialog {
    Q_OBJECT

public:
    // `name` is the guest's player name from its hello, `address` where it connects from
    // (see shownAddress()); both are shown as plain text.
    GuestRequestDialog(const QString& name, const QString& address, bool invited = false,
                       QWidget* parent = nullptr);

private:
    static QString question(const QString& name, const QString& address, bool invited);
};
