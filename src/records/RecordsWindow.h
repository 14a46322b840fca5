// The Records window: the records of play as a sortable table, most recent first, the
// pairing at the table marked; under it, for the chosen row, the rest of its record, a chart
// of its latest games and the list of them (deals left unfinished among them); and a button
// that clears the records after asking. It opens at the size of what it shows, as far as the
// screen allows: on a small screen the records scroll and the sorting list and the buttons
// stay in view below them. Not modal, like the help: the game goes on beside it.
#pragma once

#include "RecordBook.h"
#include "RecordsModel.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSortFilterProxyModel;
class QTableView;
class QTreeWidget;
class RecordStore;
class RecordsChart;

class RecordsWindow : public QWidget {
    Q_OBJECT

public:
    // `currentPlayers` gives the two players at the table now.
    RecordsWindow(RecordStore& store, std::function<std::array<PlayerIdentity, 2>()> currentPlayers,
                  QWidget* parent = nullptr);

    // `alone` says whether the first of the current players plays alone at the table now;
    // without it, two play.
    void setAloneAtTable(std::function<bool()> alone) { m_aloneAtTable = std::move(alone); }

    // Shows the records as they are now, keeping the focused cell on its pairing.
    void refresh();

    QTableView* table() const { return m_table; }
    RecordsModel* model() const { return m_model; }
    QSortFilterProxyModel* sortedModel() const { return m_sorted; }
    QPushButton* clearButton() const { return m_clear; }
    QComboBox* sortList() const { return m_sortBy; }
    QScrollArea* scrollArea() const { return m_scroll; }
    RecordsChart* chart() const { return m_chart; }
    QTreeWidget* historyList() const { return m_history; }
    // The chosen row's record in words: its players, then each line of its details.
    QLabel* selectedTitle() const { return m_selectedTitle; }
    QStringList detailTexts() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void clearRecords();
    void sortBy(int column);
    void showCurrentPairing(const std::array<PlayerIdentity, 2>& players, bool recordable);
    void showCurrentAlone(const PlayerIdentity& player, bool recordable);
    void showStorage();
    // The record of the table's current row under the table.
    void showSelected();
    void showDetails(const std::array<QString, 2>& names,
                     const std::vector<RecordsModel::DetailLine>& lines);
    void showHistory(const PairingRecord* pairing, const SoloRecord* solo);
    // Column widths for the contents, a column with a long name no wider than nameWidth().
    void fitColumns();
    // The window at the size of its contents, within the screen.
    void fitToScreen();
    int nameWidth() const;
    QString shortName(const PlayerIdentity& who) const;

    RecordStore& m_store;
    std::function<std::array<PlayerIdentity, 2>()> m_currentPlayers;
    std::function<bool()> m_aloneAtTable;
    RecordsModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_current = nullptr;
    QLabel* m_selectedTitle = nullptr;
    QWidget* m_details = nullptr;
    QGridLayout* m_detailsGrid = nullptr;
    RecordsChart* m_chart = nullptr;
    QLabel* m_chartSummary = nullptr;
    QTreeWidget* m_history = nullptr;
    QLabel* m_storage = nullptr;
    QComboBox* m_sortBy = nullptr;
    QPushButton* m_clear = nullptr;
    bool m_fitted = false;
};
