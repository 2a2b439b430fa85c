// The driver's line parser and its engine commands on any line: every line gets one JSON answer.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "platform/log/Log.h"
#include "platform/time/WallClock.h"

// Runs each input as one line through a Driver and a Runtime that are made on the first call and
// kept for the whole process, and aborts if the answer does not parse as JSON. The quit flag,
// clock and recent log are cleared afterwards because later inputs share them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Runtime* runtime = [] {
        Logger::SetConsole(false);
        return new Runtime();
    }();
    static Driver* driver = [] {
        auto* d = new Driver();
        d->RegisterEngineCommands();
        return d;
    }();
    (void)runtime;
    const std::string answer = driver->Execute(std::string(reinterpret_cast<const char*>(data), size));
    if (nlohmann::json::parse(answer, nullptr, false).is_discarded()) std::abort();
    driver->quitRequested = false;
    WallClock::Reset();
    Logger::TakeRecent();
    return 0;
}

#ifdef KORVALEN_LIBFUZZER
#include "JsonValueMutator.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    // No head is passed, so the whole line is mutated as JSON.
    return JsonValueMutator::Mutate(data, size, maxSize, seed);
}
#endif
