// The corner index reads at a glance: it keeps to its own strip in the top-left corner (and
// the turned copy in the bottom-right), clear of the card's border, and nothing else on the
// face (pips, aces, court frames and figures) comes within the strip's margin. Measured on
// the rendered pixels of the two parts of each face drawn apart.
#include "CardArt.h"
#include "CardLib.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

struct Zone {
    QRectF topLeft;
    QRectF bottomRight;

    bool touches(int x, int y) const {
        // A pixel's square [x, x+1) x [y, y+1) shares some area with the zone.
        const QRectF pixel(x, y, 1.0, 1.0);
        return topLeft.intersected(pixel).isValid() || bottomRight.intersected(pixel).isValid();
    }
};

// The strip in physical pixels of a `width` x `height` picture, grown by `grow` canvas units.
Zone zoneOf(const QRectF& strip, double grow, int width, int height) {
    const double sx = width / cardart::kCanvasWidth;
    const double sy = height / cardart::kCanvasHeight;
    const QRectF r = strip.adjusted(-grow, -grow, grow, grow);
    const QRectF tl(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy);
    const QRectF br((cardart::kCanvasWidth - r.right()) * sx,
                    (cardart::kCanvasHeight - r.bottom()) * sy, r.width() * sx, r.height() * sy);
    return {tl, br};
}

QString where(int x, int y) {
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

} // namespace

class TestCardIndex : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { cardsTerm(); }

    void nothingComesWithinTheIndexMargin_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(30, 45), QSize(43, 64), QSize(64, 96), QSize(117, 176),
                                 QSize(237, 356), QSize(400, 600)}) {
            for (int id = 0; id < 52; ++id)
                QTest::addRow("face %d at %dx%d", id, size.width(), size.height()) << id << size;
        }
    }
    void nothingComesWithinTheIndexMargin() {
        QFETCH(int, id);
        QFETCH(QSize, size);
        const double px = cardart::kCanvasWidth / size.width();
        const cardart::IndexStrip strip = cardart::indexStrip(px);
        // A margin a player sees: at least one and a half pixels.
        QVERIFY2(strip.margin / px >= 1.5, qPrintable(QString::number(strip.margin / px)));

        const QImage indices = cardart::renderCard(id, kModeFace, size.width(), size.height(), 1.0,
                                                   cardart::FaceParts::Indices);
        const QImage body = cardart::renderCard(id, kModeFace, size.width(), size.height(), 1.0,
                                                cardart::FaceParts::Body);
        QCOMPARE(indices.size(), size);

        const Zone own = zoneOf(strip.rect, 0.0, size.width(), size.height());
        const Zone kept = zoneOf(strip.rect, strip.margin, size.width(), size.height());
        // The card's border, and one pixel of white inside it, stay free of the index.
        const double border = std::ceil(cardart::borderWidth(px) / px) + 1.0;
        int indexInk = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (qAlpha(indices.pixel(x, y)) > 0) {
                    ++indexInk;
                    QVERIFY2(own.touches(x, y),
                             qPrintable("index outside its strip at " + where(x, y)));
                    QVERIFY2(x >= border && y >= border && x < size.width() - border &&
                                 y < size.height() - border,
                             qPrintable("index on the border at " + where(x, y)));
                }
                if (qAlpha(body.pixel(x, y)) > 0)
                    QVERIFY2(!kept.touches(x, y),
                             qPrintable("face within the index margin at " + where(x, y)));
            }
        }
        QVERIFY(indexInk > 0);
    }

    void indexIsLargeEnoughToReadAtTableSize_data() {
        QTest::addColumn<int>("rank");
        for (int rank = 0; rank < 13; ++rank)
            QTest::addRow("rank %d", rank) << rank;
    }
    void indexIsLargeEnoughToReadAtTableSize() {
        // At the design size the index (rank over suit) stands at least 16 pixels tall, and
        // the whole face shows the two corner indices, not one.
        QFETCH(int, rank);
        const QImage indices = cardart::renderCard(rank * 4 + kSuitHearts, kModeFace, 43, 64, 1.0,
                                                   cardart::FaceParts::Indices);
        int top = 64;
        int bottom = -1;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 43; ++x) {
                if (qAlpha(indices.pixel(x, y)) > 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        QVERIFY2(bottom - top + 1 >= 16, qPrintable(QString::number(bottom - top + 1)));
        int lowerInk = 0;
        for (int y = 32; y < 64; ++y)
            for (int x = 0; x < 43; ++x)
                lowerInk += qAlpha(indices.pixel(x, y)) > 128 ? 1 : 0;
        QVERIFY(lowerInk > 0);
    }

    void partsMakeTheWholeFace() {
        // The measured parts are the face as drawn: indices and body over a white card give
        // the card's picture inside the border.
        for (const int id : {0, 19, 39, 43, 51}) {
            const QImage whole = cardart::renderCard(id, kModeFace, 117, 176, 1.0);
            QImage layered(whole.size(), QImage::Format_ARGB32_Premultiplied);
            layered.fill(Qt::white);
            {
                QPainter p(&layered);
                p.drawImage(
                    0, 0,
                    cardart::renderCard(id, kModeFace, 117, 176, 1.0, cardart::FaceParts::Body));
                p.drawImage(
                    0, 0,
                    cardart::renderCard(id, kModeFace, 117, 176, 1.0, cardart::FaceParts::Indices));
            }
            int differing = 0;
            for (int y = 6; y < 170; ++y) {
                for (int x = 6; x < 111; ++x) {
                    const QRgb a = whole.pixel(x, y);
                    const QRgb b = layered.pixel(x, y);
                    differing += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                             std::abs(qBlue(a) - qBlue(b)) >
                                         6
                                     ? 1
                                     : 0;
                }
            }
            QVERIFY2(differing == 0,
                     qPrintable(QStringLiteral("face %1: %2 pixels").arg(id).arg(differing)));
        }
    }
};

QTEST_MAIN(TestCardIndex)
#include "test_card_index.moc"
