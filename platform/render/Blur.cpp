#include "render/Blur.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace render {
namespace {

// Shadow masks are mostly runs of one value (nothing around a shape, all of it inside): a box
// over a run gives that value, so only the pixels within a box of a change are summed; a row like
// the one before it takes the result already made, and going down, a row amid a stretch of like
// rows keeps its value.

struct Box {
    int radius;
    int size;
    const unsigned char* average;
};

// The pixels of `in` (width, zero beyond) averaged over boxes, written to `out`.
void blurRow(const unsigned char* in, unsigned char* out, int width, const Box& box) {
    const int r = box.radius;
    // One running sum over each stretch that needs summing.
    const auto sumOver = [&](int from, int to) {
        if (from >= to) return;
        std::uint32_t sum = 0;
        for (int i = std::max(0, from - r); i <= std::min(width - 1, from + r); ++i) sum += in[i];
        for (int at = from;; ++at) {
            out[at] = box.average[sum];
            if (at + 1 >= to) break;
            const int entering = at + r + 1, leaving = at - r;
            if (entering < width) sum += in[entering];
            if (leaving >= 0) sum -= in[leaving];
        }
    };
    int pendingFrom = 0, pendingTo = 0;
    const auto summed = [&](int from, int to) {
        if (from >= to) return;
        if (pendingTo == from && pendingTo > pendingFrom) {
            pendingTo = to;
            return;
        }
        sumOver(pendingFrom, pendingTo);
        pendingFrom = from, pendingTo = to;
    };
    for (int x = 0; x < width;) {
        const unsigned char value = in[x];
        int end = x + 1;
        while (end < width && in[end] == value) ++end;
        // A box that lies in the run (or in it and the clear beyond the row) has its value.
        const int keepFrom = x == 0 && value == 0 ? 0 : x + r;
        const int keepTo = end == width && value == 0 ? width : end - r;
        if (keepFrom >= keepTo) {
            summed(x, end);
        } else {
            summed(x, keepFrom);
            std::memset(out + keepFrom, value, static_cast<std::size_t>(keepTo - keepFrom));
            summed(keepTo, end);
        }
        x = end;
    }
    sumOver(pendingFrom, pendingTo);
}

void horizontalPass(unsigned char* data, int width, int height, int stride, const Box& box, BlurBuffers& buffers) {
    buffers.row.resize(static_cast<std::size_t>(width));
    buffers.previous.resize(static_cast<std::size_t>(width));
    unsigned char* previousOut = nullptr;
    for (int y = 0; y < height; ++y) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        if (previousOut && std::memcmp(row, buffers.previous.data(), static_cast<std::size_t>(width)) == 0) {
            std::memcpy(row, previousOut, static_cast<std::size_t>(width));
        } else {
            std::memcpy(buffers.previous.data(), row, static_cast<std::size_t>(width));
            blurRow(buffers.previous.data(), row, width, box);
        }
        previousOut = row;
    }
}

// Row by row with a running sum per column, which keeps the memory access sequential; rows
// whose whole box is rows like them keep their value.
void verticalPass(unsigned char* data, int width, int height, int stride, const Box& box, BlurBuffers& buffers) {
    const int r = box.radius;
    const auto w = static_cast<std::size_t>(width);
    buffers.source.assign(data, data + static_cast<std::ptrdiff_t>(height) * stride);
    const auto rowAt = [&](int y) { return buffers.source.data() + static_cast<std::ptrdiff_t>(y) * stride; };
    // Where each row's stretch of like rows ends.
    std::vector<int> likeUntil(static_cast<std::size_t>(height));
    for (int y = height - 1; y >= 0; --y) {
        const bool likeNext = y + 1 < height && std::memcmp(rowAt(y), rowAt(y + 1), w) == 0;
        likeUntil[static_cast<std::size_t>(y)] = likeNext ? likeUntil[static_cast<std::size_t>(y) + 1] : y;
    }
    auto& sums = buffers.sums;
    sums.resize(w);
    bool summed = false; // sums hold the box of the row before
    int stretchStart = 0;
    for (int y = 0; y < height; ++y) {
        if (y == 0 || std::memcmp(rowAt(y), rowAt(y - 1), w) != 0) stretchStart = y;
        const bool within = y - r >= stretchStart && y + r <= likeUntil[static_cast<std::size_t>(y)];
        if (within) {
            // The output row is the input row, already in place.
            summed = false;
            continue;
        }
        if (!summed) {
            std::fill(sums.begin(), sums.end(), 0u);
            for (int i = std::max(0, y - r); i <= std::min(height - 1, y + r); ++i) {
                const unsigned char* row = rowAt(i);
                for (std::size_t x = 0; x < w; ++x) sums[x] += row[x];
            }
            summed = true;
        } else {
            if (y + r < height) {
                const unsigned char* entering = rowAt(y + r);
                for (std::size_t x = 0; x < w; ++x) sums[x] += entering[x];
            }
            if (y - r - 1 >= 0) {
                const unsigned char* leaving = rowAt(y - r - 1);
                for (std::size_t x = 0; x < w; ++x) sums[x] -= leaving[x];
            }
        }
        unsigned char* out = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (std::size_t x = 0; x < w; ++x) out[x] = box.average[sums[x]];
    }
}

// Masks blurred before on this thread, by what they held: a page drawn again, or a row of like
// controls, casts the same shadows. Checked byte for byte, never by the hash alone.
class BlurredMasks {
public:
    bool find(unsigned char* data, int width, int height, int stride, int radius, std::uint64_t hash) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->hash != hash || it->width != width || it->height != height || it->radius != radius || !same(*it, data, stride)) continue;
            for (int y = 0; y < height; ++y) {
                std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, it->blurred.data() + static_cast<std::ptrdiff_t>(y) * width,
                            static_cast<std::size_t>(width));
            }
            // The most recently used last.
            std::rotate(it, std::next(it), entries_.end());
            return true;
        }
        return false;
    }

    void keep(std::vector<unsigned char> input, const unsigned char* blurred, int width, int height, int stride, int radius,
              std::uint64_t hash) {
        const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (2 * bytes > keptBytes) return;
        Entry entry{hash, width, height, radius, std::move(input), std::vector<unsigned char>(bytes)};
        for (int y = 0; y < height; ++y) {
            std::memcpy(entry.blurred.data() + static_cast<std::ptrdiff_t>(y) * width, blurred + static_cast<std::ptrdiff_t>(y) * stride,
                        static_cast<std::size_t>(width));
        }
        total_ += 2 * bytes;
        entries_.push_back(std::move(entry));
        while (entries_.size() > kept || total_ > keptBytes) {
            total_ -= 2 * entries_.front().input.size();
            entries_.erase(entries_.begin());
        }
    }

private:
    struct Entry {
        std::uint64_t hash;
        int width, height, radius;
        std::vector<unsigned char> input, blurred; // rows without padding
    };
    static constexpr std::size_t kept = 64;
    static constexpr std::size_t keptBytes = 16u << 20;

    static bool same(const Entry& entry, const unsigned char* data, int stride) {
        for (int y = 0; y < entry.height; ++y) {
            if (std::memcmp(entry.input.data() + static_cast<std::ptrdiff_t>(y) * entry.width, data + static_cast<std::ptrdiff_t>(y) * stride,
                            static_cast<std::size_t>(entry.width)) != 0) {
                return false;
            }
        }
        return true;
    }

    std::vector<Entry> entries_;
    std::size_t total_ = 0;
};

// The rows' bytes, eight at a time.
std::uint64_t hashRows(const unsigned char* data, int width, int height, int stride) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height));
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            std::uint64_t word;
            std::memcpy(&word, row + x, 8);
            hash = (hash ^ word) * 0x100000001B3ull;
            hash ^= hash >> 29;
        }
        for (; x < width; ++x) hash = (hash ^ row[x]) * 0x100000001B3ull;
    }
    return hash;
}

} // namespace

void blurCoverage(cairo_surface_t* surface, double sigma) {
    BlurBuffers buffers;
    blurCoverage(surface, sigma, buffers);
}

void blurCoverage(cairo_surface_t* surface, double sigma, BlurBuffers& buffers) {
    if (!(sigma > 0.3) || !std::isfinite(sigma)) return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (width <= 0 || height <= 0) return;
    // Three boxes of this width have the variance of the Gaussian.
    const double ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    const int radius = std::max(1, static_cast<int>(std::lround((ideal - 1) / 2)));
    const int size = 2 * radius + 1;
    thread_local BlurredMasks blurred;
    const std::uint64_t hash = hashRows(data, width, height, stride);
    if (blurred.find(data, width, height, stride, radius, hash)) {
        cairo_surface_mark_dirty(surface);
        return;
    }
    std::vector<unsigned char> input(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::memcpy(input.data() + static_cast<std::ptrdiff_t>(y) * width, data + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(width));
    }
    // The rounded mean of every sum a box can hold.
    buffers.average.resize(static_cast<std::size_t>(255 * size + 1));
    for (int sum = 0; sum <= 255 * size; ++sum) buffers.average[static_cast<std::size_t>(sum)] = static_cast<unsigned char>((sum + size / 2) / size);
    const Box box{radius, size, buffers.average.data()};
    for (int pass = 0; pass < 3; ++pass) {
        horizontalPass(data, width, height, stride, box, buffers);
        verticalPass(data, width, height, stride, box, buffers);
    }
    blurred.keep(std::move(input), data, width, height, stride, radius, hash);
    cairo_surface_mark_dirty(surface);
}

} // namespace render
