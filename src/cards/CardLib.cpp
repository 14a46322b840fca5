// The public entry points: validate the request, find or render the picture at the
// device's physical size, and blit it.
#include "CardLib.h"

#include "CardArt.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <list>
#include <unordered_map>

namespace {

// Rendered pictures are kept until this many bytes are held; the least recently used go
// first, so a window resized many times keeps only the sizes it has used lately.
constexpr qsizetype kCacheBudget = 48 * 1024 * 1024;

// Two requests share a picture only when all five fields match. Width and height are the logical
// size, so the ratio is what separates a 64 x 96 card at 1.0 (stored as 1000, a 64 x 96 bitmap)
// from the same card at 1.5 (stored as 1500, a 96 x 144 bitmap).
struct CacheKey {
    int32_t id;
    int32_t mode;
    int32_t width;
    int32_t height;
    int32_t ratio; // device pixel ratio in 1/1000ths

    bool operator==(const CacheKey&) const = default;
};

struct CacheKeyHash {
    size_t operator()(const CacheKey& k) const noexcept {
        size_t h = static_cast<size_t>(k.id) * 31u + static_cast<size_t>(k.mode);
        h = h * 1000003u + static_cast<size_t>(k.width);
        h = h * 1000003u + static_cast<size_t>(k.height);
        h = h * 1000003u + static_cast<size_t>(k.ratio);
        return h;
    }
};

class PictureCache {
public:
    // The pointer leads into a list node, so it holds only until that entry is evicted or the
    // cache is cleared. Null means a miss.
    const QImage* find(const CacheKey& key) {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return nullptr;
        // Splicing relinks the node without copying the picture, and the iterator stored in the
        // index stays valid.
        m_order.splice(m_order.begin(), m_order, it->second);
        return &it->second->second;
    }

    // The key must not be cached yet: emplace would leave an existing index entry pointing at the
    // older node. cardsDraw keeps to this by inserting only after a miss.
    const QImage& insert(const CacheKey& key, QImage image) {
        // Counted before the move below, which takes the pixels out of `image`.
        m_bytes += image.sizeInBytes();
        m_order.emplace_front(key, std::move(image));
        m_index.emplace(key, m_order.begin());
        // Evict from the cold end, but always keep the picture just made.
        while (m_bytes > kCacheBudget && m_order.size() > 1) {
            auto& last = m_order.back();
            m_bytes -= last.second.sizeInBytes();
            // Erased before the node is popped, because the key being looked up lives in that
            // node.
            m_index.erase(last.first);
            m_order.pop_back();
        }
        return m_order.front().second;
    }

    void clear() {
        m_index.clear();
        m_order.clear();
        m_bytes = 0;
    }

private:
    using Entry = std::pair<CacheKey, QImage>;
    std::list<Entry> m_order; // most recently used first
    std::unordered_map<CacheKey, std::list<Entry>::iterator, CacheKeyHash> m_index;
    qsizetype m_bytes = 0;
};

PictureCache& cache() {
    static PictureCache instance;
    return instance;
}

bool isBackId(int32_t id) {
    for (const int32_t back : kBackIds) {
        if (back == id)
            return true;
    }
    return false;
}

} // namespace

namespace cardart {

QImage renderCard(int32_t id, int32_t mode, int width, int height, qreal ratio, FaceParts parts) {
    // A width of 71 at ratio 1.25 gives 88.75, hence 89 pixels. The floor of 1 keeps a tiny card
    // from yielding a null image or a division by zero in `px`.
    const int physicalWidth = std::max(1, static_cast<int>(std::lround(width * ratio)));
    const int physicalHeight = std::max(1, static_cast<int>(std::lround(height * ratio)));
    QImage image(physicalWidth, physicalHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Each axis has its own scale, so the canvas fills the bitmap even when the requested
        // proportions differ.
        p.scale(physicalWidth / kCanvasWidth, physicalHeight / kCanvasHeight);
        const double px = kCanvasWidth / physicalWidth;
        if (mode == kModeFace)
            paintFace(p, id / 4, id % 4, px, parts);
        else
            paintBack(p, id, px);
    }
    // Set only after painting; set earlier, the painter would apply the ratio on top of the scale
    // above.
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace cardart

bool cardsInit(int32_t& width, int32_t& height) {
    width = 64;
    height = 96;
    return true;
}

bool cardsDraw(QPainter& dc, int32_t x, int32_t y, int32_t width, int32_t height, int32_t cardId,
               int32_t mode) {
    if (width <= 0 || height <= 0)
        return false;
    // Ids 66 and 67 fall in the gap between the backs and are refused, as is a face id asked for
    // in back mode.
    const bool known = (mode == kModeFace && cardId >= 0 && cardId < 52) ||
                       (mode == kModeBack && isBackId(cardId));
    if (!known)
        return false;

    const QPaintDevice* device = dc.device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    const CacheKey key{cardId, mode, width, height,
                       static_cast<int32_t>(std::lround(ratio * 1000))};
    const QImage* picture = cache().find(key);
    if (!picture)
        picture = &cache().insert(key, cardart::renderCard(cardId, mode, width, height, ratio));

    dc.drawImage(QRectF(x, y, width, height), *picture);
    return true;
}

// Drawing may go on afterwards; the next cardsDraw simply renders its picture again.
bool cardsTerm() {
    cache().clear();
    return true;
}
