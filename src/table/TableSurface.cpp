/*
 * Carries out the table operations: each updates the card table first, then calls the drawing
 * hooks in a fixed order, beginDrawing, the drawing itself, cardMoved if something really changed,
 * and drawingDone. Card size and back come from the shared CommonVariables, card places from the
 * card table. DrawPlayTable must run before the other operations, because it fills in the size and
 * the rectangles they use.
 */
#include "TableSurface.h"

#include "CardLib.h"
#include "CommonVariables.h"

TableSurface::TableSurface(CardTable& cards, CommonVariables& common)
    : m_cards(cards)
    , m_common(common) {
}

CardRect TableSurface::rectOf(int position) const {
    return {m_cards(position, CardLeft), m_cards(position, CardTop), m_common.CardWidth,
            m_common.CardHeight};
}

void TableSurface::DrawPlayTable(TableDraw sFunction) {
    // Layout, shared card size and rectangles are all updated before beginDrawing, since a surface
    // may compare currentLayout there, as TableCanvas does.
    m_layout = ComputeLayout(clientWidth(), clientHeight(), statusBarHeight(), m_common.CardAspect);
    m_common.CardWidth = m_layout.cardWidth;
    m_common.CardHeight = m_layout.cardHeight;
    applyLayout(m_cards, m_layout);

    beginDrawing();
    if (sFunction == TableDraw::Clear)
        clearTable();
    for (int p = 1; p <= kPositions; ++p) {
        if (m_cards.isOnTable(p))
            drawPosition(p);
    }
    drawingDone(nullptr);
}

void TableSurface::drawPosition(int position) {
    if (m_cards(position, CardFaceDown) == 1)
        drawCard(rectOf(position), m_common.CardBack, kModeBack);
    else
        drawCard(rectOf(position), m_cards(position, CardValue), kModeFace);
}

int32_t TableSurface::cardBack() const {
    return m_common.CardBack;
}

void TableSurface::ShowCard(int Card) {
    // Read before the flag is overwritten: a card already face up is drawn again but not reported
    // as turning.
    const bool turns = m_cards(Card, CardFaceDown) != 0;
    m_cards(Card, CardFaceDown) = 0;
    m_cards(Card, CardUnseen) = 0;
    const CardRect rect = rectOf(Card);
    beginDrawing();
    drawCard(rect, m_cards(Card, CardValue), kModeFace);
    if (turns)
        cardMoved(Card, CardMove::TurnUp);
    drawingDone(&rect);
}

void TableSurface::HideCard(int Card) {
    const bool turns = m_cards(Card, CardFaceDown) == 0;
    // CardUnseen is left alone, so a card shown once still counts as seen after it is turned back.
    m_cards(Card, CardFaceDown) = 1;
    const CardRect rect = rectOf(Card);
    beginDrawing();
    drawCard(rect, m_common.CardBack, kModeBack);
    if (turns)
        cardMoved(Card, CardMove::TurnDown);
    drawingDone(&rect);
}

void TableSurface::RemoveCard(int Card) {
    // Removing a card a second time erases its cell again but starts no movement.
    const bool leaves = m_cards.isOnTable(Card);
    m_cards(Card, CardRemoved) = 1;
    const CardRect rect = rectOf(Card);
    beginDrawing();
    eraseCard(rect);
    if (leaves)
        cardMoved(Card, CardMove::Leave);
    drawingDone(&rect);
}

std::optional<int> TableSurface::LocateCard(float X, float Y) const {
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide.
    return ::LocateCard(m_cards, X, Y);
}

HeadlessTable::HeadlessTable(CardTable& cards, CommonVariables& common, float width, float height,
                             float statusBar)
    : TableSurface(cards, common)
    , m_width(width)
    , m_height(height)
    , m_statusBar(statusBar) {
}

void HeadlessTable::resize(float width, float height) {
    // Only stored here; the layout follows at the next DrawPlayTable.
    m_width = width;
    m_height = height;
}
