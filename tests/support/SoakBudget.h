#pragma once
// How long the fault harnesses run. The ordinary test run gives them a fixed, small number of
// tries; `./run soak MINUTES` sets KORVALEN_SOAK_SECONDS and they keep going until it is spent.

#include <chrono>
#include <cstdlib>
#include <string>

namespace soak {

/// The seconds ./run soak gives each harness; 0 in the ordinary test run.
inline double Seconds() {
    const char* text = std::getenv("KORVALEN_SOAK_SECONDS");
    if (!text) return 0;
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    return end != text && seconds > 0 ? seconds : 0;
}

/// Counts tries: `shortTries` of them in the ordinary run, as many as fit in the soak's time else.
class Budget {
public:
    explicit Budget(int shortTries)
        : shortTries_(shortTries), seconds_(Seconds()), start_(std::chrono::steady_clock::now()) {}
    bool soaking() const { return seconds_ > 0; }
    /// True while another try is wanted.
    bool More(int triesSoFar) const {
        if (!soaking()) return triesSoFar < shortTries_;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() < seconds_;
    }

private:
    int shortTries_;
    double seconds_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace soak
