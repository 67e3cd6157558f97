#pragma once

#include <atomic>

// Stands in for libcurl in the fetcher's tests: corvane-fake-curl passes every call on to the real library
// but for the faults that the test sets in its fake_curl.
struct FakeCurl {
    struct Faults {
        // An option that curl_easy_setopt refuses; 0 for none.
        int refusedOption = 0;
        bool hasNoMulti = false;
        // The version that curl_version_info says instead of the real one, if not 0.
        unsigned olderVersion = 0;
        bool looksUpInLine = false;
    };
    Faults faults;
    // How often a call has failed as asked.
    std::atomic<int> faultsShown = 0;
    std::atomic<int> callsWithoutMulti = 0;
};
