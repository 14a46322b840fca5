// Writes contact sheets of every face and back, at table size and a few larger sizes, so
// the artwork can be looked at as a player would see it. Usage: card_sheet [output prefix]
#include "CardLib.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

const QColor kFelt(0, 110, 60);

QImage sheet(int cardWidth, int cardHeight, const std::vector<std::pair<int, int>>& cards,
             int columns, qreal ratio) {
    const int gap = std::max(4, cardWidth / 10);
    const int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
    const QSize logical(columns * (cardWidth + gap) + gap, rows * (cardHeight + gap) + gap);
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kFelt);
    QPainter p(&image);
    for (size_t i = 0; i < cards.size(); ++i) {
        const int c = static_cast<int>(i) % columns;
        const int r = static_cast<int>(i) / columns;
        cardsDraw(p, gap + c * (cardWidth + gap), gap + r * (cardHeight + gap), cardWidth,
                  cardHeight, cards[i].first, cards[i].second);
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString prefix =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/cards_");
    std::vector<std::pair<int, int>> faces;
    for (int id = 0; id < 52; ++id)
        faces.emplace_back(id, kModeFace);
    std::vector<std::pair<int, int>> backs;
    for (const int32_t id : kBackIds)
        backs.emplace_back(id, kModeBack);
    std::vector<std::pair<int, int>> all = faces;
    all.insert(all.end(), backs.begin(), backs.end());

    std::vector<std::pair<int, int>> courts;
    for (int id = 40; id < 52; ++id)
        courts.emplace_back(id, kModeFace);

    bool ok = true;
    // The sheets kept under docs/: every face at the design table size, shown as is and
    // enlarged three times pixel for pixel, and the twelve courts large.
    const QImage designFaces = sheet(43, 64, faces, 13, 1.0);
    ok &= designFaces.save(prefix + QStringLiteral("faces_43x64.png"));
    ok &= designFaces.scaled(designFaces.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
              .save(prefix + QStringLiteral("faces_43x64_3x.png"));
    ok &= sheet(400, 600, courts, 4, 1.0).save(prefix + QStringLiteral("courts_400x600.png"));
    ok &= sheet(43, 64, all, 13, 1.0).save(prefix + QStringLiteral("table.png"));
    ok &= sheet(43, 64, all, 13, 2.0).save(prefix + QStringLiteral("table_dpr2.png"));
    ok &= sheet(200, 300, {{0, 0}, {17, 0}, {38, 0}, {40, 0}, {45, 0}, {51, 0}}, 6, 1.0)
              .save(prefix + QStringLiteral("faces_200.png"));
    ok &= sheet(200, 300, backs, 7, 1.0).save(prefix + QStringLiteral("backs_200.png"));
    ok &= sheet(400, 600, {{3, 0}, {0, 0}, {38, 0}, {65, 1}, {54, 1}, {64, 1}}, 3, 1.0)
              .save(prefix + QStringLiteral("big_400.png"));
    ok &= sheet(117, 176, all, 13, 1.0).save(prefix + QStringLiteral("hd.png"));
    std::printf("%s\n", ok ? "written" : "failed");
    return ok ? 0 : 1;
}
