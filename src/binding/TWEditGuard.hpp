#pragma once
// Frames a binding's writes in host edits that always balance, whatever the view reports.
//
// A binding edits through one or more boundaries (a slider's one, a dual slider's two handles, an
// XY pad's two axes) that share one host edit: the host's start goes out when the first boundary
// opens and its end when the last one closes. A start of an open boundary and an end of a closed
// one are dropped. Destroying the guard with an edit open ends it once.
//
// A write on a closed boundary stays a single write (typed text, discrete steps), unless the
// boundary was adopted: a drag that began before the binding was set up, whose start the binding
// never saw. Its next write opens the edit, and the drag's end closes it.

#include <cstdint>
#include <functional>

namespace ZRTonewrightUI {

class TWEditGuard {
public:
    // Up to 32 boundaries, numbered from 0.
    using Boundary = std::uint8_t;
    static constexpr Boundary boundaryCount = 32;

    TWEditGuard(std::function<void()> startEditing, std::function<void()> endEditing);
    ~TWEditGuard();
    TWEditGuard(const TWEditGuard&) = delete;
    TWEditGuard& operator=(const TWEditGuard&) = delete;

    void begin(Boundary boundary = 0);
    void end(Boundary boundary = 0);
    // Call before each write of the boundary.
    void willWrite(Boundary boundary = 0);
    // A drag of the boundary is under way though its start was sent elsewhere.
    void adopt(Boundary boundary = 0);
    // Ends the host edit if one is open, closing every boundary.
    void endAll();

    bool isEditing() const { return open_ != 0; }
    bool isOpen(Boundary boundary) const { return (open_ & bit(boundary)) != 0; }

private:
    // Boundaries beyond the count map to none and never open.
    static std::uint32_t bit(Boundary boundary) { return boundary < boundaryCount ? std::uint32_t{1} << boundary : 0; }

    std::function<void()> startEditing_;
    std::function<void()> endEditing_;
    std::uint32_t open_ = 0;
    std::uint32_t adopted_ = 0;
};

} // namespace ZRTonewrightUI
