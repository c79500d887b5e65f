// The libFuzzer entry of one target (TG_FUZZ_NAME), built by `make fuzz`.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"
#include "platform/core/application.h"
#include "platform/storage/player_prefs.h"

// The stores write to a temporary folder of this run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/tg-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        std::abort();
    }
    Platform::Application::SetPersistentDataPath(pattern);
    Platform::PlayerPrefs::Reload();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::Target target = [] {
        Fuzz::Target t = Fuzz::Find(TG_FUZZ_NAME);
        if (!t) {
            std::fprintf(stderr, "no fuzz target named %s\n", TG_FUZZ_NAME);
            std::abort();
        }
        return t;
    }();
    target(data, size);
    return 0;
}
