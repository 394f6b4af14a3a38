#pragma once
// Whether this test program was built with AddressSanitizer, which makes some
// long tests much slower (every fork copies its shadow memory's page tables).

#if defined(__SANITIZE_ADDRESS__)
#define HORIZEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HORIZEL_ASAN 1
#endif
#endif

namespace test_support {
#ifdef HORIZEL_ASAN
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
} // namespace test_support
