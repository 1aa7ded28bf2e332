#pragma once
// xcb's XKB header, which names a field "explicit": a word C++ keeps.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit
