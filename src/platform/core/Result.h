#pragma once
// The outcome of file and parse work: success, or a message saying what went wrong and where (the
// file, the field, the byte). Every reader and writer of files and texts answers with one, so a
// caller always asks the same way:
//
//     if (Result r = prefs.Save(); !r.ok()) Log(r.error);
//
// Work that hands back a value as well answers with ResultOf<T>, or with a struct that derives
// from Result and adds what it hands back. A parser may throw inside itself, but what it throws
// never crosses its public functions: they turn it into a failed Result.

#include <string>
#include <utility>

struct Result {
    /// What went wrong, naming the file or the place in the text; empty on success.
    std::string error;

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }

    static Result Success() { return {}; }
    /// A failure; an empty message becomes "failed", so a failure never reads as a success.
    static Result Failure(std::string message) { return {message.empty() ? "failed" : std::move(message)}; }
};

/// A result that hands back a value; on failure the value is left as default-made.
template <typename T>
struct ResultOf : Result {
    T value{};

    ResultOf() = default;
    ResultOf(T v) : value(std::move(v)) {}
    ResultOf(Result failure) : Result(std::move(failure)) {}
};
