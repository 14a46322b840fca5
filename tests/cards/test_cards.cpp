// The card renderer's contract: sizes, which ids draw, where they draw, and that the
// pictures are distinct, coloured by suit, cached faithfully and rendered at device pixels.
#include "CardLib.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <set>

namespace {

// A colour no card uses, so any change to it is the renderer's doing.
const QRgb kSentinel = qRgb(1, 254, 3);

struct Canvas {
    QImage image;
    bool drawn = false;
};

// Draws one card at (x, y) on a sentinel-filled image of `size` logical pixels.
Canvas drawOn(QSize size, int id, int mode, QRect rect, qreal ratio = 1.0) {
    Canvas c;
    c.image = QImage(size * ratio, QImage::Format_RGB32);
    c.image.setDevicePixelRatio(ratio);
    c.image.fill(kSentinel);
    QPainter p(&c.image);
    c.drawn = cardsDraw(p, rect.x(), rect.y(), rect.width(), rect.height(), id, mode);
    return c;
}

// The card alone, at its own size, as physical pixels.
QImage picture(int id, int mode, int width, int height, qreal ratio = 1.0) {
    return drawOn(QSize(width, height), id, mode, QRect(0, 0, width, height), ratio).image;
}

bool isRed(QRgb c) {
    return qRed(c) > 170 && qGreen(c) < 80 && qBlue(c) < 80;
}

// How much of a pixel is covered by ink on white, judged alike for red and black ink.
double inkCover(QRgb c) {
    return (255 - std::min({qRed(c), qGreen(c), qBlue(c)})) / 232.0;
}

int countIf(const QImage& image, QRect area, auto predicate) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += predicate(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// A sharpness measure: the summed squared difference between neighbouring pixels. A
// blurred edge spreads the same step over more pixels and so scores less.
double edgeEnergy(const QImage& image) {
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 1; x < image.width(); ++x) {
            const double d = qGray(image.pixel(x, y)) - qGray(image.pixel(x - 1, y));
            sum += d * d;
        }
    }
    return sum;
}

} // namespace

class TestCards : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { cardsTerm(); }

    void nativeSizeIsSixtyFourByNinetySix() {
        int32_t width = 0;
        int32_t height = 0;
        QVERIFY(cardsInit(width, height));
        QCOMPARE(width, 64);
        QCOMPARE(height, 96);
    }

    void drawsOnlyInsideItsRectangle_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("mode");
        for (int id = 0; id < 52; ++id)
            QTest::addRow("face %d", id) << id << kModeFace;
        for (const int32_t id : kBackIds)
            QTest::addRow("back %d", id) << int(id) << kModeBack;
    }
    void drawsOnlyInsideItsRectangle() {
        QFETCH(int, id);
        QFETCH(int, mode);
        const QRect rect(7, 5, 43, 64);
        const Canvas c = drawOn(QSize(60, 80), id, mode, rect);
        QVERIFY(c.drawn);
        const auto changed = [](QRgb px) {
            return px != kSentinel;
        };
        const QRect all = c.image.rect();
        QCOMPARE(countIf(c.image, all, changed), countIf(c.image, rect, changed));
        // Most of the rectangle is covered (only the rounded corners may show through),
        // and every edge of it is reached.
        QVERIFY(countIf(c.image, rect, changed) > rect.width() * rect.height() * 9 / 10);
        QVERIFY(countIf(c.image, QRect(rect.left(), 30, 1, 10), changed) > 0);
        QVERIFY(countIf(c.image, QRect(rect.right(), 30, 1, 10), changed) > 0);
        QVERIFY(countIf(c.image, QRect(20, rect.top(), 10, 1), changed) > 0);
        QVERIFY(countIf(c.image, QRect(20, rect.bottom(), 10, 1), changed) > 0);
    }

    void unknownIdsAndEmptyRectanglesDrawNothing_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRect>("rect");
        const QRect ok(2, 2, 43, 64);
        QTest::newRow("face id 52") << 52 << kModeFace << ok;
        QTest::newRow("back id 52") << 52 << kModeBack << ok;
        QTest::newRow("back id 66") << 66 << kModeBack << ok;
        QTest::newRow("back id 67") << 67 << kModeBack << ok;
        QTest::newRow("back id 69") << 69 << kModeBack << ok;
        QTest::newRow("face id -1") << -1 << kModeFace << ok;
        QTest::newRow("back id -1") << -1 << kModeBack << ok;
        QTest::newRow("zero width") << 0 << kModeFace << QRect(2, 2, 0, 64);
        QTest::newRow("zero height") << 64 << kModeBack << QRect(2, 2, 43, 0);
        QTest::newRow("negative size") << 5 << kModeFace << QRect(40, 60, -20, -30);
    }
    void unknownIdsAndEmptyRectanglesDrawNothing() {
        QFETCH(int, id);
        QFETCH(int, mode);
        QFETCH(QRect, rect);
        const Canvas c = drawOn(QSize(50, 70), id, mode, rect);
        QVERIFY(!c.drawn);
        QCOMPARE(countIf(c.image, c.image.rect(), [](QRgb px) { return px != kSentinel; }), 0);
    }

    void backsArePairwiseDifferent() {
        std::set<QByteArray> seen;
        for (const int32_t id : kBackIds) {
            const QImage image = picture(id, kModeBack, 43, 64);
            QVERIFY2(seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                            image.sizeInBytes()))
                         .second,
                     backNameOf(id));
        }
    }

    void facesArePairwiseDifferent() {
        std::set<QByteArray> seen;
        for (int id = 0; id < 52; ++id) {
            const QImage image = picture(id, kModeFace, 43, 64);
            QVERIFY2(seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                            image.sizeInBytes()))
                         .second,
                     qPrintable(QString::number(id)));
        }
    }

    void suitsOfOneRankShareTheRankIndex_data() {
        QTest::addColumn<int>("rank");
        for (int rank = 0; rank < 13; ++rank)
            QTest::addRow("rank %d", rank) << rank;
    }
    void suitsOfOneRankShareTheRankIndex() {
        // The rank glyph at top left has the same shape in every suit: compare how much ink
        // each pixel holds, whatever its colour.
        QFETCH(int, rank);
        const QRect index(0, 0, 15, 19); // the rank glyph at this size, above its suit sign
        const auto cover = [&](int id) {
            const QImage image = picture(id, kModeFace, 86, 128);
            QList<double> ink;
            for (int y = index.top(); y <= index.bottom(); ++y)
                for (int x = index.left(); x <= index.right(); ++x)
                    ink << inkCover(image.pixel(x, y));
            return ink;
        };
        const auto largestDifference = [](const QList<double>& a, const QList<double>& b) {
            double most = 0.0;
            for (qsizetype i = 0; i < a.size(); ++i)
                most = std::max(most, std::abs(a[i] - b[i]));
            return most;
        };
        const QList<double> clubs = cover(rank * 4 + kSuitClubs);
        for (const int suit : {kSuitDiamonds, kSuitHearts, kSuitSpades})
            QVERIFY(largestDifference(cover(rank * 4 + suit), clubs) < 0.15);
        // Another rank's glyph is a different shape.
        QVERIFY(largestDifference(cover((rank + 1) % 13 * 4), clubs) > 0.8);
    }

    void redSuitsAreRedAndBlackSuitsAreNot_data() {
        QTest::addColumn<int>("id");
        for (int id = 0; id < 52; ++id)
            QTest::addRow("face %d", id) << id;
    }
    void redSuitsAreRedAndBlackSuitsAreNot() {
        QFETCH(int, id);
        const int suit = id % 4;
        for (const QSize size : {QSize(43, 64), QSize(200, 300)}) {
            const QImage image = picture(id, kModeFace, size.width(), size.height());
            const int red = countIf(image, image.rect(), isRed);
            if (suit == kSuitDiamonds || suit == kSuitHearts)
                QVERIFY2(red > 0, qPrintable(QStringLiteral("no red at %1").arg(size.width())));
            else
                QVERIFY2(red == 0, qPrintable(QStringLiteral("red at %1").arg(size.width())));
        }
    }

    void cachedDrawMatchesFirstDraw_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("mode");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("face") << 17 << kModeFace << 1.0;
        QTest::newRow("court at 2x") << 47 << kModeFace << 2.0;
        QTest::newRow("tweed back") << 55 << kModeBack << 1.0;
        QTest::newRow("island back at 1.5x") << 64 << kModeBack << 1.5;
    }
    void cachedDrawMatchesFirstDraw() {
        QFETCH(int, id);
        QFETCH(int, mode);
        QFETCH(qreal, ratio);
        cardsTerm();
        const QImage first = picture(id, mode, 117, 176, ratio);
        const QImage cached = picture(id, mode, 117, 176, ratio);
        QCOMPARE(cached, first);
        // And a fresh render after the cache is released is the same picture again.
        cardsTerm();
        QCOMPARE(picture(id, mode, 117, 176, ratio), first);
    }

    void cacheKeepsSizesAndRatiosApart() {
        cardsTerm();
        const QImage large = picture(40, kModeFace, 86, 128);
        const QImage doubled = picture(40, kModeFace, 43, 64, 2.0);
        cardsTerm();
        // With the small picture cached, the same card at another size or pixel ratio is
        // still its own picture, not the small one stretched.
        picture(40, kModeFace, 43, 64);
        QCOMPARE(picture(40, kModeFace, 86, 128), large);
        QCOMPARE(picture(40, kModeFace, 43, 64, 2.0), doubled);
    }

    void highDensityDrawIsRenderedAtDevicePixels_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("mode");
        QTest::newRow("ten of hearts") << 38 << kModeFace;
        QTest::newRow("king of spades") << 51 << kModeFace;
        QTest::newRow("castle") << 63 << kModeBack;
    }
    void highDensityDrawIsRenderedAtDevicePixels() {
        // At ratio 2 a 43 x 64 card is drawn from the vectors at 86 x 128 physical pixels:
        // exactly the picture of an 86 x 128 card at ratio 1, and far crisper than the
        // table-size picture enlarged.
        QFETCH(int, id);
        QFETCH(int, mode);
        QImage doubled = picture(id, mode, 43, 64, 2.0);
        doubled.setDevicePixelRatio(1.0);
        QCOMPARE(doubled, picture(id, mode, 86, 128, 1.0));
        const QImage enlarged =
            picture(id, mode, 43, 64, 1.0)
                .scaled(86, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(
            edgeEnergy(doubled) > 1.2 * edgeEnergy(enlarged),
            qPrintable(
                QStringLiteral("%1 vs %2").arg(edgeEnergy(doubled)).arg(edgeEnergy(enlarged))));
    }

    void backNamesCoverExactlyTheBackIds() {
        std::set<QString> names;
        for (int id = -1; id < 80; ++id) {
            const bool isBack = std::find(kBackIds.begin(), kBackIds.end(), id) != kBackIds.end();
            QCOMPARE(backNameOf(id) != nullptr, isBack);
            if (isBack)
                names.insert(QString::fromLatin1(backNameOf(id)));
        }
        QCOMPARE(names.size(), kBackIds.size());
        QCOMPARE(QString::fromLatin1(backNameOf(kDefaultBackId)), QStringLiteral("Island"));
    }
};

QTEST_MAIN(TestCards)
#include "test_cards.moc"
