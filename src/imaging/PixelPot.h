// A budget of decoded pixels shared by the workers of a parallel image step.
#pragma once
#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace velmora::imaging {

// Pixels in preparation: a claim waits until it fits beside the others, or until it is alone.
class PixelPot {
public:
    explicit PixelPot(long long grens) : grens_(grens) {}
    void Neem(long long n) {
        std::unique_lock lock(slot_);
        wekker_.wait(lock, [&] { return bezet_ == 0 || bezet_ + n <= grens_; });
        bezet_ += n;
        hoogst_ = std::max(hoogst_, bezet_);
    }
    void Geef(long long n) {
        {
            std::lock_guard lock(slot_);
            bezet_ -= n;
        }
        wekker_.notify_all();
    }
    long long Hoogst() {
        std::lock_guard lock(slot_);
        return hoogst_;
    }

private:
    const long long grens_;
    std::mutex slot_;
    std::condition_variable wekker_;
    long long bezet_ = 0, hoogst_ = 0;
};

}  // namespace velmora::imaging
