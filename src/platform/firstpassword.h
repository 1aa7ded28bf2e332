#pragma once
// The password of the first access: the store the installation makes holds
// it, and the help quotes it. Here, below both, so that the help need not
// reach the store to quote it.
namespace zp {

inline constexpr const char *kDefaultPassword = "sigillomaestro";

} // namespace zp
