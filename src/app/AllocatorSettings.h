#pragma once
// The heap's settings for a long session. Left to itself the allocator gives many threads (the
// rasteriser's, the save writer, sound) arenas of their own, and after the first large block
// (a picture's pixels) is freed it serves blocks of that size from the heap instead of mapping
// them, so freed pictures leave holes the heap keeps: a session's resident memory creeps up well
// past what is live.

class AllocatorSettings {
public:
    /// Few arenas, large blocks always mapped (given back the moment they are freed), and free
    /// heap top given back sooner. Call at start-up, before any thread starts.
    static void Apply();
    /// Gives the heap's free pages back to the system; for moments that change many blocks at once
    /// (a scene built or left), not for every frame.
    static void Trim();
};
