#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/OpenALBackend.h"

namespace {

// OpenAL Soft's null driver is a real device that renders to nowhere: enough to prove that
// buffers, voices and filters are made and driven without an AL error.
TEST(OpenALBackendTest, DrivesRealSourcesOnTheNullDevice) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::string reason;
    auto backend = OpenALBackend::Open(reason);
    if (!backend) GTEST_SKIP() << "OpenAL opened no device: " << reason;
    EXPECT_FALSE(backend->silent());
    EXPECT_NE(std::string(backend->description()).find("OpenAL Soft"), std::string::npos);
    EXPECT_TRUE(backend->hasLowPass()) << "OpenAL Soft carries EFX";

    std::vector<int16_t> pcm(22050, 0);
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t((i % 50) * 400 - 10000);
    AudioBackend::Buffer buffer = backend->CreateBuffer(pcm.data(), pcm.size(), 22050);
    ASSERT_NE(buffer, 0u);
    AudioBackend::Voice voice = backend->CreateVoice();
    ASSERT_GE(voice, 0);
    backend->SetBuffer(voice, buffer);
    backend->SetGain(voice, 0.5f);
    backend->SetPitch(voice, 0.0f);
    backend->SetPitch(voice, 1.0f);
    backend->SetLooping(voice, true);
    backend->SetLowPass(voice, 0.2f);
    backend->SetLowPass(voice, 1.0f);
    backend->Play(voice);
    EXPECT_TRUE(backend->IsPlaying(voice));
    backend->SetOffset(voice, 0.5f);
    EXPECT_GE(backend->Offset(voice), 0.5f);
    backend->Stop(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_FLOAT_EQ(backend->Offset(voice), 0.0f);
    backend->DeleteBuffer(buffer);  // still attached: detached first, no error
}

}  // namespace
