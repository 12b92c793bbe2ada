#pragma once
// Whether the tests were built with the address checker, whichever compiler built them. It
// reserves terabytes of address space for itself, so tests that cap a child's address space are
// left out or run without the cap under it.

namespace oq::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnderAddressChecker = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool UnderAddressChecker = true;
#else
inline constexpr bool UnderAddressChecker = false;
#endif
#else
inline constexpr bool UnderAddressChecker = false;
#endif

} // namespace oq::test
