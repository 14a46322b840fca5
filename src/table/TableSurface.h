// The table's drawing operations as the turn engine sees them: lay out and draw the whole
// table, turn one card up or down, take one off, find the card under a point. The state
// changes and the layout live here; what "drawing" means is left to a subclass, so the
// engine runs the same with a real window (TableCanvas) and without one (tests, benches).
#pragma once

#include "CardMotion.h"
#include "CardTable.h"
#include "Layout.h"

#include <QString>

#include <cstdint>

struct CommonVariables;

// Whether DrawPlayTable clears the table before it draws the cards still on it.
enum class TableDraw { Clear, NoClear };

struct CardRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class TableSurface {
public:
    TableSurface(CardTable& cards, CommonVariables& common);
    virtual ~TableSurface() = default;
    TableSurface(const TableSurface&) = delete;
    TableSurface& operator=(const TableSurface&) = delete;

    // Lays the table out for the current size, clears it for TableDraw::Clear, and draws
    // every position still on the table.
    void DrawPlayTable(TableDraw sFunction);
    void ShowCard(int Card);
    void HideCard(int Card);
    void RemoveCard(int Card);
    std::optional<int> LocateCard(float X, float Y) const;

    CardTable& cards() { return m_cards; }
    const CardTable& cards() const { return m_cards; }
    CardRect rectOf(int position) const;
    // The layout of the latest DrawPlayTable.
    const TableLayout& currentLayout() const { return m_layout; }

protected:
    // Client width and height (the status bar included) and the status bar's height.
    virtual float clientWidth() const = 0;
    virtual float clientHeight() const = 0;
    virtual float statusBarHeight() const = 0;

    // Drawing hooks; a surface without pixels leaves them empty. Every operation opens with
    // beginDrawing and closes with drawingDone.
    virtual void beginDrawing() {}
    virtual void clearTable() {}
    virtual void drawCard(const CardRect&, int32_t /*cardId*/, int32_t /*mode*/) {}
    virtual void eraseCard(const CardRect&) {}
    // Called once a drawing operation is complete, so a window can repaint what changed.
    virtual void drawingDone(const CardRect* /*changed: null means everything*/) {}
    // Called when ShowCard, HideCard or RemoveCard changed a card, before drawingDone, so a
    // window can show the card moving from what it was to what it is now.
    virtual void cardMoved(int /*position*/, CardMove /*move*/) {}
    // The back the table shows now.
    int32_t cardBack() const;

private:
    void drawPosition(int position);

    CardTable& m_cards;
    CommonVariables& m_common;
    TableLayout m_layout;
};

// A surface of a fixed size that draws nothing: for tests and benches of the rules.
class HeadlessTable : public TableSurface {
public:
    HeadlessTable(CardTable& cards, CommonVariables& common, float width = 621, float height = 405,
                  float statusBar = 20);

    void resize(float width, float height);

protected:
    float clientWidth() const override { return m_width; }
    float clientHeight() const override { return m_height; }
    float statusBarHeight() const override { return m_statusBar; }

private:
    float m_width;
    float m_height;
    float m_statusBar;
};
