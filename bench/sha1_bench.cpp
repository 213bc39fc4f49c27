#include <windows.h>

#include <bcrypt.h>

#include <vector>

#include "comparison.h"
#include "foundation/sha1.h"

namespace quarven::bench {
namespace {

std::vector<uint8_t> message(1 << 20, 0x5A);

void own_sha1(benchmark::State& state) {
    uint8_t digest[20];
    for (auto _ : state) {
        sha1_context context;
        sha1_init(&context);
        sha1_update(&context, message.data(), message.size());
        sha1_final(&context, digest);
        benchmark::DoNotOptimize(digest);
    }
}

void platform_sha1(benchmark::State& state) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA1_ALGORITHM, nullptr, 0) != 0) {
        return state.SkipWithError("the platform has no SHA-1");
    }
    uint8_t digest[20];
    for (auto _ : state) {
        BCRYPT_HASH_HANDLE hash = nullptr;
        const bool hashed = BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) == 0 &&
                            BCryptHashData(hash, message.data(), message.size(), 0) == 0 &&
                            BCryptFinishHash(hash, digest, sizeof digest, 0) == 0;
        BCryptDestroyHash(hash);
        if (!hashed) {
            state.SkipWithError("the platform's SHA-1 failed");
            break;
        }
    }
    BCryptCloseAlgorithmProvider(algorithm, 0);
}

const compare sha1({
    .what = {"SHA-1 of 1 MiB", own_sha1},
    .against = {"the platform's SHA-1", platform_sha1},
    .at_most = 1.0,
});

}  // namespace
}  // namespace quarven::bench
