// The Records window: the records of play as a sortable table of pairings, most recent
// first, the pairing at the table marked, and a button that clears the records after asking.
// Not modal, like the help: the game goes on beside it.
#pragma once

#include "RecordBook.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class RecordStore;
class RecordsModel;

class RecordsWindow : public QWidget {
    Q_OBJECT

public:
    // `currentPlayers` gives the two players at the table now.
    RecordsWindow(RecordStore& store, std::function<std::array<PlayerIdentity, 2>()> currentPlayers,
                  QWidget* parent = nullptr);

    // Shows the records as they are now, keeping the focused cell on its pairing.
    void refresh();

    QTableView* table() const { return m_table; }
    RecordsModel* model() const { return m_model; }
    QSortFilterProxyModel* sortedModel() const { return m_sorted; }
    QPushButton* clearButton() const { return m_clear; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void clearRecords();
    void sortBy(int column);
    void showCurrentPairing(const std::array<PlayerIdentity, 2>& players, bool recordable);
    void showStorage();
    // Column widths for the contents, a column with a long name no wider than nameWidth().
    void fitColumns();
    int nameWidth() const;

    RecordStore& m_store;
    std::function<std::array<PlayerIdentity, 2>()> m_currentPlayers;
    RecordsModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_current = nullptr;
    QLabel* m_storage = nullptr;
    QComboBox* m_sortBy = nullptr;
    QPushButton* m_clear = nullptr;
    bool m_fitted = false;
};
