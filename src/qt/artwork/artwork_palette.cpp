// Reduces a finished picture to 8 bits per pixel with a palette of its own.
//
// A picture with at most 256 colours keeps them all exactly. A larger one
// (anti-aliased text, bevels, wood grain) keeps its most used colours
// exactly, so that flat areas shared between pictures (the slate, the black
// of the display windows) match from one picture to the next, and the rarer
// colours are grouped by median cut into the remaining entries. No
// dithering: the pictures are flat, and a dithered flat area would look
// noisy.

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "qt/artwork/artwork_paint.h"

namespace keno::qtui::art {
namespace {

constexpr int kPaletteSize = 256;
// Colours kept exactly when the picture has too many: the most used ones,
// but only those that cover a visible area.
constexpr int kKeptExactly = 128;
constexpr int kKeptMinimumCount = 24;

struct Entry {
    QRgb colour;
    std::int64_t count;
};

int channel(QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); }

// Splits entries into at most `boxes` groups by median cut and returns each
// group's count-weighted mean colour.
std::vector<QRgb> medianCut(std::vector<Entry> entries, int boxes) {
    struct Box {
        std::size_t begin, end;
    };
    std::vector<Box> work{{0, entries.size()}};
    auto spread = [&](const Box& b, int& widest) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (std::size_t i = b.begin; i < b.end; ++i) {
                const int v = channel(entries[i].colour, ch);
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            if (hi - lo > best) {
                best = hi - lo;
                widest = ch;
            }
        }
        return best;
    };
    while (static_cast<int>(work.size()) < boxes) {
        // Split the box whose colours spread widest, weighted by how much of
        // the picture it covers.
        std::size_t pick = work.size();
        double pickScore = 0;
        int pickChannel = 0;
        for (std::size_t k = 0; k < work.size(); ++k) {
            if (work[k].end - work[k].begin < 2) continue;
            int ch = 0;
            const int s = spread(work[k], ch);
            std::int64_t weight = 0;
            for (std::size_t i = work[k].begin; i < work[k].end; ++i) weight += entries[i].count;
            const double score = static_cast<double>(s) * static_cast<double>(weight);
            if (s > 0 && score > pickScore) {
                pickScore = score;
                pick = k;
                pickChannel = ch;
            }
        }
        if (pick == work.size()) break;
        const Box b = work[pick];
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(b.begin),
                  entries.begin() + static_cast<std::ptrdiff_t>(b.end), [&](const Entry& x, const Entry& y) {
                      const int vx = channel(x.colour, pickChannel), vy = channel(y.colour, pickChannel);
                      return vx != vy ? vx < vy : x.colour < y.colour;
                  });
        std::int64_t total = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) total += entries[i].count;
        std::int64_t running = 0;
        std::size_t mid = b.begin + 1;
        for (std::size_t i = b.begin; i < b.end - 1; ++i) {
            running += entries[i].count;
            mid = i + 1;
            if (running * 2 >= total) break;
        }
        work[pick] = {b.begin, mid};
        work.push_back({mid, b.end});
    }
    std::vector<QRgb> means;
    for (const Box& b : work) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            const double c = static_cast<double>(entries[i].count);
            r += qRed(entries[i].colour) * c;
            g += qGreen(entries[i].colour) * c;
            bl += qBlue(entries[i].colour) * c;
            n += c;
        }
        if (n > 0)
            means.push_back(qRgb(static_cast<int>(r / n + 0.5), static_cast<int>(g / n + 0.5),
                                 static_cast<int>(bl / n + 0.5)));
    }
    return means;
}

int nearest(const std::vector<QRgb>& palette, QRgb c) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Green weighs most and blue least, roughly as the eye sees them.
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace

QImage toIndexed8(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();

    std::unordered_map<QRgb, std::int64_t> histogram;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) ++histogram[line[x] | 0xff000000u];
    }
    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (const auto& [colour, count] : histogram) entries.push_back({colour, count});
    // Most used first; ties by value, so the palette does not depend on the
    // hash map's order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.count != b.count ? a.count > b.count : a.colour < b.colour;
    });

    std::vector<QRgb> palette;
    if (entries.size() <= kPaletteSize) {
        for (const Entry& e : entries) palette.push_back(e.colour);
    } else {
        std::size_t kept = 0;
        while (kept < entries.size() && kept < kKeptExactly && entries[kept].count >= kKeptMinimumCount)
            palette.push_back(entries[kept++].colour);
        std::vector<Entry> rest(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
        for (QRgb c : medianCut(std::move(rest), kPaletteSize - static_cast<int>(kept))) palette.push_back(c);
    }

    std::unordered_map<QRgb, uchar> index;
    index.reserve(entries.size());
    for (const Entry& e : entries) index.emplace(e.colour, static_cast<uchar>(nearest(palette, e.colour)));

    QImage out(w, h, QImage::Format_Indexed8);
    QList<QRgb> table(palette.begin(), palette.end());
    out.setColorTable(table);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < w; ++x) line[x] = index.at(in[x] | 0xff000000u);
    }
    return out;
}

}  // namespace keno::qtui::art
