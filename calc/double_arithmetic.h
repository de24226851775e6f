#pragma once
// Included by every header of calc/, so that every file that computes with
// its rules or inline conversions is checked.

#include <cfloat>

// Every step of a rule must be one operation rounded to double: in extended
// precision (x87 registers on 32-bit x86) a product and a sum are rounded
// twice, or once, and shown digits change, arrotonda(5e-12) among them.
static_assert(FLT_EVAL_METHOD == 0,
              "doubles are computed in extended precision here: build with SSE2 double "
              "arithmetic (-msse2 -mfpmath=sse on 32-bit x86)");
