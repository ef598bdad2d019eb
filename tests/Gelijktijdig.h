// Test helpers for work that runs on other threads: a gate a worker waits at, and the test's own
// thread held to one core so that the web-size copy does its photos one after another.
#pragma once
#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace velmora::test {

// A gate in a worker's path: the worker waits at it (for instance inside the file layer's fault
// hook) until the test opens it, or for 10 s when the test never gets there.
class Poort {
public:
    void Wacht() {
        std::unique_lock<std::mutex> slot(m_);
        bereikt_ = true;
        cv_.notify_all();
        cv_.wait_for(slot, std::chrono::seconds(10), [this] { return open_; });
    }
    void Open() {
        std::lock_guard<std::mutex> slot(m_);
        open_ = true;
        cv_.notify_all();
    }
    bool Bereikt() {
        std::lock_guard<std::mutex> slot(m_);
        return bereikt_;
    }
    // Waits until a worker has reached the gate (at most 10 s).
    bool WachtTotBereikt() {
        std::unique_lock<std::mutex> slot(m_);
        return cv_.wait_for(slot, std::chrono::seconds(10), [this] { return bereikt_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool bereikt_ = false, open_ = false;
};

// While it lives, the calling thread, and every thread it starts, runs on one core: the usable
// cores are then 1 and the web-size copy has one worker.
class EenKern {
public:
    EenKern() {
        sched_getaffinity(0, sizeof oud_, &oud_);
        cpu_set_t een;
        CPU_ZERO(&een);
        for (int i = 0; i < CPU_SETSIZE; ++i) {
            if (CPU_ISSET(i, &oud_)) {
                CPU_SET(i, &een);
                break;
            }
        }
        sched_setaffinity(0, sizeof een, &een);
    }
    ~EenKern() { sched_setaffinity(0, sizeof oud_, &oud_); }
    EenKern(const EenKern&) = delete;
    EenKern& operator=(const EenKern&) = delete;

private:
    cpu_set_t oud_;
};

}  // namespace velmora::test
