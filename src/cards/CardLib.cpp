// Temporary plain renderer until the finished artwork lands.
#include "CardLib.h"

#include <QPainter>

bool cardsInit(int32_t& width, int32_t& height)
{
    width = 64;
    height = 96;
    return true;
}

bool cardsDraw(QPainter& dc, int32_t x, int32_t y, int32_t width, int32_t height, int32_t cardId,
               int32_t mode, int32_t)
{
    if (width <= 0 || height <= 0)
        return false;
    dc.fillRect(QRect(x, y, width, height), mode == kModeBack ? QColor(30, 60, 160) : Qt::white);
    dc.setPen(Qt::black);
    dc.drawRect(QRect(x, y, width - 1, height - 1));
    if (mode == kModeFace)
        dc.drawText(QRect(x, y, width, height), Qt::AlignCenter, QString::number(cardId / 4));
    return true;
}

bool cardsTerm()
{
    return true;
}
